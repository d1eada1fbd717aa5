/*
 * Answers ticket windows as a student would: accepted answers in their stored order first, then
 * wrong ones, each the first list entry not accepted.
 */
#include "ticketsupport.h"

#include <QComboBox>

void answerWrongly(ticket::TicketWindow *window)
{
    QComboBox *list = answerList(window);
    int wrong = 0;
    // Walks up from index 0, stopping at the first text not in acceptedAnswers.
    while (window->ticket().acceptedAnswers.contains(list->itemText(wrong)))
        ++wrong;
    list->setCurrentIndex(wrong);
    click(window, QStringLiteral("Command1"));
}

void answerTicket(ticket::TicketWindow *window, int accepted, int answers)
{
    for (int i = 0; i < answers; ++i) {
        if (i < accepted)
            chooseAndAnswer(window, window->ticket().acceptedAnswers[i]);
        else
            answerWrongly(window);
    }
}
