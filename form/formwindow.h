#pragma once

#include "formcontrols.h"
#include "windowdefinition.h"

#include <QList>
#include <QWidget>

class QPushButton;

namespace form {

// A top-level window built from its definition. It is made on its first showing, which runs its load handler
// before it becomes visible. Moving on hides it; the window and all it holds live until the program ends,
// though a hidden window gives back its surface to the window system.
class FormWindow : public QWidget {
    Q_OBJECT
  public:
    // A window whose handlers use none of its controls.
    explicit FormWindow(const WindowDefinition &definition);

    // Shows the window, running formLoad() inside the first showing.
    void showForm();
    const WindowDefinition &definition() const { return m_definition; }
    // Hides the window and then gives back its surface: most windows are never shown again, and a window that
    // is gets a new one.
    void hideForm();

    // The first enabled, visible control of the tab order; it takes the focus when the window opens.
    QWidget *firstFocus() const;

  signals:
    void activated();

  protected:
    // Builds the window into `controls`, from which the derived window's constructor binds what its handlers
    // use: `Window(..., FormControls &&controls = controlsToBind()) : FormWindow(definition, controls)`.
    FormWindow(const WindowDefinition &definition, FormControls &controls);
    static FormControls controlsToBind() { return {}; }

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
    void build(FormControls &controls);
    void pressIfUsable(QPushButton *button);
    void placeOnFirstShowing();

    WindowDefinition m_definition;
    QList<QWidget *> m_tabOrder;
    QPushButton *m_defaultButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    bool m_awaitsFrame = false; // centred before the window manager framed it
    bool m_loaded = false;
    bool m_placed = false;
};

} // namespace form
