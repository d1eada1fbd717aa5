#include "calculator.h"

#include "graphwindow.h"
#include "titlewindow.h"

namespace drive_calculator {

using namespace ticket;

namespace {

const QString BackdropName = QStringLiteral("Form0");
const QString IntroName = QStringLiteral("Form1");
const QString GraphName = QStringLiteral("Form58");

} // namespace

Calculator::Calculator() : Calculator(m_qtDialogs) {}

Calculator::Calculator(Dialogs &dialogs) : m_dialogs(dialogs), m_content(QStringLiteral(":/drive_calculator"))
{
    const WindowDefinition backdrop = m_content.window(QStringLiteral("backdrop"));
    m_forms.add(backdrop.name, [this, backdrop] {
        return std::make_unique<TitleWindow>(backdrop, TitleWindow::Kind::Backdrop,
                                             [this] { m_forms.show(IntroName); });
    });
    // The intro window has no load of its own; its button hides it and opens the graph window, as an
    // instructions title window's start button does.
    const WindowDefinition intro = m_content.window(QStringLiteral("intro"));
    m_forms.add(
        intro.name,
        [this, intro] {
            return std::make_unique<TitleWindow>(intro, TitleWindow::Kind::Instructions,
                                                 [this] { m_forms.show(GraphName); });
        },
        BackdropName);
    const WindowDefinition graph = m_content.window(QStringLiteral("graph"));
    m_forms.add(
        graph.name, [this, graph] { return std::make_unique<GraphWindow>(graph, m_dialogs); }, BackdropName);
}

void Calculator::start(const QString &firstWindow)
{
    m_forms.show(firstWindow);
}

} // namespace drive_calculator
