#include "jsontext.h"

#include "contenterror.h"

#include <QJsonDocument>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace form {

namespace {

// Reads the text a byte at a time for the parser and counts how far it has read, which the parser does not
// tell the handler of its events: the place of a key written twice.
class CountedByte {
  public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char *;
    using reference = const char &;

    CountedByte(const char *at, qsizetype *read) : m_at(at), m_read(read) {}
    reference operator*() const { return *m_at; }
    CountedByte &operator++()
    {
        ++m_at;
        ++*m_read;
        return *this;
    }
    bool operator==(const CountedByte &other) const { return m_at == other.m_at; }

  private:
    const char *m_at;
    qsizetype *m_read;
};

qsizetype lineAt(const QByteArray &text, qsizetype at)
{
    return text.left(at).count('\n') + 1;
}

// Line and column, both from 1, of the byte at `at`; a column counts characters, as an editor shows them.
QString placeOf(const QByteArray &text, qsizetype at)
{
    at = std::clamp<qsizetype>(at, 0, text.size());
    const qsizetype lineStart = text.lastIndexOf('\n', at - 1) + 1;
    qsizetype column = 1;
    for (qsizetype i = lineStart; i < at; ++i)
        column += (text[i] & 0xC0) != 0x80;
    return QStringLiteral("line %1, column %2").arg(lineAt(text, lineStart)).arg(column);
}

// The parser's own words for a fault, without its prefix, its place (counted in bytes) or the text it had
// read, which may be long.
QString faultOf(const nlohmann::detail::exception &fault, const std::string &lastRead)
{
    std::string what = fault.what();
    if (const std::string::size_type prefix = what.find("] "); prefix != std::string::npos)
        what.erase(0, prefix + 2);
    if (what.rfind("parse error", 0) == 0) {
        if (const std::string::size_type place = what.find(": "); place != std::string::npos)
            what.erase(0, place + 2);
    }
    const std::string read = "; last read: '" + lastRead + "'";
    if (const std::string::size_type at = what.find(read); at != std::string::npos)
        what.erase(at, read.size());
    return QString::fromStdString(what);
}

// Follows the parser's events to refuse what RFC 8259 allows but content must not hold: a key written twice
// in one object, nesting deeper than content needs.
class StrictCheck : public nlohmann::json_sax<nlohmann::json> {
  public:
    StrictCheck(const QByteArray &text, const qsizetype &read) : m_text(text), m_read(read) {}

    const QString &fault() const { return m_fault; }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t &) override { return true; }
    bool string(string_t &) override { return true; }
    bool binary(binary_t &) override { return false; } // no JSON text holds one
    bool start_object(std::size_t) override { return open(); }
    bool key(string_t &key) override
    {
        std::vector<std::string> &keys = m_open.back();
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
            // The key's closing quote is the last byte read.
            m_fault = QStringLiteral("line %1: key %2 is written twice")
                          .arg(lineAt(m_text, m_read - 1))
                          .arg(quoted(QString::fromStdString(key)));
            return false;
        }
        keys.push_back(key);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t position, const std::string &lastRead,
                     const nlohmann::detail::exception &fault) override
    {
        // The parser has counted the byte it stopped at.
        m_fault =
            QStringLiteral("%1: %2").arg(placeOf(m_text, qsizetype(position) - 1), faultOf(fault, lastRead));
        return false;
    }

  private:
    bool open()
    {
        if (m_open.size() == MaxJsonDepth) {
            m_fault = QStringLiteral("%1: nested more than %2 deep")
                          .arg(placeOf(m_text, m_read - 1))
                          .arg(MaxJsonDepth);
            return false;
        }
        m_open.emplace_back();
        return true;
    }

    bool close()
    {
        m_open.pop_back();
        return true;
    }

    const QByteArray &m_text;
    const qsizetype &m_read;
    std::vector<std::vector<std::string>> m_open; // the keys of each open object so far; none of a list
    QString m_fault;
};

} // namespace

void requireStrictJson(const QByteArray &text)
{
    qsizetype read = 0;
    StrictCheck check(text, read);
    const char *begin = text.constData();
    if (!nlohmann::json::sax_parse(CountedByte(begin, &read), CountedByte(begin + text.size(), &read),
                                   &check))
        throw ContentError(check.fault());
}

QJsonObject jsonObjectFromText(const QByteArray &text)
{
    requireStrictJson(text);
    return jsonObjectFromProvenText(text);
}

QJsonObject jsonObjectFromProvenText(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        throw ContentError(QStringLiteral("%1: %2").arg(placeOf(text, error.offset), error.errorString()));
    if (!document.isObject()) {
        qsizetype start = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        while (start < text.size() && QByteArrayView(" \t\r\n").contains(text[start]))
            ++start;
        throw ContentError(placeOf(text, start) + QStringLiteral(": the text must be one JSON object"));
    }
    return document.object();
}

} // namespace form
