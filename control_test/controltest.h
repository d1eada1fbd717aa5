#pragma once

#include "ticketprogram.h"

namespace controltest {

// The control test: the title window Form54, then tickets 1 to 53 in a fixed chain, one point for each
// accepted answer.
class ControlTest : public ticket::TicketProgram {
  public:
    ControlTest();
};

// The control test's ticket files, in its content folder.
QStringList ticketFiles();

} // namespace controltest
