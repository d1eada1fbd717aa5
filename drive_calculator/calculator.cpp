#include "calculator.h"

#include "graphwindow.h"
#include "titlewindow.h"

namespace drive_calculator {

using namespace form;

Calculator::Calculator(const QString &contentFolder) : Calculator(m_qtDialogs, contentFolder) {}

Calculator::Calculator(Dialogs &dialogs, const QString &contentFolder)
    : m_dialogs(dialogs), m_content(contentFolder)
{
    const WindowDefinition backdrop = m_content.window(QStringLiteral("backdrop"));
    const WindowDefinition intro = m_content.window(QStringLiteral("intro"));
    const WindowDefinition graph = m_content.window(QStringLiteral("graph"));
    addTitleWindow(m_forms, backdrop, TitleWindow::Kind::Backdrop, {intro.name, intro.source});
    // The intro window has no load of its own; its button hides it and opens the graph window, as an
    // instructions title window's start button does.
    addTitleWindow(m_forms, intro, TitleWindow::Kind::Instructions, {graph.name, graph.source},
                   backdrop.name);
    m_forms.add(
        graph.name, graph.source, [this, graph] { return std::make_unique<GraphWindow>(graph, m_dialogs); },
        backdrop.name);
}

void Calculator::start(const QString &firstWindow)
{
    m_forms.show(firstWindow);
}

} // namespace drive_calculator
