/*
 * Reads a program's JSON content from its folder and turns the entries of windows.json into
 * checked window definitions. Each file and each window is cached, so each is parsed once.
 * window() records which keys the program asks for. read() builds a definition either straight
 * from JSON or, for a window that takes another, by merging the taken window with the taker's
 * keys, control changes and added controls. The check methods work from the same caches, so their
 * verdicts hold only after the program has read its content and made its windows.
 */
#include "programcontent.h"

#include "contenterror.h"
#include "jsonreading.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonDocument>

namespace form {

namespace {

const QString WindowsFile = QStringLiteral("windows.json");
const QString PicturesFolder = QStringLiteral("pictures");
const QStringList TakingKeys = {"takes", "controls", "added"};

} // namespace

ProgramContent::ProgramContent(const QString &folder) : m_folder(folder) {}

QString ProgramContent::path(const QString &file) const
{
    return m_folder + QLatin1Char('/') + file;
}

QString ProgramContent::pictureFolder() const
{
    return path(PicturesFolder);
}

QStringList ProgramContent::files(const QString &pattern) const
{
    const qsizetype slash = pattern.lastIndexOf(QLatin1Char('/'));
    const QString folder = pattern.left(slash + 1);
    QStringList found;
    for (const QString &name :
         QDir(path(folder)).entryList({pattern.mid(slash + 1)}, QDir::Files, QDir::Name))
        found.append(folder + name);
    return found;
}

const QJsonObject &ProgramContent::file(const QString &name) const
{
    // std::map keeps references to its elements valid across later insertions, so the returned
    // reference lasts as long as this object; if the read throws, emplace never runs and nothing
    // is cached.
    auto found = m_files.find(name);
    if (found == m_files.end())
        found =
            m_files.emplace(name, withinContext(path(name), [&] { return readJsonFile(path(name)); })).first;
    return found->second;
}

WindowDefinition ProgramContent::window(const QString &key) const
{
    // Only window() marks a key as asked, because the checks also call read() and must not count
    // their own reads as the program making the window.
    m_asked.insert(key);
    return read(key);
}

WindowDefinition ProgramContent::read(const QString &key) const
{
    // Only a window that passed checkWindow is stored, so a faulty key is read again, and fails
    // again, on each call.
    if (const auto read = m_windows.find(key); read != m_windows.end())
        return read->second;
    const QString where = QStringLiteral("%1: window %2").arg(path(WindowsFile), quoted(key));
    const QJsonValue value = file(WindowsFile).value(key);
    const QJsonObject json = withinContext(where, [&] {
        if (value.isUndefined())
            throw ContentError(QStringLiteral("no such window in %1").arg(WindowsFile));
        if (!value.isObject())
            throw ContentError(QStringLiteral("a window must be an object"));
        return value.toObject();
    });
    // The presence of "takes" alone picks the merging path.
    WindowDefinition window =
        json.contains("takes") ? takenWindow(json, where)
                               : withinContext(where, [&] { return windowFromJson(json, pictureFolder()); });
    // source and key are set before the check so that the stored copy carries them;
    // checkEachWindowShown matches made windows by key and reports them by source.
    window.source = where;
    window.key = key;
    withinContext(where, [&] { checkWindow(window); });
    return m_windows.emplace(key, window).first->second;
}

WindowDefinition ProgramContent::takenWindow(const QJsonObject &json, const QString &where) const
{
    const auto [baseFile, baseKey] = withinContext(where + QStringLiteral(": key \"takes\""), [&] {
        const QJsonObject takes = objectAt(json, "takes");
        requireKnownKeys(takes, {"file", "window"});
        const QString taken = requiredStringAt(takes, "file");
        // A window of its own file would stand there twice, and a name would belong to two windows.
        if (taken == WindowsFile)
            throw ContentError(QStringLiteral("a window is taken from another program's windows, not from %1")
                                   .arg(WindowsFile));
        if (!carriesContentFile(taken))
            throw ContentError(QStringLiteral("the program carries no content file %1").arg(quoted(taken)));
        return std::pair(taken, requiredStringAt(takes, "window"));
    });
    // file() caches the other program's file too, so checkEachFileRead counts it as read.
    const QJsonValue base = file(baseFile).value(baseKey);
    if (!base.isObject())
        throw ContentError(
            QStringLiteral("%1: key \"takes\": no window %2 in %3").arg(where, quoted(baseKey), baseFile));
    // The window taken is read and checked alone first, so that a fault of its own names the file it is
    // written in; what is wrong once it is taken is the taker's. Whether its drawings are carried is the
    // taker's concern too: it may replace them.
    if (provingContent())
        withinContext(
            QStringLiteral("%1: window %2 (taken by %3)").arg(path(baseFile), quoted(baseKey), where),
            [&] { checkWindowShape(windowFromJson(base.toObject(), pictureFolder())); });
    // Every key of the taker except "takes", "controls" and "added" replaces the base key of that
    // name whole. For example, a taker that gives "caption" and "controls" keeps the base's
    // control list and changes only the caption before the control changes apply.
    return withinContext(where, [&] {
        QJsonObject merged = base.toObject();
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (!TakingKeys.contains(it.key()))
                merged.insert(it.key(), it.value());
        }
        WindowDefinition window = windowFromJson(merged, pictureFolder());
        applyControlChanges(window, controlChangesAt(json, "controls"));
        for (const QJsonObject &added : objectsAt(json, "added"))
            insertBehind(window, controlFromJson(added));
        return window;
    });
}

bool ProgramContent::carriesContentFile(const QString &name) const
{
    // The name must be relative, already clean and not climbing out. "a/../b" cleans to "b" and
    // "a//b" cleans to "a/b", so both fail the comparison, as do "/x", ".." and "../x".
    const bool within = !name.isEmpty() && !name.contains(QChar(0)) && QDir::cleanPath(name) == name &&
                        !QDir::isAbsolutePath(name) && name != QLatin1String("..") &&
                        !name.startsWith(QLatin1String("../"));
    return within && !name.startsWith(PicturesFolder + QLatin1Char('/')) && QFileInfo(path(name)).isFile();
}

void ProgramContent::checkEachWindow() const
{
    // Reading each key runs every check in read(), and the first faulty window throws; nothing is
    // marked as asked.
    for (const QString &key : file(WindowsFile).keys())
        read(key);
}

void ProgramContent::checkEachWindowShown(const QList<const WindowDefinition *> &made,
                                          const QStringList &takenElsewhere) const
{
    std::map<QString, QString> keysByName;
    for (const QString &key : file(WindowsFile).keys()) {
        const WindowDefinition definition = read(key);
        const QString where = QStringLiteral("%1: window %2").arg(path(WindowsFile), quoted(key));
        // A window passes if the program asked for it through window(), or if another program's
        // windows file takes it; windowsTakenFrom supplies those keys.
        if (!m_asked.count(key) && !takenElsewhere.contains(key))
            throw ContentError(
                where + QStringLiteral(": the program makes no window of it, and no other program takes it"));
        // emplace returns the existing entry when the name is already held, so other->second is
        // the first key that used it.
        if (const auto [other, first] = keysByName.emplace(definition.name, key); !first)
            throw ContentError(QStringLiteral("%1: its name %2 is that of window %3")
                                   .arg(where, named(definition.name), quoted(other->second)));
        for (const WindowDefinition *window : made) {
            if (window->name == definition.name && window->key != key)
                throw ContentError(QStringLiteral("%1: its name %2 is that of %3")
                                       .arg(where, named(definition.name), window->source));
        }
    }
}

void ProgramContent::checkEachFileRead() const
{
    // Walks every file under the folder, subfolders included. mid drops the folder and its slash
    // to give the same relative name that file() caches under: ":/p/sub/a.json" with folder ":/p"
    // gives "sub/a.json".
    QDirIterator carried(m_folder, QDir::Files, QDirIterator::Subdirectories);
    while (carried.hasNext()) {
        const QString name = carried.next().mid(m_folder.size() + 1);
        if (!name.startsWith(PicturesFolder + QLatin1Char('/')) && !m_files.count(name))
            throw ContentError(
                QStringLiteral("%1: carried, but the program reads nothing of it").arg(path(name)));
    }
}

// Reads loosely and never throws: an unopenable file is skipped, bad JSON gives an empty object,
// and entries without a "takes" object match no named file.
QStringList windowsTakenFrom(const QString &file, const QStringList &windowFiles)
{
    QStringList taken;
    for (const QString &windowFile : windowFiles) {
        QFile read(windowFile);
        if (!read.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject windows = QJsonDocument::fromJson(read.readAll()).object();
        for (const QJsonValue &window : windows) {
            const QJsonObject takes = window.toObject().value("takes").toObject();
            if (takes.value("file").toString() == file)
                taken.append(takes.value("window").toString());
        }
    }
    return taken;
}

} // namespace form
