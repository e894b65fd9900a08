#include "plugins/config_editor/frame/section_table.h"

namespace zek::cfgedit {

namespace {
SectionTableFactory& factory()
{
    static SectionTableFactory registered;
    return registered;
}
} // namespace

void registerSectionTable(SectionTableFactory made)
{
    factory() = std::move(made);
}

std::unique_ptr<SectionTable> makeSectionTable()
{
    return factory() ? factory()() : nullptr;
}

} // namespace zek::cfgedit
