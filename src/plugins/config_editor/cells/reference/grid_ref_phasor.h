// A function that another takes as its input, chosen by name.
#pragma once

#include "config_model/fields/function_reference.h"
#include "plugins/config_editor/cells/grid_entry.h"

#include <vector>

namespace zek::cfgedit {

class cGridrefPhasor : public cGridEntry {
public:
    using cGridEntry::cGridEntry;

    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;
    std::optional<QStringList> GetChoiceList(voran::CFiler& model, voran::CFiler* context) override;
    int Refresh(voran::CFiler& model, QString& text, unsigned& state) override;

protected:
    /// The functions that the reference may name, in scan order; `forList` narrows them as the list does.
    virtual std::vector<voran::CPhasor*> allowed(voran::CFiler& model, const voran::CrefPhasor& reference,
                                                 bool forList) const;
    /// The mask a list or an input admits.
    virtual voran::TypeFlags maskFor(voran::CFiler& model, const voran::CrefPhasor& reference, bool forList) const;
    voran::CrefPhasor* referenceIn(voran::CFiler& model) const;
    /// Gives the function's name, or "<unassigned>"; a fault locator's restricted input hides a summation below
    /// version 6.
    QString nameOf(voran::CFiler& model, const voran::CrefPhasor& reference) const;
};

} // namespace zek::cfgedit
