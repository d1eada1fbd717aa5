#include "answercontrols.h"

#include "answerlist.h"
#include "formwindow.h"

#include <QLabel>
#include <QPushButton>

namespace ticket {

AnswerControls::AnswerControls(const FormWindow &window)
    : list(window.requiredControl<AnswerList>(QStringLiteral("Combo1"))),
      answerButton(window.requiredControl<QPushButton>(QStringLiteral("Command1"))),
      nextButton(window.requiredControl<QPushButton>(QStringLiteral("Command2"))),
      exitButton(window.requiredControl<QPushButton>(QStringLiteral("Command3"))),
      answers(window.requiredControl<QLabel>(QStringLiteral("Label8"))),
      score(window.requiredControl<QLabel>(QStringLiteral("Label9")))
{
}

} // namespace ticket
