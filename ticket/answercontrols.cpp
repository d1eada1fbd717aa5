/*
 * Binds the six controls a window takes answers through by their design names. Each is looked up
 * once from the form's controls, so handlers reach them through these fields and never by name.
 */
#include "answercontrols.h"

#include "dropdownlist.h"
#include "formcontrols.h"

#include <QLabel>
#include <QPushButton>

namespace ticket {

// Every lookup goes through required, once, when the window is made.
AnswerControls::AnswerControls(const form::FormControls &controls)
    : list(controls.required<form::DropDownList>(QStringLiteral("Combo1"))),
      answerButton(controls.required<QPushButton>(QStringLiteral("Command1"))),
      nextButton(controls.required<QPushButton>(QStringLiteral("Command2"))),
      exitButton(controls.required<QPushButton>(QStringLiteral("Command3"))),
      answers(controls.required<QLabel>(QStringLiteral("Label8"))),
      score(controls.required<QLabel>(QStringLiteral("Label9")))
{
}

} // namespace ticket
