// Which of the recorder's meter groups get a page, and of which kind.
#pragma once

#include "plugins/meters/page_layout.h"

namespace zek::meters {

struct PlannedTab {
    int groupIndex = 0;
    PageKind kind = PageKind::Generic;
    /// The last group, named "PMU" in any case, is shown with the phasor names.
    bool pmu = false;
};

struct TabPlan {
    std::vector<PlannedTab> tabs;
    /// The groups whose type no page shows.
    std::vector<int> unknownTypes;
    /// The tab to bring to the front after a first build: the first generic one, else the first.
    int activeTab = 0;
};

/// Groups whose keys are all -1 get no page. After new settings only the generic pages are made again.
TabPlan planTabs(const std::vector<sMeterGroupDef>& groups, bool rebuild);

} // namespace zek::meters
