#include "toolkit/components/widgets/y_list_panel.h"

#include "toolkit/components/layouts/y_form_layout.h"
#include "toolkit/components/widgets/widget_support.h"

namespace zek {

namespace {

constexpr int Schema = 1;
constexpr int MostItems = 64;

} // namespace

void YListPanel::create()
{
    setName("list");
    setBorder(false);
    setEnabled(false);
    setLayout(std::make_unique<YFormLayout>());
}

void YListPanel::setMaximumItems(int count)
{
    if (count >= 1 && count <= MostItems)
        m_maximumItems = count;
}

QSize YListPanel::getMinimumSize() const
{
    return getLayout()->minimumLayoutSize(*this);
}

QSize YListPanel::getPreferredSize() const
{
    return getLayout()->minimumLayoutSize(*this);
}

QSize YListPanel::getMaximumSize() const
{
    return gridSize(48, 96);
}

std::unique_ptr<YGraphics> YListPanel::getGraphics(QWidget* window) const
{
    return clippedTo(YPanel::getGraphics(window), getExtents());
}

std::unique_ptr<YGraphics> YListPanel::getGraphics(int view) const
{
    return clippedTo(YPanel::getGraphics(view), getExtents());
}

void YListPanel::componentAdded(YComponent* /*component*/)
{
    actionEvent("component_added");
}

void YListPanel::componentRemoved(YComponent* /*component*/)
{
    actionEvent("component_removed");
}

void YListPanel::copy(const YObject& other)
{
    YPanel::copy(other);
    if (const auto* list = dynamic_cast<const YListPanel*>(&other))
        m_maximumItems = list->m_maximumItems;
}

void YListPanel::Serialize(Archive& archive)
{
    YPanel::Serialize(archive);
    if (archive.ioSchema(Schema) >= Schema)
        setMaximumItems(ioValue(archive, m_maximumItems));
}

} // namespace zek
