#include "dialogs.h"

#include "programcontrol.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace form {

namespace {

// The window system's dialogs speak the language of its translations, which the suite does not carry.
const QString OkText = QStringLiteral("ОК");
const QString CancelText = QStringLiteral("Отмена");

// Notes a close event: a message box gets one only from its close box.
class CloseWatch : public QObject {
  public:
    bool seen = false;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            seen = true;
        return QObject::eventFilter(watched, event);
    }
};

// Neither dialog has a title of its own; left empty, each would fall back on a different one, so both carry
// the program's name.
void giveProgramTitle(QWidget &dialog)
{
    dialog.setWindowTitle(QGuiApplication::applicationDisplayName());
}

} // namespace

// Owned by the active window, so that the dialog opens in front of it and blocks the program's windows.
std::optional<QString> QtDialogs::inputBox(const QString &prompt)
{
    QInputDialog dialog(QApplication::activeWindow());
    giveProgramTitle(dialog);
    dialog.setLabelText(prompt);
    dialog.setOkButtonText(OkText);
    dialog.setCancelButtonText(CancelText);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

// OK, Enter and Esc confirm the text and hide the box; only its close box closes it.
bool QtDialogs::messageBox(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, QApplication::activeWindow());
    giveProgramTitle(box);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(OkText);
    CloseWatch closed;
    box.installEventFilter(&closed);
    box.exec();
    if (!closed.seen)
        return true;
    endProgram();
    return false;
}

} // namespace form
