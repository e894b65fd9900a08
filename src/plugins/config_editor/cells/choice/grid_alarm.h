// An alarm contact, among those that the model object may use.
#pragma once

#include "plugins/config_editor/cells/grid_entry.h"

#include <vector>

namespace zek::cfgedit {

class cGridAlarm : public cGridEntry {
public:
    using cGridEntry::cGridEntry;

    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;
    std::optional<QStringList> GetChoiceList(voran::CFiler& model, voran::CFiler* context) override;
    int Refresh(voran::CFiler& model, QString& text, unsigned& state) override;
    /// The contact numbered at a position, 0 for none.
    static int contactAt(unsigned position);
    /// The position of a typed contact number.
    static unsigned positionOf(int contact);

private:
    /// Positions 1 to 6 that the object may use; nothing when it has no list at all.
    std::optional<std::vector<unsigned>> available(voran::CFiler& model) const;
    unsigned* contactIn(voran::CFiler& model) const;
};

} // namespace zek::cfgedit
