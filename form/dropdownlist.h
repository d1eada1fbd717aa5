#pragma once

#include <QComboBox>

namespace form {

// A drop-down list with an editable field. The field shows exactly what the student chose or typed: Enter
// inserts nothing and nothing completes a typed text.
class DropDownList : public QComboBox {
    Q_OBJECT
  public:
    DropDownList(const QString &designText, QWidget *parent);

    // Removes the entry that the field shows: the selected entry when its text is the field's, else the first
    // entry with the field's text, else none; then entry 0 is selected and shown in the field.
    void removeShownEntry();
    void selectFirst();
};

} // namespace form
