#include "jsonreading.h"

#include "contenterror.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <cmath>
#include <vector>

namespace form {

namespace {

[[noreturn]] void wrongType(const QString &key, const char *expected)
{
    throw ContentError(QStringLiteral("key \"%1\" must be %2").arg(key, QLatin1String(expected)));
}

bool isWhole(const QJsonValue &value)
{
    return value.isDouble() && std::trunc(value.toDouble()) == value.toDouble() &&
           std::fabs(value.toDouble()) < 1e9;
}

void requireWithin(const QString &key, int value, IntRange range)
{
    if (value < range.lowest || value > range.highest)
        throw ContentError(QStringLiteral("key \"%1\" must be from %2 to %3, not %4")
                               .arg(key)
                               .arg(range.lowest)
                               .arg(range.highest)
                               .arg(value));
}

// Reads the JSON string that starts at text[at], a quote, which the document's parse has found well formed;
// leaves `at` after its closing quote.
QString readString(const QByteArray &text, qsizetype &at)
{
    QByteArray utf8;
    QString decoded;
    for (++at; text[at] != '"'; ++at) {
        if (text[at] != '\\') {
            utf8.append(text[at]);
            continue;
        }
        decoded += QString::fromUtf8(utf8);
        utf8.clear();
        const char escaped = text[++at];
        static const QByteArray plain = "\"\\/bfnrt";
        static const QByteArray meant = "\"\\/\b\f\n\r\t";
        if (escaped == 'u') {
            decoded += QChar(text.mid(at + 1, 4).toUShort(nullptr, 16));
            at += 4;
        } else
            decoded += QChar::fromLatin1(meant[plain.indexOf(escaped)]);
    }
    ++at;
    return decoded + QString::fromUtf8(utf8);
}

// A key written twice in one object of a well-formed document.
void requireKeysOnce(const QByteArray &text)
{
    std::vector<std::optional<QSet<QString>>> open; // the keys of each open object; none for a list
    bool keyNext = false;
    int line = 1;
    for (qsizetype at = 0; at < text.size();) {
        const char c = text[at];
        if (c == '"') {
            const QString string = readString(text, at);
            if (keyNext) {
                if (open.back()->contains(string))
                    throw ContentError(
                        QStringLiteral("line %1: key \"%2\" is written twice").arg(line).arg(string));
                open.back()->insert(string);
                keyNext = false;
            }
            continue;
        }
        if (c == '{')
            open.emplace_back(QSet<QString>());
        else if (c == '[')
            open.emplace_back(std::nullopt);
        else if (c == '}' || c == ']')
            open.pop_back();
        else if (c == '\n')
            ++line;
        if (c == '{' || c == ',')
            keyNext = !open.empty() && open.back().has_value();
        ++at;
    }
}

} // namespace

void requireKnownKeys(const QJsonObject &json, const QStringList &allowed)
{
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (!allowed.contains(it.key()))
            throw ContentError(QStringLiteral("key \"%1\" is unknown").arg(it.key()));
    }
}

QString stringAt(const QJsonObject &json, const QString &key, const QString &fallback)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined())
        return fallback;
    if (!value.isString())
        wrongType(key, "a text");
    return value.toString();
}

bool boolAt(const QJsonObject &json, const QString &key, bool fallback)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined())
        return fallback;
    if (!value.isBool())
        wrongType(key, "true or false");
    return value.toBool();
}

int intAt(const QJsonObject &json, const QString &key, IntRange range)
{
    const QJsonValue value = json.value(key);
    if (!isWhole(value))
        wrongType(key, "a whole number");
    requireWithin(key, value.toInt(), range);
    return value.toInt();
}

std::optional<int> optionalIntAt(const QJsonObject &json, const QString &key, IntRange range)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return intAt(json, key, range);
}

double doubleAt(const QJsonObject &json, const QString &key, double fallback)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined())
        return fallback;
    if (!value.isDouble())
        wrongType(key, "a number");
    return value.toDouble();
}

QJsonObject objectAt(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined())
        return {};
    if (!value.isObject())
        wrongType(key, "an object");
    return value.toObject();
}

QJsonArray arrayAt(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined())
        return {};
    if (!value.isArray())
        wrongType(key, "a list");
    return value.toArray();
}

QList<QJsonObject> objectsAt(const QJsonObject &json, const QString &key)
{
    QList<QJsonObject> objects;
    for (const QJsonValue &value : arrayAt(json, key)) {
        if (!value.isObject())
            wrongType(key, "a list of objects");
        objects.append(value.toObject());
    }
    return objects;
}

QStringList stringsAt(const QJsonObject &json, const QString &key)
{
    QStringList strings;
    for (const QJsonValue &value : arrayAt(json, key)) {
        if (!value.isString())
            wrongType(key, "a list of texts");
        strings.append(value.toString());
    }
    return strings;
}

QList<int> intsAt(const QJsonObject &json, const QString &key, const QList<IntRange> &ranges)
{
    const QJsonArray values = arrayAt(json, key);
    const auto wrong = [&] {
        return ContentError(
            QStringLiteral("key \"%1\" must be %2 whole numbers").arg(key).arg(ranges.size()));
    };
    if (values.size() != ranges.size())
        throw wrong();
    QList<int> numbers;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (!isWhole(values[i]))
            throw wrong();
        requireWithin(key, values[i].toInt(), ranges[i]);
        numbers.append(values[i].toInt());
    }
    return numbers;
}

QJsonObject readJsonFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ContentError(QStringLiteral("the file cannot be read"));
    const QByteArray text = file.readAll();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        throw ContentError(
            QStringLiteral("malformed JSON at offset %1: %2").arg(error.offset).arg(error.errorString()));
    if (!document.isObject())
        throw ContentError(QStringLiteral("malformed JSON: not an object"));
    requireKeysOnce(text);
    return document.object();
}

} // namespace form
