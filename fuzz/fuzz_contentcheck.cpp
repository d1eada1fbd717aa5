// The build's content check of one program over its content with one file changed: whatever the file holds,
// the check ends in nothing or in faults, a line each, that name a file of the content or programs.tsv. An
// input is the file's name in the program's content folder, a line break, then the file's text. The mutator
// changes the JSON of a file that is JSON as an author might: a value of another type or out of range, a key
// dropped, renamed or copied, an entry doubled or moved; else the bytes. Built once for each program of
// programs.tsv (SUITE_PROGRAM, SUITE_PROGRAM_FOLDER, SUITE_PROGRAM_CLASS, SUITE_PROGRAM_HEADER,
// SUITE_FIRST_WINDOW).
#include SUITE_PROGRAM_HEADER
#include "contentcheck.h"
#include "programcontrol.h"

#include <QApplication>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t *data, std::size_t size, std::size_t maxSize);

namespace {

QTemporaryDir *contentCopy;
QStringList contentFiles; // that an input may change: all but the drawings

void copyContent()
{
    static QTemporaryDir dir;
    contentCopy = &dir;
    const QString resources = QStringLiteral(":/" SUITE_PROGRAM_FOLDER);
    QDirIterator carried(resources, QDir::Files, QDirIterator::Subdirectories);
    while (carried.hasNext()) {
        const QString from = carried.next();
        const QString file = from.mid(resources.size() + 1);
        if (!file.startsWith(QLatin1String("pictures/")))
            contentFiles.append(file);
        const QString to = dir.filePath(file);
        QDir().mkpath(QFileInfo(to).path());
        QFile::copy(from, to);
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    }
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(text);
}

// Every value of a document, by its path of keys and indexes, to pick one from.
using Path = QList<QJsonValue>;

void collect(const QJsonValue &value, const Path &path, QList<Path> &paths, QStringList &keys,
             QList<QJsonValue> &leaves)
{
    paths.append(path);
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            keys.append(it.key());
            collect(it.value(), Path(path) << it.key(), paths, keys, leaves);
        }
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            collect(array[i], Path(path) << double(i), paths, keys, leaves);
    } else
        leaves.append(value);
}

using Change = std::function<void(QJsonValue &parent, const QJsonValue &step)>;

// Applies change to the container that holds the value at path, rebuilding the containers above it.
QJsonValue changedAt(QJsonValue value, const Path &path, qsizetype depth, const Change &change)
{
    const QJsonValue &step = path[depth];
    if (depth + 1 == path.size()) {
        change(value, step);
        return value;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        object[step.toString()] = changedAt(object[step.toString()], path, depth + 1, change);
        return object;
    }
    QJsonArray array = value.toArray();
    const qsizetype index = qsizetype(step.toDouble());
    array[index] = changedAt(array[index], path, depth + 1, change);
    return array;
}

QJsonValue anyValue(std::minstd_rand &random, const QStringList &keys, const QList<QJsonValue> &leaves)
{
    static const QList<QJsonValue> values = {0,
                                             -1,
                                             1,
                                             2,
                                             15,
                                             16,
                                             53,
                                             54,
                                             999,
                                             1000,
                                             100000,
                                             100001,
                                             -2147483648.0,
                                             2147483647.0,
                                             1e9,
                                             1e300,
                                             0.5,
                                             true,
                                             false,
                                             QJsonValue::Null,
                                             QString(),
                                             QStringLiteral("Form1"),
                                             QStringLiteral("Label3"),
                                             QStringLiteral("Frame2"),
                                             QStringLiteral("label"),
                                             QStringLiteral("\n"),
                                             QStringLiteral("a\"b\\"),
                                             QStringLiteral("Не знаю"),
                                             QJsonArray(),
                                             QJsonObject()};
    switch (random() % 4) {
    case 0:
        return keys.isEmpty() ? QJsonValue() : QJsonValue(keys[random() % keys.size()]);
    case 1:
        return leaves.isEmpty() ? QJsonValue() : leaves[random() % leaves.size()];
    default:
        return values[random() % values.size()];
    }
}

// One change to the entry of parent that step names: 0 drops it, 1 moves it under another key or doubles it
// at the end of its list, 2 copies it under another key or swaps it with another entry, else puts another
// value in its place.
void changeEntry(QJsonValue &parent, const QJsonValue &step, int kind, const QJsonValue &other,
                 const QString &otherKey, std::minstd_rand &random)
{
    if (parent.isObject()) {
        QJsonObject object = parent.toObject();
        const QString key = step.toString();
        if (kind == 0)
            object.remove(key);
        else if (kind == 1) {
            object[otherKey] = object[key];
            object.remove(key);
        } else if (kind == 2)
            object[otherKey] = object[key];
        else
            object[key] = other;
        parent = object;
        return;
    }
    QJsonArray array = parent.toArray();
    const qsizetype index = qsizetype(step.toDouble());
    if (kind == 0)
        array.removeAt(index);
    else if (kind == 1)
        array.append(array[index]);
    else if (kind == 2) {
        const qsizetype swapped = qsizetype(random() % array.size());
        const QJsonValue moved = array[index];
        array[index] = array[swapped];
        array[swapped] = moved;
    } else
        array[index] = other;
    parent = array;
}

// One change a content author might make to the document, at random.
QJsonObject mutated(const QJsonObject &document, std::minstd_rand &random)
{
    QList<Path> paths;
    QStringList keys;
    QList<QJsonValue> leaves;
    collect(document, {}, paths, keys, leaves);
    paths.removeFirst(); // the document itself
    if (paths.isEmpty())
        return {{QStringLiteral("x"), 1}};
    const Path path = paths[qsizetype(random() % paths.size())];
    const int kind = int(random() % 5);
    const QJsonValue other = anyValue(random, keys, leaves);
    const QString otherKey = keys[qsizetype(random() % keys.size())];
    const Change change = [&](QJsonValue &parent, const QJsonValue &step) {
        changeEntry(parent, step, kind, other, otherKey, random);
    };
    return changedAt(document, path, 0, change).toObject();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    form::setUpApplication(application);
    copyContent();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t *data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    std::minstd_rand random(seed);
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype lineEnd = input.indexOf('\n');
    QJsonParseError error;
    const QJsonDocument document =
        lineEnd < 0 ? QJsonDocument() : QJsonDocument::fromJson(input.mid(lineEnd + 1), &error);
    if (lineEnd < 0 || error.error != QJsonParseError::NoError || !document.isObject() || random() % 5 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    const QByteArray output =
        input.left(lineEnd + 1) +
        QJsonDocument(mutated(document.object(), random)).toJson(QJsonDocument::Indented);
    if (std::size_t(output.size()) > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, output.constData(), std::size_t(output.size()));
    return std::size_t(output.size());
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype lineEnd = input.indexOf('\n');
    if (lineEnd < 0)
        return 0;
    const QString file = QString::fromUtf8(input.left(lineEnd));
    if (!contentFiles.contains(file))
        return 0;
    const QString path = contentCopy->filePath(file);
    const QByteArray original = readFile(path);
    writeFile(path, input.mid(lineEnd + 1));
    const QString fault = form::contentFault<SUITE_PROGRAM_CLASS>(
        contentCopy->path(), QStringLiteral(SUITE_FIRST_WINDOW), QStringLiteral("programs.tsv"), {});
    writeFile(path, original);
    for (const QString &line : fault.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.startsWith(contentCopy->path() + QLatin1Char('/')) &&
            !line.startsWith(QLatin1String("programs.tsv")))
            std::abort();
        // Faults that do not name the file changed, for a reader to judge.
        if (!line.contains(file) && std::getenv("FUZZ_SHOW_FAULTS"))
            std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(line));
    }
    return 0;
}
