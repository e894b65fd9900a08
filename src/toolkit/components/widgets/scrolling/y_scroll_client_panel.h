// The panel that stacks the contents of a scroll pane and is just as large as they need.
#pragma once

#include "toolkit/components/widgets/y_panel.h"

namespace zek {

class YScrollClientPanel : public YPanel {
    Y_OBJECT(YScrollClientPanel, YPanel)

public:
    void create() override;

    QSize getMinimumSize() const override;
    QSize getPreferredSize() const override;
    QSize getMaximumSize() const override;
};

} // namespace zek
