#include "toolkit/components/widgets/y_tool_bar.h"

#include "toolkit/components/layouts/y_flow_layout.h"
#include "toolkit/components/widgets/widget_support.h"
#include "toolkit/components/widgets/y_button.h"

namespace zek {

YToolBar::YToolBar() : YContainer("YToolBar")
{
    setStretch(CornerPads);
    setSize(gridSize(1, 5));
    setBackground(colors::lightGray);
    setLayout(std::make_unique<YFlowLayout>());
}

QSize YToolBar::getMinimumSize() const
{
    return gridSize(1, 1);
}

QSize YToolBar::getMaximumSize() const
{
    return gridSize(25, 25);
}

bool YToolBar::onCommand(YEvent& event)
{
    const YPointer self(this);
    if (dynamic_cast<YButton*>(event.source))
        actionEvent(event);
    return !self || YContainer::onCommand(event);
}

} // namespace zek
