#pragma once

#include "ticketprogram.h"

namespace demotest {

// The demonstration test: the title window Form55, then fifteen of the control test's tickets in a shorter
// chain ending on ticket 39, one point for each accepted answer. Its two builds differ only in the window
// they open with.
class DemoTest : public ticket::TicketProgram {
  public:
    DemoTest();
};

} // namespace demotest
