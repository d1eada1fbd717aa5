/*
 * Runs the examination menu: three buttons each draw one ticket from their own question range, in
 * order, and a fourth ends the program. On load, the count and grade are reset unless a ticket has
 * been drawn. Each time the menu becomes active again, it sets the buttons from the questions
 * drawn, the last ticket and the points, and grades an early exit. The progress label shows the
 * count and the rounded grade.
 */
#include "exammenu.h"

#include "centreonscreen.h"
#include "programcontrol.h"
#include "questionrange.h"

#include <QPushButton>

namespace examination {

using namespace form;
using namespace ticket;

ExamMenu::ExamMenu(const WindowDefinition &definition, FormSet &forms, RunningTotals &totals,
                   ExamState &state, RandomSource &random, FormControls &&controls)
    : FormWindow(definition, controls), m_forms(forms), m_totals(totals), m_state(state),
      m_random(random), m_questionButtons{controls.required<QPushButton>(QStringLiteral("Command1")),
                                          controls.required<QPushButton>(QStringLiteral("Command2")),
                                          controls.required<QPushButton>(QStringLiteral("Command3"))},
      m_exitButton(controls.required<QPushButton>(QStringLiteral("Command4"))),
      m_progress(controls, QStringLiteral("Label17(0)"))
{
    // question is captured by value, so each button draws from its own range.
    for (int question = 0; question < 3; ++question)
        connect(m_questionButtons[question], &QPushButton::clicked, this,
                [this, question] { drawTicket(question); });
    connect(m_exitButton, &QPushButton::clicked, this, &ExamMenu::exitExam);
}

void ExamMenu::formLoad()
{
    centreOnScreen(*this);
    showWindow();
    // A missing drawn ticket counts as 0, the same as no draw yet.
    if (m_state.drawnTicket.value_or(0) == 0) {
        m_state.questionsDrawn = 0;
        m_state.grade.roundedGrade = 0;
        m_exitButton->setEnabled(true);
    }
    showProgress();
}

void ExamMenu::formActivate()
{
    const int questions = m_state.questionsDrawn.value_or(0);
    const int points = m_totals.totalPoints.value_or(0);
    // Example: ticket 25 drawn as the second question enables only the third button and grades
    // over 10 answers.
    const float drawn = m_state.drawnTicket.value_or(0);
    if (questions == 1 && points == 0)
        setButtons(false, false, false, false);
    if (drawn < 18 && questions == 1 && points > 0)
        setButtons(false, true, false, false);
    if (drawn >= 18 && drawn <= 32 && questions == 2) {
        setButtons(false, false, true, false);
        gradeEarlyExit(10);
    }
    if (drawn > 32 && questions == 3) {
        setButtons(false, false, false, false);
        gradeEarlyExit(15);
    }
    showProgress();
}

// After an early exit the unanswered questions count as five answers of 0 each.
void ExamMenu::gradeEarlyExit(int answers)
{
    if (!m_state.grade.leftEarly())
        return;
    // Example: 20 points over 10 answers gives an average of 2.
    m_totals.averagePoints = double(m_totals.totalPoints.value_or(0)) / answers;
    m_state.grade.keepGradeOf(m_totals);
}

void ExamMenu::drawTicket(int question)
{
    // Each button disables itself and enables the next, so questions are drawn in order.
    m_questionButtons[question]->setEnabled(false);
    if (question < 2)
        m_questionButtons[question + 1]->setEnabled(true);
    // The random source is reseeded from the time of day before every draw.
    m_random.reseed(secondsSinceMidnight());
    hide();
    const int number = drawnTicketNumber(m_random.next(), QuestionRanges[question]);
    m_state.drawnTicket = float(number);
    m_forms.show(formName(number));
    // value_or(0) lets the first draw count up from an unset total.
    m_state.questionsDrawn = m_state.questionsDrawn.value_or(0) + 1;
}

void ExamMenu::exitExam()
{
    endProgram();
}

void ExamMenu::setButtons(bool first, bool second, bool third, bool exit)
{
    // The first three flags map to the question buttons by index.
    const bool states[] = {first, second, third};
    for (int i = 0; i < 3; ++i)
        m_questionButtons[i]->setEnabled(states[i]);
    m_exitButton->setEnabled(exit);
}

void ExamMenu::showProgress()
{
    m_progress.show(m_state.questionsDrawn, m_state.grade.roundedGrade);
}

} // namespace examination
