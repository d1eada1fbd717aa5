#pragma once

#include "answercontrols.h"
#include "assemblycard.h"
#include "formwindow.h"
#include "runningtotals.h"
#include "totalslabels.h"

#include <functional>
#include <optional>

namespace assemblytest {

inline constexpr int AcceptedPartPoints = 5;
inline constexpr int TriesPerCard = 5;

// A card that asks for the part fitted next: five points for the accepted part, at most five tries, every
// try counted in the program's totals. The accepted part opens the way on and closes the way out.
class QuestionCard : public form::FormWindow {
    Q_OBJECT
  public:
    enum class State { Asking, Accepted, Exhausted };

    QuestionCard(const AssemblyCard &card, ticket::RunningTotals &totals, std::function<void()> next,
                 form::FormControls &&controls = controlsToBind());

    State state() const { return m_state; }
    std::optional<int> cardTries() const { return m_cardTries; }

    void confirmAnswer();
    void nextCard();
    void exitEarly();

  protected:
    void formLoad() override;

  private:
    void enterState(State state);

    QStringList m_offered;
    QString m_accepted;
    ticket::RunningTotals &m_totals;
    std::function<void()> m_next;
    State m_state = State::Asking;
    std::optional<int> m_cardTries;
    ticket::AnswerControls m_answer;
    ticket::TotalsLabels m_totalsLabels;
};

} // namespace assemblytest
