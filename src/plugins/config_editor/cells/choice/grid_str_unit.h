// The primary unit of an analog input, or that of a derived function's first input.
#pragma once

#include "config_model/rules/types_table.h"
#include "plugins/config_editor/cells/grid_entry.h"

namespace zek::cfgedit {

class cGridstrUnit : public cGridEntry {
public:
    using cGridEntry::cGridEntry;

    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;
    std::optional<QStringList> GetChoiceList(voran::CFiler& model, voran::CFiler* context) override;
    int Refresh(voran::CFiler& model, QString& text, unsigned& state) override;
    /// Every unit admitted for the types, as a choice list.
    virtual QStringList GetUnitList(voran::TypeFlags mask, const voran::CFiler& model) const;

private:
    static QString inputUnit(voran::CFiler& model);
};

} // namespace zek::cfgedit
