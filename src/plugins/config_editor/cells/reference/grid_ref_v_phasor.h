// The voltage input of an impedance, watts/vars or fault-locator function.
#pragma once

#include "plugins/config_editor/cells/reference/grid_ref_phasor.h"

namespace zek::cfgedit {

class cGridrefVPhasor : public cGridrefPhasor {
public:
    cGridrefVPhasor(unsigned groupCaption, int columnCaption, QString style, MemberRef member, int controlId,
                    unsigned flags)
        : cGridrefPhasor(groupCaption, columnCaption, std::move(style), std::move(member), controlId, flags)
    {
    }

protected:
    voran::TypeFlags maskFor(voran::CFiler& model, const voran::CrefPhasor& reference, bool forList) const override;
};

} // namespace zek::cfgedit
