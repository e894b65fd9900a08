// A chatter recovery time, held as a count of chatter windows and shown in seconds.
#pragma once

#include "plugins/config_editor/cells/grid_entry.h"

namespace zek::cfgedit {

class cGridInterval : public cGridEntry {
public:
    cGridInterval(unsigned groupCaption, int columnCaption, QString style, MemberRef member, int controlId,
                  unsigned flags, MemberRef window, float windowSeconds, int maximum, int minimum)
        : cGridEntry(groupCaption, columnCaption, std::move(style), std::move(member), controlId, flags),
          m_window(std::move(window)), m_windowSeconds(windowSeconds), m_maximum(maximum), m_minimum(minimum)
    {
    }

    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;
    int Refresh(voran::CFiler& model, QString& text, unsigned& state) override;

private:
    /// Seconds a count: the limits object's own chatter window, else the length given at construction.
    float windowOf(voran::CFiler& model) const;
    MemberRef m_window;
    float m_windowSeconds;
    int m_maximum;
    int m_minimum;
};

} // namespace zek::cfgedit
