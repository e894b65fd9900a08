// A state of another function that drives a logic function or triggers a fault locator.
#pragma once

#include "config_model/fields/function_reference.h"
#include "plugins/config_editor/cells/grid_entry.h"

#include <vector>

namespace zek::cfgedit {

class cGridrefState : public cGridEntry {
public:
    using cGridEntry::cGridEntry;

    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;
    std::optional<QStringList> GetChoiceList(voran::CFiler& model, voran::CFiler* context) override;

private:
    struct Candidate {
        voran::CPhasor* function;
        int state;
        QString name;
    };
    /// Every state the reference may name, in scan order.
    std::vector<Candidate> candidates(voran::CFiler& model) const;
    voran::crefState* referenceIn(voran::CFiler& model) const;
};

} // namespace zek::cfgedit
