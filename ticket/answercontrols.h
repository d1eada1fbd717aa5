#pragma once

class QLabel;
class QPushButton;

namespace form {
class DropDownList;
class FormControls;
} // namespace form

namespace ticket {

// The controls through which a window takes answers, as ticket windows and the assembly test's question cards
// both have them.
struct AnswerControls {
    explicit AnswerControls(const form::FormControls &controls);

    form::DropDownList *list;  // Combo1
    QPushButton *answerButton; // Command1
    QPushButton *nextButton;   // Command2
    QPushButton *exitButton;   // Command3
    QLabel *answers;           // Label8: the answers given in this window
    QLabel *score;             // Label9: the score of the last one
};

} // namespace ticket
