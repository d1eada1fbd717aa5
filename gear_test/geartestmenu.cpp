#include "geartestmenu.h"

#include "centreonscreen.h"

#include <QPushButton>

namespace geartest {

using namespace form;

GearTestMenu::GearTestMenu(const WindowDefinition &definition, FormSet &forms, GearTestState &state,
                           FormControls &&controls)
    : FormWindow(definition, controls), m_forms(forms), m_state(state),
      m_takeButton(controls.required<QPushButton>(QStringLiteral("Command4"))),
      m_progress(controls, QStringLiteral("Label17"))
{
    connect(m_takeButton, &QPushButton::clicked, this, &GearTestMenu::takeTicket);
}

void GearTestMenu::formLoad()
{
    centreOnScreen(*this);
    showWindow();
    if (m_state.ticketCounter.value_or(0) == 0) {
        m_state.ticketsTaken = 0;
        m_state.grade.roundedGrade = 0;
    }
    showProgress();
}

void GearTestMenu::takeTicket()
{
    // Only the first ticket is taken by the button; every later one is handed over by the activation, and a
    // press that slipped in before it must not hide the menu with nothing in its place.
    if (m_state.ticketCounter.value_or(0) != 0)
        return;
    hide();
    m_forms.show(formName(FirstTicket));
    addTaken();
}

// Each step tests on its own, in this order, so that an early exit on the last ticket counts three times.
void GearTestMenu::formActivate()
{
    showProgress();
    const int counter = m_state.ticketCounter.value_or(0);
    if (counter != 0)
        addTaken();
    if (counter == TicketCount) {
        addTaken();
        m_takeButton->setEnabled(false);
    }
    if (counter > 0 && counter < TicketCount && !m_state.grade.leftEarly()) {
        hide();
        m_forms.show(formName(FirstTicket + counter));
    }
    if (m_state.grade.leftEarly()) {
        addTaken();
        m_takeButton->setEnabled(false);
    }
}

void GearTestMenu::addTaken()
{
    m_state.ticketsTaken = m_state.ticketsTaken.value_or(0) + 1;
}

void GearTestMenu::showProgress()
{
    m_progress.show(m_state.ticketsTaken, m_state.grade.roundedGrade);
}

} // namespace geartest
