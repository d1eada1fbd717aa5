#pragma once

#include "formwindow.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace ticket {

// A program's windows by name. Each is made by its factory the first time it is shown and lives until the
// program ends; they are destroyed in the reverse order of their making, owned windows before their owners.
class FormSet {
  public:
    using Factory = std::function<std::unique_ptr<FormWindow>()>;

    void add(const QString &name, Factory factory);
    FormSet() = default;
    FormSet(const FormSet &) = delete;
    FormSet &operator=(const FormSet &) = delete;
    ~FormSet();

    // The windows that the first window does not need are added by a load that runs when another window is
    // first asked for, so that the first window shows before their content is read.
    void deferLoading(std::function<void()> load);
    void loadDeferred();

    FormWindow *show(const QString &name);
    // Makes every window not made yet, without showing it: the build's content check.
    void makeEach();
    // The window if it has been created, else null.
    FormWindow *find(const QString &name) const;
    bool contains(const QString &name);

  private:
    FormWindow *make(const QString &name);

    std::function<void()> m_deferred;
    std::map<QString, Factory> m_factories;
    std::map<QString, FormWindow *> m_windows;
    std::vector<std::unique_ptr<FormWindow>> m_made;
};

} // namespace ticket
