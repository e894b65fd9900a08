#include "toolkit/components/widgets/scrolling/y_text_scroll_pane.h"

#include "toolkit/components/widgets/y_text_area.h"

namespace zek {

void YTextScrollPane::create()
{
    YScrollPane::create();
    setName("YTextScrollPane");

    auto area = std::make_unique<YTextArea>("YTextArea");
    area->setName("textarea");
    area->setBorderStyle(YTextArea::Glass);
    setExtents(area->getExtents());
    setViewportView(std::move(area));
}

bool YTextScrollPane::canContain(const YComponent& component) const
{
    return dynamic_cast<const YTextArea*>(&component) != nullptr;
}

} // namespace zek
