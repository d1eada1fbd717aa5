/*
 * Finds a program's content files under its folder and builds checked window definitions from
 * windows.json. window() reads that file through a per-object cache of parsed files. windowFrom
 * then either reads the named window directly or, when it takes another program's window, merges
 * that base window with its own keys, its control changes and its added controls. Errors are
 * raised inside withinContext so that they carry the file path and the window key. The ticket
 * readers only turn file names into paths and pass them on.
 */
#include "programcontent.h"

#include "contenterror.h"
#include "jsonreading.h"

#include <QJsonArray>

namespace ticket {

namespace {

// These keys steer the taking and are kept out of the merged JSON, so windowFromJson never sees
// them.
const QStringList TakingKeys = {"takes", "controls", "added"};

} // namespace

ProgramContent::ProgramContent(const QString &folder) : m_folder(folder) {}

QString ProgramContent::path(const QString &file) const
{
    // A plain join with no normalising: "pictures" becomes the folder followed by "/pictures".
    return m_folder + QLatin1Char('/') + file;
}

QString ProgramContent::pictureFolder() const
{
    return path(QStringLiteral("pictures"));
}

WindowDefinition ProgramContent::window(const QString &key) const
{
    const QString windowsFile = QStringLiteral("windows.json");
    return withinContext(path(windowsFile), [&] {
        WindowDefinition window = windowFrom(file(windowsFile), key, windowsFile);
        // checkWindow runs inside the file's context, so a fault it finds names windows.json.
        window.source = QStringLiteral("%1: window \"%2\"").arg(path(windowsFile), key);
        checkWindow(window);
        return window;
    });
}

WindowDefinition ProgramContent::windowFrom(const QJsonObject &windows, const QString &key,
                                            const QString &windowsFile) const
{
    return withinContext(QStringLiteral("window \"%1\"").arg(key), [&] {
        if (!windows.value(key).isObject())
            throw ContentError(QStringLiteral("no such window in %1").arg(windowsFile));
        QJsonObject json = windows.value(key).toObject();
        if (!json.contains("takes"))
            return windowFromJson(json, pictureFolder());
        const QJsonObject takes = objectAt(json, "takes");
        requireKnownKeys(takes, {"file", "window"});
        const QString baseFile = stringAt(takes, "file");
        // The base file goes through the same cache, under its own path, so its read errors name
        // that file.
        const QJsonObject &base =
            withinContext(path(baseFile), [&]() -> const QJsonObject & { return file(baseFile); });
        // A window that is absent, is not an object or is an empty object all leave this empty and
        // are reported the same way.
        QJsonObject merged = base.value(stringAt(takes, "window")).toObject();
        if (merged.isEmpty())
            throw ContentError(
                QStringLiteral("key \"takes\": no window %1 in %2").arg(stringAt(takes, "window"), baseFile));
        // Each key written beside "takes" replaces the base's value for that key whole.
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

const QJsonObject &ProgramContent::file(const QString &name) const
{
    auto found = m_files.find(name);
    // A failed read throws before emplace, so nothing is cached and a later call tries again;
    // std::map keeps the returned reference valid as other files are added.
    if (found == m_files.end())
        found = m_files.emplace(name, readJsonFile(path(name))).first;
    return found->second;
}

QList<Ticket> ProgramContent::tickets(const QStringList &files) const
{
    QStringList paths;
    for (const QString &file : files)
        paths.append(path(file));
    return ticketsFromFiles(paths);
}

QList<Ticket> ProgramContent::takenTickets(const QStringList &baseFiles, const QString &changesFile) const
{
    QStringList paths;
    for (const QString &file : baseFiles)
        paths.append(path(file));
    return ticket::takenTickets(paths, path(changesFile));
}

} // namespace ticket
