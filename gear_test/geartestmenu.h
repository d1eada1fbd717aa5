#pragma once

#include "formset.h"
#include "formwindow.h"
#include "gearteststate.h"
#include "progresslabels.h"

class QPushButton;

namespace geartest {

// The menu Form0: its one button opens the first ticket; each return from a ticket activates the menu, which
// hands the next ticket over by itself until the test is over, and then shows the count and the grade.
class GearTestMenu : public form::FormWindow {
    Q_OBJECT
  public:
    GearTestMenu(const form::WindowDefinition &definition, form::FormSet &forms, GearTestState &state,
                 form::FormControls &&controls = controlsToBind());

    void takeTicket();

  protected:
    void formLoad() override;
    void formActivate() override;

  private:
    void showProgress();
    void addTaken();

    form::FormSet &m_forms;
    GearTestState &m_state;
    QPushButton *m_takeButton;         // Command4
    ticket::ProgressLabels m_progress; // Label17: the tickets taken
};

// The tickets in the order the menu hands them over.
inline constexpr int FirstTicket = 18;
inline constexpr int TicketCount = 6;

} // namespace geartest
