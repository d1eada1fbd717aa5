#pragma once

#include "formwindow.h"
#include "runningtotals.h"

#include <functional>

namespace assemblytest {

// A card that shows a drawing of the unit and, from card 3 on, the totals of the answers so far. It only
// reads the totals; its take-card button leads on, and the last card has none.
class PictureCard : public ticket::FormWindow {
    Q_OBJECT
  public:
    PictureCard(const ticket::WindowDefinition &definition, const ticket::RunningTotals &totals,
                std::function<void()> next);

    void nextCard();
    void exitEarly();

  protected:
    void formLoad() override;

  private:
    void showTotals();

    const ticket::RunningTotals &m_totals;
    std::function<void()> m_next;
};

} // namespace assemblytest
