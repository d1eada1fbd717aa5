#pragma once

#include "examstate.h"
#include "formset.h"
#include "formwindow.h"
#include "progresslabels.h"
#include "randomsource.h"
#include "runningtotals.h"

#include <array>

class QPushButton;

namespace examination {

// The menu Form0: three question buttons, each drawing a ticket of its range once, the number of questions
// taken and the grade.
class ExamMenu : public form::FormWindow {
    Q_OBJECT
  public:
    ExamMenu(const form::WindowDefinition &definition, form::FormSet &forms, ticket::RunningTotals &totals,
             ExamState &state, RandomSource &random, form::FormControls &&controls = controlsToBind());

    void drawTicket(int question); // 0, 1, 2
    void exitExam();

  protected:
    void formLoad() override;
    void formActivate() override;

  private:
    void setButtons(bool first, bool second, bool third, bool exit);
    void gradeEarlyExit(int answers);
    void showProgress();

    form::FormSet &m_forms;
    ticket::RunningTotals &m_totals;
    ExamState &m_state;
    RandomSource &m_random;
    std::array<QPushButton *, 3> m_questionButtons; // Command1 to Command3
    QPushButton *m_exitButton;                      // Command4
    ticket::ProgressLabels m_progress;              // Label17(0): the questions taken
};

} // namespace examination
