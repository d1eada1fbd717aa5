/*
 * Runs the calculator's graph window. The first button asks for the drive's data and runs the
 * ratio split search; each pass's values are shown in message boxes and then plotted onto a
 * GraphCanvas, which paintEvent copies to the window. The canvas exists only once inputs are
 * accepted, so nothing is painted before then. The second button, shown after the search, ends the
 * program.
 */
#include "graphwindow.h"

#include "calculatortexts.h"
#include "centreonscreen.h"
#include "inputquestions.h"
#include "programcontrol.h"
#include "ratiograph.h"

#include <QPainter>
#include <QPushButton>

namespace drive_calculator {

GraphWindow::GraphWindow(const form::WindowDefinition &definition, form::Dialogs &dialogs,
                         form::FormControls &&controls)
    : FormWindow(definition, controls), m_dialogs(dialogs),
      m_nextButton(controls.required<QPushButton>(QStringLiteral("Command1"))),
      m_endButton(controls.required<QPushButton>(QStringLiteral("Command2")))
{
    connect(m_nextButton, &QPushButton::clicked, this, &GraphWindow::calculate);
    connect(m_endButton, &QPushButton::clicked, this, &GraphWindow::endCalculator);
}

void GraphWindow::formLoad()
{
    form::centreOnScreen(*this);
}

void GraphWindow::calculate()
{
    // The button stays hidden after a search; only cancelled input shows it again.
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
    // left records that a closed box stopped the search. An empty result alone cannot tell that
    // apart from numbers leaving the range.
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
    // The end button appears both after a result and after a broken-off search.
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

void GraphWindow::endCalculator()
{
    form::endProgram();
}

void GraphWindow::paintEvent(QPaintEvent *)
{
    // The canvas is empty until inputs are accepted.
    if (!m_graph)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_graph->image());
}

} // namespace drive_calculator
