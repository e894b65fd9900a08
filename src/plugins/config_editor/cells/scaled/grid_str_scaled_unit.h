// The unit beside a scaled value, in the units that the view has chosen.
#pragma once

#include "plugins/config_editor/cells/grid_entry.h"

namespace zek::cfgedit {

class cGridstrScaledUnit : public cGridEntry {
public:
    cGridstrScaledUnit(unsigned groupCaption, int columnCaption, QString style, MemberRef member, int controlId,
                       unsigned flags, int unitKind = scaleUnit)
        : cGridEntry(groupCaption, columnCaption, std::move(style), std::move(member), controlId, flags),
          m_unitKind(unitKind)
    {
    }

    /// Which unit is shown.
    enum UnitKind : int { scaleUnit = 0, wattsUnit = 1, varsUnit = 2 };
    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;
    int Refresh(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned ConvertUnits(voran::CFiler& model, const voran::cScale& scale, QString& text, int mode) override;
    void SetUnitsMode(int mode) override { m_unitsMode = mode; }

private:
    QString unitOf(voran::CFiler& model, int mode) const;
    int m_unitKind;
    int m_unitsMode = SecondaryUnits;
};

} // namespace zek::cfgedit
