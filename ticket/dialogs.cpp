#include "dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace ticket {

namespace {

// The window system's dialogs speak the language of its translations, which the suite does not carry.
const QString OkText = QStringLiteral("ОК");
const QString CancelText = QStringLiteral("Отмена");

} // namespace

// Owned by the active window, so that the dialog opens in front of it and blocks the program's windows.
std::optional<QString> QtDialogs::inputBox(const QString &prompt)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setLabelText(prompt);
    dialog.setOkButtonText(OkText);
    dialog.setCancelButtonText(CancelText);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void QtDialogs::messageBox(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(OkText);
    box.exec();
}

} // namespace ticket
