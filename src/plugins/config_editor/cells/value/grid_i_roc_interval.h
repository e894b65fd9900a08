// A rate-of-change interval, held in half cycles and shown in cycles.
#pragma once

#include "plugins/config_editor/cells/grid_entry.h"

namespace zek::cfgedit {

class cGridiROCInterval : public cGridEntry {
public:
    using cGridEntry::cGridEntry;

    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;
    std::optional<QStringList> GetChoiceList(voran::CFiler& model, voran::CFiler* context) override;
};

} // namespace zek::cfgedit
