// A row of buttons that passes their actions on as its own.
#pragma once

#include "toolkit/components/core/y_container.h"

namespace zek {

class YToolBar : public YContainer {
    Y_OBJECT(YToolBar, YContainer)

public:
    YToolBar();

    QSize getMinimumSize() const override;
    QSize getMaximumSize() const override;
    bool onCommand(YEvent& event) override;
};

} // namespace zek
