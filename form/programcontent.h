#pragma once

#include "windowdefinition.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <map>
#include <set>

namespace form {

// A program's content as its resources carry it under the program's own folder (":/control_test"): its window
// definitions in windows.json, its other content files, the files it takes from another program under that
// program's folder name ("control_test/content/windows.json"), and its rendered drawings in "pictures".
class ProgramContent {
  public:
    explicit ProgramContent(const QString &folder);

    QString path(const QString &file) const;
    QString pictureFolder() const;

    // The files carried whose paths from the program's folder match the pattern ("*.json",
    // "control_test/content/*.json"), in name order.
    QStringList files(const QString &pattern) const;
    // A content file, read once; its errors name it.
    const QJsonObject &file(const QString &name) const;

    // A window of windows.json that the program makes windows of, read and checked. A window that "takes"
    // another program's window ({"file", "window"}; never one of this file) is that window with the keys
    // given beside it replaced, its "controls" changed control by control and its "added" controls put behind
    // the others of their container. A fault of the window taken, read alone, names its own file; any other
    // names this program's windows.json.
    WindowDefinition window(const QString &key) const;

    // The build's checks that nothing carried is ignored: every window of windows.json reads and checks, and
    // every file carried (but the drawings) has been read.
    void checkEachWindow() const;
    void checkEachFileRead() const;
    // The build's check, once the program has made its windows (made), that every window of windows.json
    // shows: the program makes windows of it, or another program takes it (takenElsewhere: their keys). Each
    // name belongs to one window: no two windows of windows.json share one, and a window made bearing one is
    // made from the window that does.
    void checkEachWindowShown(const QList<const WindowDefinition *> &made,
                              const QStringList &takenElsewhere) const;

  private:
    WindowDefinition read(const QString &key) const;
    // A file of content that the program carries: no folder, no drawing, nothing outside its own folder.
    bool carriesContentFile(const QString &name) const;
    WindowDefinition takenWindow(const QJsonObject &json, const QString &where) const;

    QString m_folder;
    mutable std::map<QString, QJsonObject> m_files;        // by name, each read once
    mutable std::map<QString, WindowDefinition> m_windows; // by key, each read once
    mutable std::set<QString> m_asked;                     // the keys of the windows the program makes
};

// The keys of the windows that the windows files given, of other programs, take from file, as they name it
// ("control_test/content/windows.json"). A file that does not read is left to its own program's check.
QStringList windowsTakenFrom(const QString &file, const QStringList &windowFiles);

} // namespace form
