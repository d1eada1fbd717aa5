#pragma once

#include "examstate.h"
#include "formset.h"
#include "formwindow.h"
#include "randomsource.h"
#include "runningtotals.h"

class QPushButton;

namespace examination {

// The menu Form0: three question buttons, each drawing a ticket of its range once, the number of questions
// taken and the grade.
class ExamMenu : public ticket::FormWindow {
    Q_OBJECT
  public:
    ExamMenu(const ticket::WindowDefinition &definition, ticket::FormSet &forms,
             ticket::RunningTotals &totals, ExamState &state, RandomSource &random);

    void drawTicket(int question); // 0, 1, 2
    void exitExam();

  protected:
    void formLoad() override;
    void formActivate() override;

  private:
    void setButtons(bool first, bool second, bool third, bool exit);
    void gradeEarlyExit(int answers);
    void showProgress();
    QPushButton *button(int index) const;

    ticket::FormSet &m_forms;
    ticket::RunningTotals &m_totals;
    ExamState &m_state;
    RandomSource &m_random;
};

} // namespace examination
