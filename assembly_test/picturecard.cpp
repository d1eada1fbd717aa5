#include "picturecard.h"

#include "centreonscreen.h"
#include "numbertext.h"
#include "programcontrol.h"

#include <QLabel>
#include <QPushButton>

namespace assemblytest {

using namespace ticket;

PictureCard::PictureCard(const WindowDefinition &definition, const RunningTotals &totals,
                         std::function<void()> next)
    : FormWindow(definition), m_totals(totals), m_next(std::move(next))
{
    if (auto *take = control<QPushButton>("Command4"))
        connect(take, &QPushButton::clicked, this, &PictureCard::nextCard);
    connect(control<QPushButton>("Command3"), &QPushButton::clicked, this, &PictureCard::exitEarly);
}

// The card shows itself before it fills in the totals.
void PictureCard::formLoad()
{
    centreOnScreen(*this);
    showWindow();
    showTotals();
}

// The first card has no total labels, so it shows none.
void PictureCard::showTotals()
{
    if (auto *answers = control<QLabel>("Label17")) {
        answers->setText(wholeNumberText(m_totals.totalAnswers));
        answers->adjustSize();
    }
    if (auto *average = control<QLabel>("Label15"))
        average->setText(numberText(m_totals.averagePoints));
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
