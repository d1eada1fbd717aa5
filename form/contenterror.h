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
