// A trend slot's meter followed by its option in brackets.
#pragma once

#include "plugins/config_editor/cells/reference/grid_ref_trend.h"

namespace zek::cfgedit {

class cGridrefTrendOption : public cGridrefTrend {
public:
    using cGridrefTrend::cGridrefTrend;

    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
};

} // namespace zek::cfgedit
