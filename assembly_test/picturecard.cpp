#include "picturecard.h"

#include "centreonscreen.h"
#include "numbertext.h"
#include "programcontrol.h"

#include <QLabel>
#include <QPushButton>

namespace assemblytest {

using namespace ticket;

PictureCard::PictureCard(const AssemblyCard &card, const RunningTotals &totals, std::function<void()> next)
    : FormWindow(card.window), m_totals(totals), m_next(std::move(next)),
      m_exitButton(requiredControl<QPushButton>(QStringLiteral("Command3")))
{
    connect(m_exitButton, &QPushButton::clicked, this, &PictureCard::exitEarly);
    if (m_next) {
        m_takeButton = requiredControl<QPushButton>(QStringLiteral("Command4"));
        connect(m_takeButton, &QPushButton::clicked, this, &PictureCard::nextCard);
    }
    if (card.showsTotals()) {
        m_totalAnswers = requiredControl<QLabel>(QStringLiteral("Label17"));
        m_averagePoints = requiredControl<QLabel>(QStringLiteral("Label15"));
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
    if (!m_totalAnswers)
        return;
    m_totalAnswers->setText(wholeNumberText(m_totals.totalAnswers));
    m_totalAnswers->adjustSize();
    m_averagePoints->setText(numberText(m_totals.averagePoints));
}

void PictureCard::nextCard()
{
    hideForm();
    if (m_next)
        m_next();
}

void PictureCard::exitEarly()
{
    endProgram();
}

} // namespace assemblytest
