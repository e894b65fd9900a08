// The log flag of an action block, forced on while other actions need it.
#pragma once

#include "plugins/config_editor/cells/grid_entry.h"

namespace zek::cfgedit {

class cGridboolABLog : public cGridEntry {
public:
    using cGridEntry::cGridEntry;

    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;
    int Refresh(voran::CFiler& model, QString& text, unsigned& state) override;
};

} // namespace zek::cfgedit
