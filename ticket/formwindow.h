#pragma once

#include "windowdefinition.h"

#include <QWidget>

class QPushButton;

namespace ticket {

// A top-level window built from its definition. It is created on its first showing, which runs its load
// handler before it becomes visible; moving on hides it and nothing destroys it while the program runs.
class FormWindow : public QWidget {
    Q_OBJECT
  public:
    explicit FormWindow(const WindowDefinition &definition);

    // Shows the window, running formLoad() inside the first showing.
    void showForm();
    bool isLoaded() const { return m_loaded; }
    const WindowDefinition &definition() const { return m_definition; }
    // Hides the window and then gives back its surface to the window system: most windows are never shown
    // again, and a window that is gets a new one.
    void hideForm();
    // Keeps the window in front of its owner, so that a click on the owner cannot bury it.
    void setOwner(QWidget *owner);

    template <typename T> T *control(const QString &name) const
    {
        return findChild<T *>(name, Qt::FindChildrenRecursively);
    }
    // A control that handlers need: its absence is a ContentError naming the window and the control.
    template <typename T> T *requiredControl(const QString &name) const
    {
        if (T *found = control<T>(name))
            return found;
        throwMissingControl(name);
    }
    // The first enabled, visible control of the tab order; it takes the focus when the window opens.
    QWidget *firstFocus() const;

  signals:
    void activated();

  protected:
    virtual void formLoad() {}
    // Runs after the handler that activated the window has returned.
    virtual void formActivate() {}
    // Shows the window itself, for loads that show their own window.
    void showWindow();

    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Enter presses the default button and Esc the cancel button, wherever the focus is in the window,
    // unless the focused control takes the key itself (a focused button is pressed by Enter as by Space).
    void keyPressEvent(QKeyEvent *event) override;

  private:
    [[noreturn]] void throwMissingControl(const QString &name) const;
    void pressIfUsable(QPushButton *button);
    void placeOnFirstShowing();

    WindowDefinition m_definition;
    QPushButton *m_defaultButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    bool m_awaitsFrame = false; // centred before the window manager framed it
    QList<QWidget *> m_tabOrder;
    bool m_loaded = false;
    bool m_placed = false;
};

} // namespace ticket
