#include "chainticketrules.h"

#include "programcontrol.h"

namespace ticket {

TicketRules chainTicketRules(form::FormSet &forms, const Ticket &content)
{
    TicketRules rules;
    rules.acceptedAnswerPoints = 1;
    rules.exitDisabledFromLoad = !content.next.has_value();
    rules.lastAnswerReleasesNext = content.next.has_value();
    if (content.next) {
        const QString next = form::formName(*content.next);
        rules.next = [&forms, next] { forms.show(next); };
    } else {
        // Never enabled; should anything press it, it is a way out rather than nothing.
        rules.next = form::endProgram;
    }
    rules.exit = [](TicketWindow &) { form::endProgram(); };
    return rules;
}

} // namespace ticket
