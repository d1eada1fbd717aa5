/*
 * Builds the demonstration's title window as an instructions title window. Its load centres it on
 * screen before running the base title window's load.
 */
#include "demotitlewindow.h"

#include "centreonscreen.h"

namespace demotest {

DemoTitleWindow::DemoTitleWindow(const form::WindowDefinition &definition,
                                 std::function<void()> openFirstTicket)
    : TitleWindow(definition, Kind::Instructions, std::move(openFirstTicket))
{
}

void DemoTitleWindow::formLoad()
{
    form::centreOnScreen(*this);
    TitleWindow::formLoad();
}

} // namespace demotest
