#include "toolkit/components/widgets/passive_parts.h"

namespace zek {

std::unique_ptr<YLabel> makePassiveLabel(const QString& name, const QString& text, int alignment)
{
    auto label = std::make_unique<YLabel>(name);
    label->setText(text);
    label->setHorizontalAlignment(alignment);
    label->setEnabled(false);
    label->setBorder(false);
    return label;
}

std::unique_ptr<YPanel> makePassivePanel(const QString& name, std::unique_ptr<YLayout> layout)
{
    auto panel = std::make_unique<YPanel>(name);
    panel->setLayout(std::move(layout));
    panel->setEnabled(false);
    panel->setBorder(false);
    return panel;
}

std::unique_ptr<YLabel> makeHeaderLabel(const QString& title)
{
    auto header = makePassiveLabel("header", title);
    header->setBorder(true);
    return header;
}

void setLabelText(YContainer& container, const QString& path, const QString& text)
{
    if (auto* label = container.find<YLabel>(path)) {
        label->setText(text);
        label->invalidate();
    }
}

} // namespace zek
