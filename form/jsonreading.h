#pragma once

#include <QJsonObject>
#include <QStringList>

#include <optional>

namespace form {

// The whole numbers a key may hold, both ends included.
struct IntRange {
    int lowest;
    int highest;
};

// Strict readers of content JSON: a value of the wrong type, out of its range, or a key that is not allowed
// is a ContentError naming the key. An absent key gives the fallback, or nothing: an empty text, object or
// list.
void requireKnownKeys(const QJsonObject &json, const QStringList &allowed);
QString stringAt(const QJsonObject &json, const QString &key, const QString &fallback = {});
// Absent: "key ... is missing".
QString requiredStringAt(const QJsonObject &json, const QString &key);
bool boolAt(const QJsonObject &json, const QString &key, bool fallback);
int intAt(const QJsonObject &json, const QString &key, IntRange range);
// Absent or null: none.
std::optional<int> optionalIntAt(const QJsonObject &json, const QString &key, IntRange range);
double doubleAt(const QJsonObject &json, const QString &key, double fallback);
QJsonObject objectAt(const QJsonObject &json, const QString &key);
QJsonArray arrayAt(const QJsonObject &json, const QString &key);
QList<QJsonObject> objectsAt(const QJsonObject &json, const QString &key);
QStringList stringsAt(const QJsonObject &json, const QString &key);
// A list that a program looks names up in, or takes entries from one by one: a text written twice there would
// be found once, or taken twice.
QStringList distinctStringsAt(const QJsonObject &json, const QString &key);
// Whole numbers, one for each range, each within its own.
QList<int> intsAt(const QJsonObject &json, const QString &key, const QList<IntRange> &ranges);

// A file of one JSON object, read strictly (jsonObjectFromText) unless content is taken as proven. The file's
// errors do not name it: the caller reads it within its context.
QJsonObject readJsonFile(const QString &path);
// The build's check reads a program's carried content strictly, and the program carries nothing else: at its
// start it takes its content as proven, to read it without proving it again. Called once, before any reading.
void takeContentAsProven();
// Whether content is proven as it is read: always, but in a program that has taken its content as proven.
// What only proves it (a key that nothing reads, a reading alone that names the file of a fault) is left out
// otherwise; a value of the wrong type is still an error.
bool provingContent();

} // namespace form
