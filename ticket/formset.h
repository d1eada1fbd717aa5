#pragma once

#include "formwindow.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace ticket {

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

    void add(const QString &name, Factory factory, const QString &owner = {});

    // The windows that the first window does not need are added by a load that runs when another window is
    // first asked for, so that the first window shows before their content is read.
    void deferLoading(std::function<void()> load);
    void loadDeferred();

    FormWindow *show(const QString &name);
    // Makes every window not made yet, without showing it: the build's content check.
    void makeEach();
    // The window if it has been made, else null.
    FormWindow *find(const QString &name) const;
    bool contains(const QString &name);

  private:
    struct Entry {
        Factory factory;
        QString owner;
    };

    FormWindow *make(const QString &name);

    std::function<void()> m_deferred;
    std::map<QString, Entry> m_entries;
    std::map<QString, FormWindow *> m_windows;
    std::vector<std::unique_ptr<FormWindow>> m_unowned;
};

} // namespace ticket
