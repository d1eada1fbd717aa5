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
    explicit Calculator(const QString &contentFolder = DefaultContent);
    explicit Calculator(form::Dialogs &dialogs, const QString &contentFolder = DefaultContent);
    Calculator(const Calculator &) = delete;
    Calculator &operator=(const Calculator &) = delete;

    void start(const QString &firstWindow);
    form::FormSet &forms() { return m_forms; }
    const form::ProgramContent &content() const { return m_content; }

  private:
    static inline const QString DefaultContent = QStringLiteral(":/drive_calculator");

    form::QtDialogs m_qtDialogs;
    form::Dialogs &m_dialogs;
    form::ProgramContent m_content;
    form::FormSet m_forms;
};

} // namespace drive_calculator
