#pragma once

#include "gearteststate.h"
#include "ticketprogram.h"

#include <functional>

namespace geartest {

// What the gear test's windows refer to besides the running totals: a base of the program's, made before its
// windows and destroyed after them.
struct GearTestValues {
    GearTestState m_state;
};

// The cylindrical-gear test: the backdrop Form1 opens the menu Form0, which hands over tickets 18 to 23 in
// this order; five points for each accepted answer, the totals kept over all six tickets.
class GearTest : private GearTestValues, public ticket::TicketProgram {
  public:
    explicit GearTest(const QString &contentFolder = QStringLiteral(":/gear_test"));

    const GearTestState &state() const { return m_state; }
};

// The examination's rules with the gear test's differences: the exit button is never disabled, and both ways
// out count the ticket as left before the menu's activation reads the count.
ticket::TicketRules gearTicketRules(ticket::RunningTotals &totals, GearTestState &state,
                                    std::function<void()> showMenu);

} // namespace geartest
