#pragma once

#include <QJsonObject>
#include <QStringList>

#include <optional>

namespace ticket {

// Strict readers of content JSON: a value of the wrong type or a key that is not allowed is a ContentError
// naming the key. An absent key gives the fallback, or nothing: an empty text, object or list.
void requireKnownKeys(const QJsonObject &json, const QStringList &allowed);
QString stringAt(const QJsonObject &json, const QString &key, const QString &fallback = {});
bool boolAt(const QJsonObject &json, const QString &key, bool fallback);
int intAt(const QJsonObject &json, const QString &key);
// Absent or null: none.
std::optional<int> optionalIntAt(const QJsonObject &json, const QString &key);
double doubleAt(const QJsonObject &json, const QString &key, double fallback);
QJsonObject objectAt(const QJsonObject &json, const QString &key);
QJsonArray arrayAt(const QJsonObject &json, const QString &key);
QList<QJsonObject> objectsAt(const QJsonObject &json, const QString &key);
QStringList stringsAt(const QJsonObject &json, const QString &key);
// Whole numbers, exactly `count` of them.
QList<int> intsAt(const QJsonObject &json, const QString &key, int count);

// The file's errors do not name it: the caller reads it within its context.
QJsonObject readJsonFile(const QString &path);

} // namespace ticket
