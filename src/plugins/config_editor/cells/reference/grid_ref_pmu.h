// A phasor that the recorder reports as a PMU: an analog input, a summation or a sequence component.
#pragma once

#include "config_model/group/cdr.h"
#include "config_model/group/pmu.h"
#include "plugins/config_editor/cells/grid_entry.h"

#include <cstdint>

namespace zek::cfgedit {

class cGridrefPMU : public cGridEntry {
public:
    using cGridEntry::cGridEntry;

    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;
    std::optional<QStringList> GetChoiceList(voran::CFiler& model, voran::CFiler* context) override;
    /// The function that the cell showed last; null after "<unassigned>".
    voran::CPhasor* shownFunction() const { return m_shown; }

protected:
    struct Candidate {
        voran::CPhasor* function;
        int meter;
        QString name;
    };
    /// Every candidate in scan order.
    virtual std::vector<Candidate> candidates(voran::CFiler& model) const;

private:
    struct Selection {
        voran::CPhasor* function = nullptr;
        QString name;
    };
    /// What the PMU phasor or continuous-recording channel in the model now records.
    Selection selected(voran::CFiler& model) const;
    /// False when the model holds neither.
    bool select(voran::CFiler& model, const Candidate* candidate) const;
    voran::CPhasor* m_shown = nullptr;
    std::uint8_t m_flag = 0;
};

} // namespace zek::cfgedit
