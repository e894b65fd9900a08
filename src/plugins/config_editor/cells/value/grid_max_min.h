// A number limited to a range, or a text limited in length.
#pragma once

#include "plugins/config_editor/cells/grid_entry.h"

namespace zek::cfgedit {

class cGridMaxMin : public cGridEntry {
public:
    cGridMaxMin(unsigned groupCaption, int columnCaption, QString style, MemberRef member, int controlId,
                unsigned flags, double maximum, double minimum, int valueType)
        : cGridEntry(groupCaption, columnCaption, std::move(style), std::move(member), controlId, flags, valueType),
          m_maximum(maximum), m_minimum(minimum)
    {
    }

    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;
    int Refresh(voran::CFiler& model, QString& text, unsigned& state) override;
    /// For a text, its maximum length.
    int GetMaxLength() const override;

private:
    double m_maximum;
    double m_minimum;
};

} // namespace zek::cfgedit
