#pragma once

#include "ticketcontent.h"
#include "windowdefinition.h"

#include <QJsonObject>
#include <QString>

#include <map>

namespace ticket {

// A program's content as its resources carry it under the program's own folder (":/control_test"): its window
// definitions in windows.json, its ticket files, the files it takes from another program under that
// program's folder name ("control_test/windows.json"), and its rendered drawings in "pictures".
class ProgramContent {
  public:
    explicit ProgramContent(const QString &folder);

    QString path(const QString &file) const;
    QString pictureFolder() const;

    // A window of windows.json, read and checked. A window that "takes" another program's window
    // ({"file", "window"}) is that window with the keys given beside it replaced, its "controls" changed
    // control by control and its "added" controls put behind the others of their container.
    WindowDefinition window(const QString &key) const;
    QList<Ticket> tickets(const QStringList &files) const;
    // The tickets of another program's files, with this program's differences (see takenTickets).
    QList<Ticket> takenTickets(const QStringList &baseFiles, const QString &changesFile) const;

  private:
    WindowDefinition windowFrom(const QJsonObject &windows, const QString &key,
                                const QString &windowsFile) const;
    const QJsonObject &file(const QString &name) const;

    QString m_folder;
    mutable std::map<QString, QJsonObject> m_files; // windows files, read once
};

} // namespace ticket
