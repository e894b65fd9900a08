// The element of a function, chosen or made by name.
#pragma once

#include "config_model/group/element_name.h"
#include "plugins/config_editor/cells/grid_entry.h"

#include <map>
#include <memory>

namespace zek::cfgedit {

class cGridrefElementName : public cGridEntry {
public:
    using cGridEntry::cGridEntry;

    static constexpr int maxLength = 10;
    ~cGridrefElementName() override;
    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;
    std::optional<QStringList> GetChoiceList(voran::CFiler& model, voran::CFiler* context) override;
    int GetMaxLength() const override { return maxLength; }
    /// Files the function, whose working copy names an element, under that element; with no function, drops a new
    /// element that the copy alone named. Either way the copy no longer holds a new element.
    void CommitElement(voran::CPhasor* function, voran::CPhasor& workingCopy);
    /// The element made for a function that names no element of its group yet; null when there is none.
    voran::CElementName* pendingElement(const voran::CPhasor& function) const;

private:
    void dropPending(const voran::CPhasor& function);
    /// Elements made for a name that matched none, until the function is saved; by function.
    std::map<const voran::CPhasor*, std::unique_ptr<voran::CElementName>> m_pending;
};

} // namespace zek::cfgedit
