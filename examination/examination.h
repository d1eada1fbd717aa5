#pragma once

#include "examstate.h"
#include "randomsource.h"
#include "ticketprogram.h"

#include <memory>

namespace examination {

// What the examination's windows refer to besides the running totals: a base of the program's, made before
// its windows and destroyed after them.
struct ExamValues {
    std::unique_ptr<RandomSource> m_random;
    ExamState m_state;
};

// The examination: the backdrop Form57 opens the menu Form0, which draws three tickets of Form1 to Form53;
// five points for each accepted answer.
class Examination : private ExamValues, public ticket::TicketProgram {
  public:
    explicit Examination(const QString &contentFolder = DefaultContent,
                         std::unique_ptr<RandomSource> random = std::make_unique<EngineRandomSource>());
    explicit Examination(std::unique_ptr<RandomSource> random);

    const ExamState &state() const { return m_state; }

  private:
    static inline const QString DefaultContent = QStringLiteral(":/examination");
};

} // namespace examination
