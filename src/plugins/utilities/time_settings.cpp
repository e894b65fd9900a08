#include "plugins/utilities/time_settings.h"

#include "config_model/filer/filer_section.h"

namespace zek::toolhall {

const voran::CFilerSection& cTimeSettings::CreateFilerSection()
{
    static const voran::CFilerSection schema = voran::CFilerSection("TIME", TimeClass)
                                                   .LoadCfgType(&cTimeSettings::UTCOFFSET, "UTCOFFSET")
                                                   .LoadCfgType(&cTimeSettings::OVERRIDE1344, "OVERRIDE1344")
                                                   .LoadCfgType(&cTimeSettings::HASDST, "HASDST")
                                                   .LoadCfgType(&cTimeSettings::HASLOCAL, "HASLOCAL")
                                                   .LoadCfgType(&cTimeSettings::SHOWLOCAL, "SHOWLOCAL")
                                                   .LoadCfgType(&cTimeSettings::SHOWDST, "SHOWDST");
    return schema;
}

void cTimeSettings::FromTimeCoord(const linkwell::sTimeCoord& block)
{
    UTCOFFSET = block.utcOffset;
    OVERRIDE1344 = block.override1344;
    HASDST = block.hasDst;
    HASLOCAL = block.hasLocal;
    SHOWLOCAL = block.showLocal;
    SHOWDST = block.showDst;
}

linkwell::sTimeCoord cTimeSettings::ToTimeCoord() const
{
    return {UTCOFFSET,
            std::int16_t(OVERRIDE1344),
            std::int16_t(HASDST),
            std::int16_t(HASLOCAL),
            std::int16_t(SHOWLOCAL),
            std::int16_t(SHOWDST)};
}

} // namespace zek::toolhall
