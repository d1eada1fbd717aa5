#pragma once

#include "dialogs.h"
#include "formwindow.h"
#include "graphcanvas.h"
#include "ratiosplitsearch.h"

#include <optional>

class QPushButton;

namespace drive_calculator {

// Form58: the button "ДАЛЕЕ" asks for the drive's data, shows every pass of the ratio split search and plots
// both wheel diameters; "КОНЕЦ", shown when the search has written its result, ends the program.
class GraphWindow : public form::FormWindow {
    Q_OBJECT
  public:
    GraphWindow(const form::WindowDefinition &definition, form::Dialogs &dialogs,
                form::FormControls &&controls = controlsToBind());

  protected:
    void formLoad() override;
    void paintEvent(QPaintEvent *event) override;

  private:
    // Asks for the drive's data, then runs the search pass by pass.
    void calculate();
    void endCalculator();
    // Shows the pass's values one message after the other, then plots its two points.
    // False when the student closed a message box, which ends the program.
    bool showPass(const SplitPass &pass);
    void abandonSearch();

    form::Dialogs &m_dialogs;
    std::optional<GraphCanvas> m_graph;
    QPushButton *m_nextButton; // Command1 "ДАЛЕЕ"
    QPushButton *m_endButton;  // Command2 "КОНЕЦ"
};

} // namespace drive_calculator
