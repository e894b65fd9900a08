// How a trend slot condenses its meter, among the options no other slot uses for it.
#pragma once

#include "config_model/fields/trend_option.h"
#include "plugins/config_editor/cells/grid_entry.h"

namespace zek::cfgedit {

class cGrideTrendOption : public cGridEntry {
public:
    using cGridEntry::cGridEntry;

    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;
    std::optional<QStringList> GetChoiceList(voran::CFiler& model, voran::CFiler* context) override;
    int Refresh(voran::CFiler& model, QString& text, unsigned& state) override;

private:
    /// The options still free for the slot's meter.
    static unsigned freeOptions(voran::CFiler& model, const voran::ceTrendOption& slot);
    voran::ceTrendOption* slotIn(voran::CFiler& model) const;
};

} // namespace zek::cfgedit
