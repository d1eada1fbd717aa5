#include "dropdownlist.h"

#include <QLineEdit>

namespace form {

DropDownList::DropDownList(const QString &designText, QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setDuplicatesEnabled(true);
    setMaxVisibleItems(15);
    setEditText(designText);
    // An answer wider than the field shows its beginning, as the student reads it, not its end.
    const auto showFromStart = [this] { lineEdit()->setCursorPosition(0); };
    connect(this, &QComboBox::currentIndexChanged, this, showFromStart);
    connect(this, &QComboBox::activated, this, showFromStart);
}

void DropDownList::removeShownEntry()
{
    const QString field = currentText();
    int index = currentIndex();
    if (index < 0 || itemText(index) != field)
        index = findText(field, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        removeItem(index);
    selectFirst();
}

void DropDownList::selectFirst()
{
    if (count() == 0)
        return;
    setCurrentIndex(0);
    // Selecting the entry that is already selected leaves a typed text in the field.
    setEditText(itemText(0));
    lineEdit()->setCursorPosition(0);
}

} // namespace form
