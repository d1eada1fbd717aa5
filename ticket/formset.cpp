/*
 * Makes named windows on demand and keeps them. When a window is first asked for, any deferred
 * load runs before the lookup. Owners are made before the windows they own. Windows with no owner
 * are held in making order, and windows with an owner are handed to Qt as its children.
 */
#include "formset.h"

#include <stdexcept>

namespace ticket {

void FormSet::add(const QString &name, Factory factory, const QString &owner)
{
    // Adding a name again replaces its factory and owner; a window already made stays as it is.
    m_entries[name] = {std::move(factory), owner};
}

void FormSet::deferLoading(std::function<void()> load)
{
    m_deferred = std::move(load);
}

void FormSet::loadDeferred()
{
    if (!m_deferred)
        return;
    // Cleared before the call, so a load that itself asks for a window does not run the load
    // again.
    const std::function<void()> load = std::move(m_deferred);
    m_deferred = nullptr;
    load();
}

bool FormSet::contains(const QString &name)
{
    if (!m_entries.count(name))
        loadDeferred();
    return m_entries.count(name) > 0;
}

FormWindow *FormSet::make(const QString &name)
{
    // A window that is already made is returned, even when it is still hidden.
    if (FormWindow *window = find(name))
        return window;
    if (!contains(name))
        throw std::logic_error("no window " + name.toStdString());
    const Entry &entry = m_entries.at(name);
    // The owner first, so that a window is never made without the window it belongs to.
    FormWindow *owner = entry.owner.isEmpty() ? nullptr : make(entry.owner);
    if (!owner) {
        // Kept in making order so that the destructor can undo it.
        m_unowned.push_back(entry.factory());
        return m_windows[name] = m_unowned.back().get();
    }
    // Qt's child, and a window of its own, transient for its owner.
    FormWindow *window = entry.factory().release();
    window->setParent(owner, window->windowFlags());
    return m_windows[name] = window;
}

FormWindow *FormSet::show(const QString &name)
{
    FormWindow *window = make(name);
    window->showForm();
    return window;
}

void FormSet::makeEach()
{
    loadDeferred();
    for (const auto &[name, entry] : m_entries)
        make(name);
}

FormWindow *FormSet::find(const QString &name) const
{
    const auto window = m_windows.find(name);
    return window == m_windows.end() ? nullptr : window->second;
}

FormSet::~FormSet()
{
    // Pops one at a time, so the most recently made window is destroyed first.
    while (!m_unowned.empty())
        m_unowned.pop_back();
}

} // namespace ticket
