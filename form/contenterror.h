#pragma once

#include <QString>

#include <stdexcept>

namespace form {

// Content that is wrong: the message names the file, then what in it is wrong, outermost first
// ("windows.json: window \"title\": control Label3: key \"geomtry\" is unknown").
class ContentError : public std::runtime_error {
  public:
    explicit ContentError(const QString &message);
    QString message() const { return QString::fromStdString(what()); }
};

// A value of content as a fault quotes it: in double quotes, with a quote, a backslash and every character
// that would break or move the line escaped as JSON writes them, so that one fault stays one line.
QString quoted(const QString &value);
// A name of content (a window's, a control's) as a fault shows it: bare where it is a plain name, "Label3",
// "Image1(0)", quoted where it is anything else.
QString named(const QString &name);

// Runs f; a ContentError it raises comes out with `where` before its message.
template <typename F> decltype(auto) withinContext(const QString &where, F &&f)
{
    try {
        return f();
    } catch (const ContentError &error) {
        throw ContentError(where + QStringLiteral(": ") + error.message());
    }
}

} // namespace form
