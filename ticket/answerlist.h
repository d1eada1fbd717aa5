#pragma once

#include <QComboBox>

namespace ticket {

// The ticket's drop-down list of offered answers with an editable field. The field shows exactly what the
// student chose or typed: Enter inserts nothing and nothing completes a typed text.
class AnswerList : public QComboBox {
    Q_OBJECT
  public:
    AnswerList(const QString &designText, QWidget *parent);

    // Removes the answer just given: the selected entry when its text is the field's, else the first entry
    // with the field's text, else none; then entry 0 is selected and shown in the field.
    void removeAnswered();
    void selectFirst();
};

} // namespace ticket
