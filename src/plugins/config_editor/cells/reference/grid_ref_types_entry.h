// The type of a function, among those its class and inputs allow.
#pragma once

#include "config_model/rules/types_table.h"
#include "plugins/config_editor/cells/grid_entry.h"

namespace zek::cfgedit {

class cGridrefTypesEntry : public cGridEntry {
public:
    using cGridEntry::cGridEntry;

    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;
    std::optional<QStringList> GetChoiceList(voran::CFiler& model, voran::CFiler* context) override;
    int Refresh(voran::CFiler& model, QString& text, unsigned& state) override;
    static voran::TypeFlags allowedTypes(const voran::CPhasor& function);
};

} // namespace zek::cfgedit
