// How many functions of one class an element has.
#pragma once

#include "config_model/rules/class_table.h"
#include "plugins/config_editor/cells/grid_entry.h"

namespace zek::cfgedit {

class cGridlistPhasor : public cGridEntry {
public:
    cGridlistPhasor(unsigned groupCaption, int columnCaption, QString style, MemberRef member, int controlId,
                    unsigned flags, voran::eVoranCfgClass listClass)
        : cGridEntry(groupCaption, columnCaption, std::move(style), std::move(member), controlId, flags),
          m_class(listClass)
    {
    }

    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;

private:
    voran::eVoranCfgClass m_class;
};

} // namespace zek::cfgedit
