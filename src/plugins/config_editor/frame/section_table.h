// The grid sections of an editor: one per model class, built by the binding tables.
#pragma once

#include "config_model/rules/class_table.h"

#include <functional>
#include <memory>

namespace zek::voran {
class CFiler;
}

namespace zek::cfgedit {

class cGridSection;

/// Owned by the editor frame, for as long as it lives. The binding tables supply the implementation and register
/// it with `registerSectionTable`, so the frame needs to know nothing of their cells.
class SectionTable {
public:
    virtual ~SectionTable() = default;

    /// Null for a class without a section (the recorder, the PMU and CDR identifications).
    virtual cGridSection* section(voran::eVoranCfgClass cfgClass) const = 0;
    /// The section whose model class is exactly the object's class; null for none.
    virtual cGridSection* sectionFor(const voran::CFiler& object) const = 0;
    /// Passed to every cell; delay cells quantise with it.
    virtual void setSystemFrequency(int hertz) = 0;
};

using SectionTableFactory = std::function<std::unique_ptr<SectionTable>()>;

/// Called once, from a static initialiser of the binding tables.
void registerSectionTable(SectionTableFactory factory);
/// Null while no binding tables are linked in.
std::unique_ptr<SectionTable> makeSectionTable();

} // namespace zek::cfgedit
