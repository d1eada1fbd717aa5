// A program reads its build-proven content with Qt's reader alone, which is sound only if Qt's reader reads
// every text that the strict reading takes to the same values: so each text taken is read again by the strict
// parser's own reader and the two readings are held against each other, value for value. A text refused is
// refused in one line that names a place within it.
#include "contenterror.h"
#include "jsontext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_jsontext: %s\n", what);
    std::abort();
}

// The lines of the text, without their breaks ("\r\n", "\n" or "\r" alone) and without the byte order mark,
// which no column counts; counted here apart from the reader's own counting.
QList<QByteArray> linesOf(const QByteArray &text)
{
    QByteArray lines = text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text;
    lines.replace("\r\n", "\n").replace('\r', '\n');
    return lines.split('\n');
}

// A count from 1 written in decimal digits alone, else 0.
qsizetype countOf(QStringView written)
{
    qsizetype count = 0;
    for (const QChar c : written) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9') || count > 1'000'000'000)
            return 0;
        count = count * 10 + (c.unicode() - '0');
    }
    return count;
}

// A fault says "line N, column C: " first, with both from 1 and the place within the text.
void checkFault(const QByteArray &text, const QString &fault)
{
    if (fault.contains(QLatin1Char('\n')) || fault.contains(QLatin1Char('\r')))
        fail("a fault of more than one line");
    if (!fault.startsWith(QLatin1String("line ")))
        fail("a fault that names no line");
    const qsizetype comma = fault.indexOf(QLatin1String(", column "));
    const qsizetype colon = fault.indexOf(QLatin1String(": "));
    if (comma < 0 || colon < comma)
        fail("a fault that names no column");
    const qsizetype line = countOf(QStringView(fault).mid(5, comma - 5));
    const qsizetype column = countOf(QStringView(fault).mid(comma + 9, colon - comma - 9));
    if (line < 1 || column < 1)
        fail("a fault whose line or column is no count from 1");
    const QList<QByteArray> lines = linesOf(text);
    if (line > lines.size())
        fail("a fault on a line past the text");
    if (column > lines[line - 1].size() + 1)
        fail("a fault on a column past its line");
}

// nlohmann's text in UTF-16, decoded here: QString::fromUtf8 drops a byte order mark that opens a text, which
// is how Qt's reader loses one, and would lose it here too.
QString utf16Of(const std::string &utf8)
{
    QString text;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = std::uint8_t(utf8[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (at + length > utf8.size())
            fail("a text of nlohmann's reading that is no UTF-8");
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i)
            code = code << 6 | (std::uint8_t(utf8[at + i]) & 0x3F);
        if (code >= 0x10000) {
            text.append(QChar(char16_t(0xD800 + ((code - 0x10000) >> 10))));
            text.append(QChar(char16_t(0xDC00 + ((code - 0x10000) & 0x3FF))));
        } else {
            text.append(QChar(char16_t(code)));
        }
        at += length;
    }
    return text;
}

bool same(const nlohmann::json &ours, const QJsonValue &qt)
{
    using Type = nlohmann::json::value_t;
    switch (ours.type()) {
    case Type::null:
        return qt.isNull();
    case Type::boolean:
        return qt.isBool() && qt.toBool() == ours.get<bool>();
    case Type::number_integer:
    case Type::number_unsigned:
    case Type::number_float:
        return qt.isDouble() && ours.get<double>() == qt.toDouble();
    case Type::string:
        return qt.isString() && utf16Of(ours.get_ref<const std::string &>()) == qt.toString();
    case Type::array: {
        if (!qt.isArray())
            return false;
        const QJsonArray array = qt.toArray();
        if (qsizetype(ours.size()) != array.size())
            return false;
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (!same(ours[std::size_t(i)], array.at(i)))
                return false;
        }
        return true;
    }
    case Type::object: {
        if (!qt.isObject())
            return false;
        // Qt's object keeps a key written twice, so that its size tells; and its lookup may find an entry
        // under a key other than the one that entry shows, so the key found is held to the key sought.
        const QJsonObject object = qt.toObject();
        if (qsizetype(ours.size()) != object.size())
            return false;
        for (const auto &[key, value] : ours.items()) {
            const auto found = object.constFind(utf16Of(key));
            if (found == object.constEnd() || found.key() != utf16Of(key) || !same(value, found.value()))
                return false;
        }
        for (auto entry = object.constBegin(); entry != object.constEnd(); ++entry) {
            const auto found = ours.find(entry.key().toStdString());
            if (found == ours.end() || !same(*found, entry.value()))
                return false;
        }
        return true;
    }
    case Type::binary:
    case Type::discarded:
        return false;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        form::requireStrictJson(text);
    } catch (const form::ContentError &fault) {
        checkFault(text, fault.message());
        return 0;
    }

    const nlohmann::json ours = nlohmann::json::parse(data, data + size, nullptr, false);
    if (ours.is_discarded())
        fail("taken strictly, refused by nlohmann's reading");
    QJsonParseError error;
    const QJsonDocument qt = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !qt.isObject())
        fail("taken strictly, refused by Qt's reader");
    if (!same(ours, qt.object()))
        fail("nlohmann's reading and Qt's differ");

    try {
        if (form::jsonObjectFromText(text) != qt.object())
            fail("jsonObjectFromText differs from Qt's reader");
    } catch (const form::ContentError &) {
        fail("jsonObjectFromText refuses what was taken strictly");
    }
    return 0;
}
