// A level held in secondary units and shown in the units that the view has chosen.
#pragma once

#include "plugins/config_editor/cells/grid_entry.h"

#include <QString>

namespace zek::cfgedit {

class cGridfScaledFloat : public cGridEntry {
public:
    cGridfScaledFloat(unsigned groupCaption, int columnCaption, QString style, MemberRef member, int controlId,
                      unsigned flags)
        : cGridEntry(groupCaption, columnCaption, std::move(style), std::move(member), controlId, flags),
          m_unitsMode(flags & StartsPrimary ? PrimaryUnits : SecondaryUnits)
    {
    }

    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;
    int Refresh(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned ConvertUnits(voran::CFiler& model, const voran::cScale& scale, QString& text, int mode) override;
    void SetUnitsMode(int mode) override { m_unitsMode = mode; }
    int unitsMode() const { return m_unitsMode; }

protected:
    /// What the member keeps of a typed number.
    virtual float storedValue(float typed) const { return typed; }
    /// The text re-expressed in the other units.
    virtual QString convertedText(const voran::cScale& scale, const QString& text, bool toPrimary) const;

    int m_unitsMode;
};

} // namespace zek::cfgedit
