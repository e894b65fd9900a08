// The recorder's samples per cycle.
#pragma once

#include "plugins/config_editor/cells/grid_entry.h"

#include <array>

namespace zek::cfgedit {

class cGridSampleRate : public cGridEntry {
public:
    using cGridEntry::cGridEntry;

    static constexpr std::array rates{32, 64, 96, 128, 256, 384};
    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;
    std::optional<QStringList> GetChoiceList(voran::CFiler& model, voran::CFiler* context) override;
};

} // namespace zek::cfgedit
