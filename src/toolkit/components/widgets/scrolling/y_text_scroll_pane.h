// A scroll pane whose view is a text area.
#pragma once

#include "toolkit/components/widgets/scrolling/y_scroll_pane.h"

namespace zek {

class YTextScrollPane : public YScrollPane {
    Y_OBJECT(YTextScrollPane, YScrollPane)

public:
    void create() override;
    bool canContain(const YComponent& component) const override;
};

} // namespace zek
