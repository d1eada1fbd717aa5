#include "demotitlewindow.h"

#include "centreonscreen.h"

namespace demotest {

DemoTitleWindow::DemoTitleWindow(const ticket::WindowDefinition &definition,
                                 std::function<void()> openFirstTicket)
    : TitleWindow(definition, Kind::Instructions, std::move(openFirstTicket))
{
}

void DemoTitleWindow::formLoad()
{
    ticket::centreOnScreen(*this);
    TitleWindow::formLoad();
}

} // namespace demotest
