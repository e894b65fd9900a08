// A summation input's factor, re-expressed against the scale of that input.
#pragma once

#include "plugins/config_editor/cells/grid_entry.h"

namespace zek::cfgedit {

class cGridfScaledMultiplier : public cGridEntry {
public:
    cGridfScaledMultiplier(unsigned groupCaption, int columnCaption, QString style, MemberRef member, int controlId,
                           unsigned flags, MemberRef input)
        : cGridEntry(groupCaption, columnCaption, std::move(style), std::move(member), controlId, flags),
          m_input(std::move(input))
    {
    }

    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;
    unsigned ConvertUnits(voran::CFiler& model, const voran::cScale& scale, QString& text, int mode) override;

private:
    MemberRef m_input;
};

} // namespace zek::cfgedit
