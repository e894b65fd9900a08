// The input module of an analog input, among those that fit its type.
#pragma once

#include "config_model/fields/module_type.h"
#include "plugins/config_editor/cells/grid_entry.h"

namespace zek::cfgedit {

class cGridModuleType : public cGridEntry {
public:
    using cGridEntry::cGridEntry;

    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;
    std::optional<QStringList> GetChoiceList(voran::CFiler& model, voran::CFiler* context) override;
    int Refresh(voran::CFiler& model, QString& text, unsigned& state) override;

private:
    /// The name the configuration's settings version knows the module by.
    static QString nameOf(const voran::cModuleType& module, const voran::CFiler& model);
};

} // namespace zek::cfgedit
