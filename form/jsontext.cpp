#include "jsontext.h"

#include "contenterror.h"

#include <QJsonDocument>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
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

const QByteArray ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

// Line and column, both from 1, of the byte at `at`, as an editor shows them: a line ends at a line feed, a
// carriage return or both; a column counts characters, and the byte order mark that may open the text is
// none.
QString placeOf(const QByteArray &text, qsizetype at)
{
    at = std::clamp<qsizetype>(at, 0, text.size());
    qsizetype line = 1;
    qsizetype column = 1;
    for (qsizetype i = text.startsWith(ByteOrderMark) ? std::min(at, ByteOrderMark.size()) : 0; i < at; ++i) {
        const char c = text[i];
        if (c == '\n' || (c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
            ++line;
            column = 1;
        } else if (c != '\r' && (c & 0xC0) != 0x80) {
            ++column;
        }
    }
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

// Where the text whose closing quote is at `closing` opens: at the last quote before it that no backslash
// escapes. No byte of a character beyond ASCII is a quote or a backslash.
qsizetype openingQuote(const QByteArray &text, qsizetype closing)
{
    for (qsizetype at = closing - 1; at >= 0; --at) {
        if (text[at] != '"')
            continue;
        qsizetype backslashes = 0;
        while (at - backslashes > 0 && text[at - backslashes - 1] == '\\')
            ++backslashes;
        if (backslashes % 2 == 0)
            return at;
    }
    return 0;
}

// The first byte of the top value.
qsizetype topValueAt(const QByteArray &text)
{
    qsizetype at = text.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0;
    while (at < text.size() && QByteArrayView(" \t\r\n").contains(text[at]))
        ++at;
    return at;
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

// Follows the parser's events to refuse what RFC 8259 allows but content must not hold, or what Qt's reader
// would read otherwise: a top value that is no object, a key written twice in one object, nesting deeper than
// content needs, a number too small for any but written as one.
class StrictCheck : public nlohmann::json_sax<nlohmann::json> {
  public:
    StrictCheck(const QByteArray &text, const qsizetype &read) : m_text(text), m_read(read) {}

    const QString &fault() const { return m_fault; }

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t number, const string_t &written) override
    {
        // Qt's reader refuses a number that comes to 0 though a digit of it is not 0.
        const std::string digits = written.substr(0, written.find_first_of("eE"));
        if (number == 0 && digits.find_first_of("123456789") != std::string::npos) {
            const QByteArray literal = QByteArray::fromStdString(written);
            return refuse(
                m_text.lastIndexOf(literal, m_read - literal.size()),
                QStringLiteral("number underflow parsing '%1'").arg(QString::fromStdString(written)));
        }
        return value();
    }
    bool string(string_t &) override { return value(); }
    bool binary(binary_t &) override { return false; } // no JSON text holds one
    bool start_object(std::size_t) override { return open(); }
    bool key(string_t &key) override
    {
        // The key's closing quote is the last byte read.
        const qsizetype at = openingQuote(m_text, m_read - 1);
        std::vector<std::string> &keys = m_open.back();
        if (std::find(keys.begin(), keys.end(), key) != keys.end())
            return refuse(at,
                          QStringLiteral("key %1 is written twice").arg(quoted(QString::fromStdString(key))));
        // Qt's reader orders the keys of an object in one way and may look them up in another, which differs
        // only where a key holds a character beyond U+FFFF (its first UTF-8 byte 0xF0 or above): such a key
        // it may not find.
        if (std::any_of(key.begin(), key.end(), [](char c) { return std::uint8_t(c) >= 0xF0; }))
            return refuse(
                at, QStringLiteral("key %1 holds a character beyond U+FFFF, which Qt's reader may not find")
                        .arg(quoted(QString::fromStdString(key))));
        keys.push_back(key);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return value() && open(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t position, const std::string &lastRead,
                     const nlohmann::detail::exception &fault) override
    {
        // The parser has counted the byte it stopped at.
        return refuse(qsizetype(position) - 1, faultOf(fault, lastRead));
    }

  private:
    bool refuse(qsizetype at, const QString &fault)
    {
        m_fault = QStringLiteral("%1: %2").arg(placeOf(m_text, at), fault);
        return false;
    }

    // Any value but an object, which only open() begins: none may stand at the top.
    bool value()
    {
        if (m_open.empty())
            return refuse(topValueAt(m_text), QStringLiteral("the text must be one JSON object"));
        return true;
    }

    bool open()
    {
        if (m_open.size() == MaxJsonDepth)
            return refuse(m_read - 1, QStringLiteral("nested more than %1 deep").arg(MaxJsonDepth));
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
    // The parser ends the text at a NUL byte, where Qt's reader reads on; it has taken what lies before, so
    // that a NUL can only follow the object.
    if (const qsizetype at = text.indexOf('\0'); at >= 0)
        throw ContentError(placeOf(text, at) + QStringLiteral(": a NUL byte after the object"));
    // Qt's reader drops one at the start of a text, so that a key could stand twice in its object unseen; and
    // no editor shows it. The parser has taken the text, so that every one lies within a text.
    const qsizetype first = text.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0;
    if (const qsizetype at = text.indexOf(ByteOrderMark, first); at >= 0)
        throw ContentError(
            placeOf(text, at) +
            QStringLiteral(": a zero-width no-break space, which no editor shows, must be written \\uFEFF"));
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
    if (!document.isObject())
        throw ContentError(placeOf(text, topValueAt(text)) +
                           QStringLiteral(": the text must be one JSON object"));
    return document.object();
}

} // namespace form
