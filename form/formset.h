#pragma once

#include "formwindow.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace form {

// A window that a handler opens by its name, and where a window of that name would be written, for the error
// when the program carries none.
struct Opening {
    QString window;
    QString writtenIn;
};

// A program's windows by name, each made by its factory the first time it is needed and kept until the
// program ends. Each window has one owner: a window added with an owner window is kept in front of it and
// belongs to it, as Qt's child; the others belong to the set, which destroys them in the reverse order of
// their making. What the windows refer to must outlive the set.
class FormSet {
  public:
    using Factory = std::function<std::unique_ptr<FormWindow>()>;

    FormSet() = default;
    FormSet(const FormSet &) = delete;
    FormSet &operator=(const FormSet &) = delete;
    ~FormSet();

    // Adds a window, written where `where` says; a name the set holds already is a ContentError.
    void add(const QString &name, const QString &where, Factory factory, const QString &owner = {});
    // The program's handlers can open this window only by another's opening: one that nothing opens is
    // content carried for nothing.
    void requireOpener(const QString &name);
    // Declares that a handler of the window `opener` can open another window.
    void opens(const QString &opener, const Opening &opened);

    // The windows that the first window does not need are added by a load that runs when another window is
    // first asked for, so that the first window shows before their content is read. There is one such load.
    void deferLoading(std::function<void()> load);
    void loadDeferred();

    FormWindow *show(const QString &name);
    // Makes every window not made yet, without showing it: the build's content check.
    void makeEach();
    // The window if it has been made, else null.
    FormWindow *find(const QString &name) const;
    // Whether the set holds the window, made or not; the deferred windows once they are loaded.
    bool contains(const QString &name) const;
    QList<FormWindow *> made() const;

    // The build's check of the openings, once every window is added: every window opened is carried, the
    // first window too (firstSource: where it is named), and every window that needs an opener has one. Each
    // fault is a line of the ContentError.
    void checkOpenings(const QString &firstWindow, const QString &firstSource) const;

  private:
    struct Entry {
        Factory factory;
        QString owner;
        QString where;
        bool needsOpener = false;
    };
    struct Edge {
        QString opener;
        Opening opened;
    };

    FormWindow *make(const QString &name);
    QStringList unopened(const QString &firstWindow) const;

    std::function<void()> m_deferred;
    std::map<QString, Entry> m_entries;
    QList<Edge> m_openings;
    std::map<QString, FormWindow *> m_windows;
    std::vector<std::unique_ptr<FormWindow>> m_unowned;
};

} // namespace form
