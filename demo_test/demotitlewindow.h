#pragma once

#include "titlewindow.h"

namespace demotest {

// The demonstration's title window: the control test's kind, whose load also centres it before it enables
// the start button.
class DemoTitleWindow : public form::TitleWindow {
    Q_OBJECT
  public:
    DemoTitleWindow(const form::WindowDefinition &definition, std::function<void()> openFirstTicket);

  protected:
    void formLoad() override;
};

} // namespace demotest
