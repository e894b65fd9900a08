// Whether a channel group has the frequency function of one of its two places; shown, never stored.
#pragma once

#include "plugins/config_editor/cells/grid_entry.h"

namespace zek::cfgedit {

class cGridbFrequencyPresent : public cGridEntry {
public:
    /// `place` counts from 0.
    cGridbFrequencyPresent(unsigned groupCaption, int columnCaption, QString style, QString key, int controlId,
                           unsigned flags, int place);

    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;

private:
    int m_place;
};

} // namespace zek::cfgedit
