// A metered quantity of a function, for a meter group.
#pragma once

#include "config_model/fields/meter_reference.h"
#include "plugins/config_editor/cells/grid_entry.h"

#include <vector>

namespace zek::cfgedit {

class cGridrefMeter : public cGridEntry {
public:
    using cGridEntry::cGridEntry;

    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;
    std::optional<QStringList> GetChoiceList(voran::CFiler& model, voran::CFiler* context) override;

protected:
    struct Candidate {
        voran::CPhasor* function;
        int meter;
        QString name;
    };
    /// The meters the reference may name, in scan order.
    virtual std::vector<Candidate> candidates(voran::CFiler& model, const voran::CrefMeter* reference,
                                              bool forList) const;
    virtual voran::TypeFlags scanMask() const;
    voran::CrefMeter* referenceIn(voran::CFiler& model) const;
    /// The name of the referenced meter, empty when it no longer fits.
    QString nameOf(voran::CFiler& model, const voran::CrefMeter& reference) const;
};

} // namespace zek::cfgedit
