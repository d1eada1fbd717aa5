#pragma once

#include "gradestate.h"
#include "ticketwindow.h"

#include <functional>

namespace ticket {

// The rules of an examination ticket: five points an accepted answer, the grade kept by every answer, the
// exit button disabled by the first answer, and both ways out leading back to the menu; leaving by the exit
// button raises the early-exit flag. A program varies them from here (the gear test never disables the exit
// button and counts every return).
TicketRules examTicketRules(RunningTotals &totals, GradeState &grade, std::function<void()> backToMenu);

} // namespace ticket
