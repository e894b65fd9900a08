// The description of a function, cut to twelve characters with a message.
#pragma once

#include "plugins/config_editor/cells/grid_entry.h"

namespace zek::cfgedit {

class cGridstrDescription : public cGridEntry {
public:
    using cGridEntry::cGridEntry;

    static constexpr int maxLength = 12;
    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;
    int GetMaxLength() const override { return maxLength; }
};

} // namespace zek::cfgedit
