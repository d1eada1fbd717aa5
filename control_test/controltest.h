#pragma once

#include "ticketprogram.h"

namespace controltest {

// The control test: the title window Form54, then tickets 1 to 53 in a fixed chain, one point for each
// accepted answer.
class ControlTest : public ticket::TicketProgram {
  public:
    explicit ControlTest(const QString &contentFolder = QStringLiteral(":/control_test"));
};

} // namespace controltest
