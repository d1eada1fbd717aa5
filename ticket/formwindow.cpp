#include "formwindow.h"

#include "formbuilder.h"
#include "programcontrol.h"

#include <QCloseEvent>
#include <QScreen>
#include <QTimer>

namespace ticket {

FormWindow::FormWindow(const WindowDefinition &definition) : m_definition(definition)
{
    m_tabOrder = buildForm(*this, definition);
}

// An owned window stays a window of its own, transient for its owner.
void FormWindow::setOwner(QWidget *owner)
{
    setParent(owner, windowFlags());
}

QWidget *FormWindow::firstFocus() const
{
    for (QWidget *control : m_tabOrder) {
        if (control->isEnabled() && !control->isHidden())
            return control;
    }
    return nullptr;
}

void FormWindow::showForm()
{
    if (!m_placed) {
        // The definitions ask every window to open centred on the screen; a load may place it again.
        m_placed = true;
        const QRect screen = this->screen()->availableGeometry();
        move(screen.center() - rect().center());
    }
    if (!m_loaded) {
        m_loaded = true;
        formLoad();
        if (QWidget *focus = firstFocus())
            focus->setFocus();
    }
    // A load that showed its own window has shown it already; showing it again would activate it again.
    if (!isVisible())
        showWindow();
}

void FormWindow::showWindow()
{
    if (m_definition.maximized) {
        // Without a window manager nothing would maximize it.
        setGeometry(screen()->availableGeometry());
        showMaximized();
    } else
        show();
    // Not every window manager activates a window that a program shows.
    activateWindow();
}

void FormWindow::hideForm()
{
    hide();
    // Later, not now: the event being handled may have come through the very surface given back.
    QTimer::singleShot(0, this, [this] {
        if (isHidden())
            destroy();
    });
}

bool FormWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        QTimer::singleShot(0, this, [this] {
            formActivate();
            emit activated();
        });
    }
    return QWidget::event(event);
}

// The close box ends the program, as the exit button would: no window may leave the student stuck.
void FormWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    endProgram();
}

} // namespace ticket
