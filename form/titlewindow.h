#pragma once

#include "formset.h"
#include "formwindow.h"

#include <functional>

class QPushButton;

namespace form {

// A program's title window. The instructions kind waits for its start button; the backdrop kind fills the
// screen, shows itself and then the program's next window as it loads, and stays behind the others.
class TitleWindow : public FormWindow {
    Q_OBJECT
  public:
    enum class Kind { Instructions, Backdrop };

    TitleWindow(const WindowDefinition &definition, Kind kind, std::function<void()> openNext,
                FormControls &&controls = controlsToBind());

    void startTest();

  protected:
    void formLoad() override;

  private:
    Kind m_kind;
    std::function<void()> m_openNext;
    QPushButton *m_startButton = nullptr; // Command1, of the instructions kind only
};

// Adds a title window that opens the next window: by its start button, or as it loads, a backdrop. It belongs
// to the window named owner, if any.
void addTitleWindow(FormSet &forms, const WindowDefinition &definition, TitleWindow::Kind kind,
                    const Opening &next, const QString &owner = {});

} // namespace form
