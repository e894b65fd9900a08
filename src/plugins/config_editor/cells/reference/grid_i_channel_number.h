// The slot of a function in its channel group's table, by user channel number.
#pragma once

#include "plugins/config_editor/cells/grid_entry.h"

#include <utility>

namespace zek::cfgedit {

class cGridiChannelNumber : public cGridEntry {
public:
    using cGridEntry::cGridEntry;

    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;
    std::optional<QStringList> GetChoiceList(voran::CFiler& model, voran::CFiler* context) override;

private:
    /// The span a summation of the first channel group may take, between its inputs and what it feeds.
    static std::pair<int, int> summationSlots(const voran::CPhasor& function, bool& related);
};

} // namespace zek::cfgedit
