#pragma once

#include "ticketprogram.h"

namespace demotest {

// The demonstration test: the title window Form55, then fifteen of the control test's tickets in a shorter
// chain from ticket 1 to ticket 39, one point for each accepted answer. Its two builds differ only in the
// window they open with.
class DemoTest : public ticket::TicketProgram {
  public:
    explicit DemoTest(const QString &contentFolder = QStringLiteral(":/demo_test"));
};

} // namespace demotest
