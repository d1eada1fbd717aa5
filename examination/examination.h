#pragma once

#include "examstate.h"
#include "formset.h"
#include "programcontent.h"
#include "randomsource.h"
#include "runningtotals.h"
#include "ticketcontent.h"

#include <memory>

namespace examination {

// The examination: the backdrop Form57 opens the menu Form0, which draws three tickets of Form1 to Form53;
// five points for each accepted answer.
class Examination {
  public:
    explicit Examination(std::unique_ptr<RandomSource> random = std::make_unique<EngineRandomSource>());

    void start(const QString &firstWindow);
    ticket::FormSet &forms() { return m_forms; }
    const ticket::RunningTotals &totals() const { return m_totals; }
    const ExamState &state() const { return m_state; }
    const QList<ticket::Ticket> &tickets();

  private:
    void addTickets();
    void addTicket(const ticket::WindowDefinition &reference, ticket::Ticket content);

    ticket::ProgramContent m_content;
    std::unique_ptr<RandomSource> m_random;
    ticket::FormSet m_forms;
    ticket::RunningTotals m_totals;
    ExamState m_state;
    QList<ticket::Ticket> m_tickets;
};

// The examination's ticket files, in its content folder.
QStringList ticketFiles();

} // namespace examination
