#pragma once

#include "formset.h"
#include "ticketcontent.h"
#include "ticketwindow.h"

namespace ticket {

// The rules of a ticket of a chain of the control test's kind, one point an accepted answer: its next
// button leads to the next ticket of the chain and its exit button ends the program; the last ticket of the
// chain opens with its exit button disabled.
TicketRules chainTicketRules(form::FormSet &forms, const Ticket &content);

} // namespace ticket
