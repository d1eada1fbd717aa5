#pragma once

#include "testsupport.h"
#include "ticketwindow.h"

// Gives a wrong answer: the first entry that is not accepted.
void answerWrongly(ticket::TicketWindow *window);
// Gives answers on a ticket, five unless told: accepted ones first, as many as asked of them, then wrong
// ones.
void answerTicket(ticket::TicketWindow *window, int accepted, int answers = 5);
