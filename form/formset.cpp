/*
 * Keeps a program's windows by name, makes each on first demand and checks how windows open one
 * another. add records a factory, owner and source; make builds a window's owner before it, runs
 * the deferred load when a name is unknown, and records the result in m_windows. Unowned windows
 * are held in m_unowned, while owned ones pass to their owner as Qt children. The openings given
 * to opens and the needsOpener flags feed checkOpenings, which must follow every add.
 */
#include "formset.h"

#include "contenterror.h"

#include <QSet>

#include <stdexcept>

namespace form {

void FormSet::add(const QString &name, const QString &where, Factory factory, const QString &owner)
{
    // The entry added first stays; the fault names both places the name is written.
    if (const auto held = m_entries.find(name); held != m_entries.end())
        throw ContentError(QStringLiteral("%1: its window %2 has the name of %3")
                               .arg(where, named(name), held->second.where));
    m_entries[name] = {std::move(factory), owner, where};
}

void FormSet::requireOpener(const QString &name)
{
    // The name must already be added: std::map::at throws std::out_of_range otherwise.
    m_entries.at(name).needsOpener = true;
}

void FormSet::opens(const QString &opener, const Opening &opened)
{
    m_openings.append({opener, opened});
}

void FormSet::deferLoading(std::function<void()> load)
{
    if (m_deferred)
        throw std::logic_error("a second deferred load");
    m_deferred = std::move(load);
}

void FormSet::loadDeferred()
{
    if (!m_deferred)
        return;
    // The load is taken out and cleared before it runs, so a make inside it finds nothing to load
    // again and the load may defer another.
    const std::function<void()> load = std::move(m_deferred);
    m_deferred = nullptr;
    load();
}

bool FormSet::contains(const QString &name) const
{
    return m_entries.count(name) > 0;
}

FormWindow *FormSet::make(const QString &name)
{
    if (FormWindow *window = find(name))
        return window;
    // Deferred windows are loaded only when the name is not known yet.
    if (!contains(name))
        loadDeferred();
    // The build's content check proves that every window a handler opens is carried.
    if (!contains(name))
        throw std::logic_error("no window " + name.toStdString());
    const Entry &entry = m_entries.at(name);
    // The owner first, so that a window is never made without the window it belongs to.
    FormWindow *owner = entry.owner.isEmpty() ? nullptr : make(entry.owner);
    if (!owner) {
        // The set owns an unowned window, and the window is destroyed with the set.
        m_unowned.push_back(entry.factory());
        return m_windows[name] = m_unowned.back().get();
    }
    // Qt's child, and a window of its own, transient for its owner.
    FormWindow *window = entry.factory().release();
    // Passing the window's own flags keeps it a top-level window; setParent without flags would
    // reset them and embed it in its owner.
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
    // Windows are made in name order, and each owner is made when first needed.
    for (const auto &[name, entry] : m_entries)
        make(name);
}

FormWindow *FormSet::find(const QString &name) const
{
    const auto window = m_windows.find(name);
    return window == m_windows.end() ? nullptr : window->second;
}

QList<FormWindow *> FormSet::made() const
{
    QList<FormWindow *> windows;
    for (const auto &[name, window] : m_windows)
        windows.append(window);
    return windows;
}

QStringList FormSet::unopened(const QString &firstWindow) const
{
    // The first window counts as opened, since the program shows it itself.
    QSet<QString> opened = {firstWindow};
    for (const Edge &edge : m_openings)
        opened.insert(edge.opened.window);
    QStringList faults;
    for (const auto &[name, entry] : m_entries) {
        if (entry.needsOpener && !opened.contains(name))
            faults.append(QStringLiteral("%1: nothing opens its window %2").arg(entry.where, named(name)));
    }
    return faults;
}

void FormSet::checkOpenings(const QString &firstWindow, const QString &firstSource) const
{
    QStringList faults;
    for (const Edge &edge : m_openings) {
        if (!contains(edge.opened.window))
            faults.append(QStringLiteral("%1: no window %2, which %3 opens")
                              .arg(edge.opened.writtenIn, named(edge.opened.window), named(edge.opener)));
    }
    if (!contains(firstWindow))
        faults.append(QStringLiteral("%1: the first window %2 is none of the program's windows")
                          .arg(firstSource, named(firstWindow)));
    // Every fault is gathered before anything is thrown, so one ContentError lists them all, one
    // per line.
    faults += unopened(firstWindow);
    if (!faults.isEmpty())
        throw ContentError(faults.join(QLatin1Char('\n')));
}

FormSet::~FormSet()
{
    // Popping from the back destroys the window made last first.
    while (!m_unowned.empty())
        m_unowned.pop_back();
}

} // namespace form
