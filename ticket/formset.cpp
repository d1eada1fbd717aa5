#include "formset.h"

#include <stdexcept>

namespace ticket {

void FormSet::add(const QString &name, Factory factory)
{
    m_factories[name] = std::move(factory);
}

void FormSet::deferLoading(std::function<void()> load)
{
    m_deferred = std::move(load);
}

void FormSet::loadDeferred()
{
    if (!m_deferred)
        return;
    const std::function<void()> load = std::move(m_deferred);
    m_deferred = nullptr;
    load();
}

bool FormSet::contains(const QString &name)
{
    if (!m_factories.count(name))
        loadDeferred();
    return m_factories.count(name) > 0;
}

FormWindow *FormSet::make(const QString &name)
{
    if (FormWindow *window = find(name))
        return window;
    if (!m_factories.count(name))
        loadDeferred();
    const auto factory = m_factories.find(name);
    if (factory == m_factories.end())
        throw std::logic_error("no window " + name.toStdString());
    m_made.push_back(factory->second());
    return m_windows[name] = m_made.back().get();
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
    for (const auto &[name, factory] : m_factories)
        make(name);
}

FormWindow *FormSet::find(const QString &name) const
{
    const auto window = m_windows.find(name);
    return window == m_windows.end() ? nullptr : window->second;
}

FormSet::~FormSet()
{
    while (!m_made.empty())
        m_made.pop_back();
}

} // namespace ticket
