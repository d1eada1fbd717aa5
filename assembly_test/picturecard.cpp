/*
 * Shows a picture card. Its controls are looked up once in the constructor, and the totals are
 * read from the shared object each time it loads.
 */
#include "picturecard.h"

#include "centreonscreen.h"
#include "numbertext.h"
#include "programcontrol.h"

#include <QLabel>
#include <QPushButton>

namespace assemblytest {

using namespace form;
using ticket::RunningTotals;

// The exit button is always looked up. The take button is looked up only when there is a next
// card, and the two total labels only when the card shows totals.
PictureCard::PictureCard(const AssemblyCard &card, const RunningTotals &totals, std::function<void()> next,
                         FormControls &&controls)
    : FormWindow(card.window, controls), m_totals(totals), m_next(std::move(next)),
      m_exitButton(controls.required<QPushButton>(QStringLiteral("Command3")))
{
    connect(m_exitButton, &QPushButton::clicked, this, &PictureCard::exitEarly);
    if (m_next) {
        m_takeButton = controls.required<QPushButton>(QStringLiteral("Command4"));
        connect(m_takeButton, &QPushButton::clicked, this, &PictureCard::nextCard);
    }
    if (card.showsTotals()) {
        m_totalAnswers = controls.required<QLabel>(QStringLiteral("Label17"));
        m_averagePoints = controls.required<QLabel>(QStringLiteral("Label15"));
    }
}

// The card shows itself before it fills in the totals.
void PictureCard::formLoad()
{
    centreOnScreen(*this);
    showWindow();
    showTotals();
}

void PictureCard::showTotals()
{
    // Both labels are set together, so a null count label means the card shows no totals.
    if (!m_totalAnswers)
        return;
    m_totalAnswers->setText(wholeNumberText(m_totals.totalAnswers));
    // Only the count label is resized to fit its new text.
    m_totalAnswers->adjustSize();
    m_averagePoints->setText(numberText(m_totals.averagePoints));
}

void PictureCard::nextCard()
{
    // The card hides before calling next, so it is gone before the next card is shown.
    hideForm();
    if (m_next)
        m_next();
}

void PictureCard::exitEarly()
{
    endProgram();
}

} // namespace assemblytest
