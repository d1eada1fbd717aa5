#include "graphwindow.h"

#include "calculatortexts.h"
#include "centreonscreen.h"
#include "inputquestions.h"
#include "programcontrol.h"
#include "ratiograph.h"

#include <QPainter>
#include <QPushButton>

namespace drive_calculator {

GraphWindow::GraphWindow(const ticket::WindowDefinition &definition, ticket::Dialogs &dialogs)
    : FormWindow(definition), m_dialogs(dialogs),
      m_nextButton(requiredControl<QPushButton>(QStringLiteral("Command1"))),
      m_endButton(requiredControl<QPushButton>(QStringLiteral("Command2")))
{
    connect(m_nextButton, &QPushButton::clicked, this, &GraphWindow::command1Click);
    connect(m_endButton, &QPushButton::clicked, this, &GraphWindow::command2Click);
}

void GraphWindow::formLoad()
{
    ticket::centreOnScreen(*this);
}

void GraphWindow::command1Click()
{
    m_nextButton->hide();
    const std::optional<DriveInputs> inputs = askDriveInputs(m_dialogs);
    if (!inputs) {
        abandonSearch();
        return;
    }
    // The graph fills the client area as it is now, maximized.
    m_graph.emplace(size(), font(), palette().color(QPalette::WindowText));
    drawGraphFrame(*m_graph);
    update();
    bool left = false;
    const std::optional<double> best = ratioSplitSearch(*inputs, [this, &left](const SplitPass &pass) {
        left = !showPass(pass);
        return !left;
    });
    // A message box closed by its close box has ended the program: nothing more is shown.
    if (left)
        return;
    if (best) {
        writeBestSplitRatio(*m_graph, *best);
        update();
    } else {
        m_dialogs.messageBox(searchBrokenOffMessage());
    }
    m_endButton->show();
}

bool GraphWindow::showPass(const SplitPass &pass)
{
    for (const QString &message : passMessages(pass)) {
        if (!m_dialogs.messageBox(message))
            return false;
    }
    plotPass(*m_graph, pass);
    update();
    return true;
}

// Nothing has been drawn yet: the student may start over.
void GraphWindow::abandonSearch()
{
    m_nextButton->show();
    m_nextButton->setFocus();
}

void GraphWindow::command2Click()
{
    ticket::endProgram();
}

void GraphWindow::paintEvent(QPaintEvent *)
{
    if (!m_graph)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_graph->image());
}

} // namespace drive_calculator
