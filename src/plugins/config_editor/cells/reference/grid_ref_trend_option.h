// A trend slot's meter followed by its option in brackets.
#pragma once

#include "plugins/config_editor/cells/reference/grid_ref_trend.h"

namespace zek::cfgedit {

class cGridrefTrendOption : public cGridrefTrend {
public:
    cGridrefTrendOption(unsigned groupCaption, int columnCaption, QString style, MemberRef member, int controlId,
                        unsigned flags)
        : cGridrefTrend(groupCaption, columnCaption, std::move(style), std::move(member), controlId, flags)
    {
    }

    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
};

} // namespace zek::cfgedit
