#pragma once

class QLabel;
class QPushButton;

namespace ticket {

class AnswerList;
class FormWindow;

// The controls through which a window takes answers, as ticket windows and the assembly test's question cards
// both have them.
struct AnswerControls {
    explicit AnswerControls(const FormWindow &window);

    AnswerList *list;          // Combo1
    QPushButton *answerButton; // Command1
    QPushButton *nextButton;   // Command2
    QPushButton *exitButton;   // Command3
    QLabel *answers;           // Label8: the answers given in this window
    QLabel *score;             // Label9: the score of the last one
};

} // namespace ticket
