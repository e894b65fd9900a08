// The container in which a frame stacks its graphs.
#pragma once

#include "toolkit/components/widgets/y_list_panel.h"

namespace zek {

class YGraphPanel;

class YGraphClient : public YListPanel {
    Y_OBJECT(YGraphClient, YListPanel)

public:
    static constexpr int defaultMaximumGraphs = 12;

    YGraphClient();

    void create() override;
    /// Graphs only, up to the maximum count of items.
    bool canContain(const YComponent& component) const override;

    /// Top first.
    YVector<YGraphPanel> getGraphList() const;
};

} // namespace zek
