/*
 * Reads typed values out of parsed JSON objects and rejects any value of the wrong type, throwing
 * a ContentError whose text names the key. Each reader fetches the value and returns its fallback
 * or an empty result when the key is absent; otherwise it checks the type before converting. The
 * list readers build on arrayAt and check every element. readJsonFile loads a whole file and
 * requires a JSON object at the top.
 */
#include "jsonreading.h"

#include "contenterror.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace ticket {

namespace {

// Never returns, so a caller can use it on a path that would otherwise have to produce a value.
[[noreturn]] void wrongType(const QString &key, const char *expected)
{
    throw ContentError(QStringLiteral("key \"%1\" must be %2").arg(key, QLatin1String(expected)));
}

// The bound keeps the value inside the int range, so toInt() gives the number itself; 3.0 passes,
// while 2.5 fails the trunc test.
bool isWhole(const QJsonValue &value)
{
    return value.isDouble() && std::trunc(value.toDouble()) == value.toDouble() &&
           std::fabs(value.toDouble()) < 1e9;
}

} // namespace

void requireKnownKeys(const QJsonObject &json, const QStringList &allowed)
{
    // Reports the first key it meets that is not in the allowed list.
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (!allowed.contains(it.key()))
            throw ContentError(QStringLiteral("key \"%1\" is unknown").arg(it.key()));
    }
}

QString stringAt(const QJsonObject &json, const QString &key, const QString &fallback)
{
    const QJsonValue value = json.value(key);
    // Only a missing key takes the fallback: a key present with null or a number is still an
    // error.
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

int intAt(const QJsonObject &json, const QString &key)
{
    // With no fallback, an absent key is undefined, fails isWhole and is an error, so the key is
    // required.
    const QJsonValue value = json.value(key);
    if (!isWhole(value))
        wrongType(key, "a whole number");
    return value.toInt();
}

std::optional<int> optionalIntAt(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    // Null counts as absent here; any other value goes through intAt, so 2.5 is still an error.
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return intAt(json, key);
}

double doubleAt(const QJsonObject &json, const QString &key, double fallback)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined())
        return fallback;
    // JSON numbers are all doubles here, so both 3 and 3.5 pass.
    if (!value.isDouble())
        wrongType(key, "a number");
    return value.toDouble();
}

QJsonObject objectAt(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    // An absent key and an explicit {} give the same empty object, so a caller that must tell them
    // apart tests contains() first.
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
    // A single element of another type rejects the whole list.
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

QList<int> intsAt(const QJsonObject &json, const QString &key, int count)
{
    const QJsonArray values = arrayAt(json, key);
    // The length is checked before any element, and an absent key gives an empty list; with count
    // 2, [800, 600] passes, while [800] and [800, 6.5] fail with the same message.
    if (values.size() != count)
        throw ContentError(QStringLiteral("key \"%1\" must be %2 whole numbers").arg(key).arg(count));
    QList<int> numbers;
    for (const QJsonValue &value : values) {
        if (!isWhole(value))
            throw ContentError(QStringLiteral("key \"%1\" must be %2 whole numbers").arg(key).arg(count));
        numbers.append(value.toInt());
    }
    return numbers;
}

QJsonObject readJsonFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ContentError(QStringLiteral("the file cannot be read"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // The offset is a position in the file's bytes, and a top-level array parses cleanly but is
    // rejected below.
    if (error.error != QJsonParseError::NoError)
        throw ContentError(
            QStringLiteral("malformed JSON at offset %1: %2").arg(error.offset).arg(error.errorString()));
    if (!document.isObject())
        throw ContentError(QStringLiteral("malformed JSON: not an object"));
    return document.object();
}

} // namespace ticket
