#include "examticketrules.h"

namespace ticket {

// The lambdas capture totals and grade by reference, so both must outlive the rules.
TicketRules examTicketRules(RunningTotals &totals, GradeState &grade, std::function<void()> backToMenu)
{
    TicketRules rules;
    rules.acceptedAnswerPoints = 5;
    rules.exitDisabledAtAnswer = 1;
    rules.next = backToMenu;
    rules.exit = [&grade, backToMenu](TicketWindow &window) {
        // Raised before the window hides and the menu returns.
        grade.earlyExitFlag = 1;
        window.hideForm();
        backToMenu();
    };
    rules.answered = [&grade, &totals] { grade.keepGradeOf(totals); };
    return rules;
}

} // namespace ticket
