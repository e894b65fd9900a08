#include "toolkit/graph/frames/y_graph_client.h"

#include "toolkit/graph/panels/y_graph_panel.h"

namespace zek {

YGraphClient::YGraphClient()
{
    setMaximumItems(defaultMaximumGraphs);
}

void YGraphClient::create()
{
    YListPanel::create();
    setName("client");
}

bool YGraphClient::canContain(const YComponent& component) const
{
    return dynamic_cast<const YGraphPanel*>(&component) && getComponentCount() < getMaximumItems();
}

YVector<YGraphPanel> YGraphClient::getGraphList() const
{
    return getComponentsOf<YGraphPanel>();
}

} // namespace zek
