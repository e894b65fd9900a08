// A delay held in seconds, shown in whole steps of the system frequency.
#pragma once

#include "config_model/fields/seconds_delay.h"
#include "plugins/config_editor/cells/grid_entry.h"

namespace zek::cfgedit {

class cGridfDelay : public cGridEntry {
public:
    cGridfDelay(unsigned groupCaption, int columnCaption, QString style, MemberRef member, int controlId,
                unsigned flags, int multiplier, int systemFrequency, float maximum, float minimum)
        : cGridEntry(groupCaption, columnCaption, std::move(style), std::move(member), controlId, flags),
          m_frequency(systemFrequency), m_multiplier(multiplier), m_maximum(maximum), m_minimum(minimum)
    {
    }

    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;
    int Refresh(voran::CFiler& model, QString& text, unsigned& state) override;
    void SetSystemFrequency(int hertz) override { m_frequency = hertz; }
    int systemFrequency() const { return m_frequency; }

private:
    /// The seconds rounded to whole steps of the delay at the present frequency.
    float quantised(const voran::cfSecondsDelay& delay, float seconds) const;
    QString shown(float seconds) const;
    int m_frequency;
    int m_multiplier;
    float m_maximum;
    float m_minimum;
};

} // namespace zek::cfgedit
