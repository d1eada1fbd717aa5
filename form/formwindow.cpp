#include "formwindow.h"

#include "centreonscreen.h"
#include "contenterror.h"
#include "formbuilder.h"
#include "programcontrol.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace form {

FormWindow::FormWindow(const WindowDefinition &definition) : m_definition(definition)
{
    FormControls unused;
    build(unused);
}

FormWindow::FormWindow(const WindowDefinition &definition, FormControls &controls) : m_definition(definition)
{
    build(controls);
}

void FormWindow::build(FormControls &controls)
{
    BuiltForm built = buildForm(*this, m_definition);
    controls.m_controls = std::move(built.controls);
    controls.m_window =
        m_definition.source.isEmpty()
            ? QStringLiteral("window %1").arg(named(m_definition.name))
            : QStringLiteral("%1: window %2").arg(m_definition.source, named(m_definition.name));
    m_tabOrder = std::move(built.tabOrder);
    m_defaultButton = built.defaultButton;
    m_cancelButton = built.cancelButton;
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
        centreOnScreen(*this);
        m_awaitsFrame = true;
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
    // A maximized window keeps its designed client area as its normal size, should it be restored.
    if (m_definition.maximized)
        showMaximized();
    else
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

// The first framed window of a run learns the window manager's frame only once it is shown; centred on a
// guess, it is centred again at once, and every later window is placed right from the start.
void FormWindow::placeOnFirstShowing()
{
    if (!m_awaitsFrame)
        return;
    const std::optional<bool> differs = learnFrame(*this);
    if (!differs)
        return;
    m_awaitsFrame = false;
    if (*differs && !m_definition.maximized)
        centreOnScreen(*this);
}

void FormWindow::pressIfUsable(QPushButton *button)
{
    if (button && button->isEnabled() && button->isVisible())
        button->click();
}

void FormWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pressIfUsable(m_defaultButton);
        break;
    case Qt::Key_Escape:
        pressIfUsable(m_cancelButton);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool FormWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        // The frame comes with one of these, whichever the window manager sends last.
        if (m_awaitsFrame)
            QTimer::singleShot(0, this, &FormWindow::placeOnFirstShowing);
        break;
    default:
        break;
    }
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

} // namespace form
