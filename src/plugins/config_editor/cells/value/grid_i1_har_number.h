// The harmonic that a single-harmonic detector watches.
#pragma once

#include "plugins/config_editor/cells/grid_entry.h"

namespace zek::cfgedit {

class cGridi1HarNumber : public cGridEntry {
public:
    using cGridEntry::cGridEntry;

    static constexpr int defaultHarmonic = 3;
    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;
    std::optional<QStringList> GetChoiceList(voran::CFiler& model, voran::CFiler* context) override;
    int Refresh(voran::CFiler& model, QString& text, unsigned& state) override;

private:
    static int highestHarmonic(const voran::CFiler& model);
};

} // namespace zek::cfgedit
