/*
 * Reads typed values out of parsed content objects and turns any value of the wrong type, a number
 * out of range, or an unknown or repeated key into a ContentError that names the key through
 * quoted(). The list readers all go through arrayAt, and intAt and intsAt both test wholeness with
 * isWhole before within compares the number with its range. A flag for the whole file, set by
 * takeContentAsProven, makes readJsonFile use Qt's reader alone and turns requireKnownKeys into a
 * no-op. The type checks of every reader still apply either way.
 */
#include "jsonreading.h"

#include "contenterror.h"
#include "jsontext.h"

#include <QFile>
#include <QJsonArray>

#include <cmath>

namespace form {

namespace {

// Set only by takeContentAsProven, and nothing clears it, so once set it holds for the rest of the
// run.
bool contentProven = false;

[[noreturn]] void wrongType(const QString &key, const char *expected)
{
    // Always throws, which is why callers such as stringAt go on past the call without returning.
    throw ContentError(QStringLiteral("key %1 must be %2").arg(quoted(key), QLatin1String(expected)));
}

bool isWhole(const QJsonValue &value)
{
    // An absent key gives an undefined value, which is not a double, so intAt reports it as "a
    // whole number" rather than as missing. For example, 3.0 passes, and 3.5 fails because trunc
    // gives 3.
    return value.isDouble() && std::trunc(value.toDouble()) == value.toDouble();
}

// A whole number within its range, compared before it is taken as an int, which it may not fit.
int within(const QString &key, const QJsonValue &value, IntRange range)
{
    const double number = value.toDouble();
    // Comparing as a double keeps a value beyond int, such as 1e10, out of int(number). For
    // example, 250 against {0, 100} gives "must be from 0 to 100, not 250".
    if (number < range.lowest || number > range.highest)
        throw ContentError(QStringLiteral("key %1 must be from %2 to %3, not %4")
                               .arg(quoted(key))
                               .arg(range.lowest)
                               .arg(range.highest)
                               .arg(number, 0, 'g', 17));
    // The conversion is exact because the value is whole and within an int range.
    return int(number);
}

} // namespace

void requireKnownKeys(const QJsonObject &json, const QStringList &allowed)
{
    if (!provingContent())
        return;
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (!allowed.contains(it.key()))
            throw ContentError(QStringLiteral("key %1 is unknown").arg(quoted(it.key())));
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

QString requiredStringAt(const QJsonObject &json, const QString &key)
{
    // A key present but null passes this test, and stringAt then throws because null is not a
    // text.
    if (!json.contains(key))
        throw ContentError(QStringLiteral("key %1 is missing").arg(quoted(key)));
    return stringAt(json, key);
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
    return within(key, value, range);
}

std::optional<int> optionalIntAt(const QJsonObject &json, const QString &key, IntRange range)
{
    const QJsonValue value = json.value(key);
    // Only this reader treats null like an absent key; every other reader refuses null as the
    // wrong type.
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
    // An absent key gives an empty array, so the result is an empty list, not an error.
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

QStringList distinctStringsAt(const QJsonObject &json, const QString &key)
{
    const QStringList strings = stringsAt(json, key);
    for (qsizetype i = 0; i < strings.size(); ++i) {
        // indexOf finds the first occurrence, so a repeat has an earlier index than its own. For
        // example, in ["a","b","a"] at i=2 it finds 0 and names "a".
        if (strings.indexOf(strings[i]) != i)
            throw ContentError(
                QStringLiteral("key %1: %2 is written twice").arg(quoted(key), quoted(strings[i])));
    }
    return strings;
}

QList<int> intsAt(const QJsonObject &json, const QString &key, const QList<IntRange> &ranges)
{
    const QJsonArray values = arrayAt(json, key);
    const auto wrong = [&] {
        return ContentError(
            QStringLiteral("key %1 must be %2 whole numbers").arg(quoted(key)).arg(ranges.size()));
    };
    // An absent key gives size 0, which is refused unless no ranges are given.
    if (values.size() != ranges.size())
        throw wrong();
    QList<int> numbers;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (!isWhole(values[i]))
            throw wrong();
        numbers.append(within(key, values[i], ranges[i]));
    }
    return numbers;
}

QJsonObject readJsonFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ContentError(QStringLiteral("the file cannot be read"));
    const QByteArray text = file.readAll();
    // Both readers throw ContentError on a fault, without naming the file.
    return contentProven ? jsonObjectFromProvenText(text) : jsonObjectFromText(text);
}

void takeContentAsProven()
{
    contentProven = true;
}

bool provingContent()
{
    return !contentProven;
}

} // namespace form
