#pragma once

#include "assemblycard.h"
#include "formwindow.h"
#include "runningtotals.h"

#include <functional>

class QLabel;
class QPushButton;

namespace assemblytest {

// A card that shows a drawing of the unit and, on every picture card after the first, the totals of the
// answers so far. It only reads the totals; its take-card button leads on, and the last card has none.
class PictureCard : public form::FormWindow {
    Q_OBJECT
  public:
    PictureCard(const AssemblyCard &card, const ticket::RunningTotals &totals, std::function<void()> next,
                form::FormControls &&controls = controlsToBind());

    void nextCard();
    void exitEarly();

  protected:
    void formLoad() override;

  private:
    void showTotals();

    const ticket::RunningTotals &m_totals;
    std::function<void()> m_next;
    QPushButton *m_exitButton;           // Command3
    QPushButton *m_takeButton = nullptr; // Command4, on every card that leads on
    QLabel *m_totalAnswers = nullptr;    // Label17, on the cards that show the totals
    QLabel *m_averagePoints = nullptr;   // Label15
};

} // namespace assemblytest
