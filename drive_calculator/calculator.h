#pragma once

#include "dialogs.h"
#include "formset.h"
#include "programcontent.h"

namespace drive_calculator {

// The drive design calculator: the backdrop Form0 opens the intro window Form1, whose button leads to the
// graph window Form58.
class Calculator {
  public:
    // Asks and tells the student through the window system's dialogs.
    Calculator();
    explicit Calculator(ticket::Dialogs &dialogs);
    Calculator(const Calculator &) = delete;
    Calculator &operator=(const Calculator &) = delete;

    void start(const QString &firstWindow);
    ticket::FormSet &forms() { return m_forms; }

  private:
    ticket::QtDialogs m_qtDialogs;
    ticket::Dialogs &m_dialogs;
    ticket::ProgramContent m_content;
    ticket::FormSet m_forms;
};

} // namespace drive_calculator
