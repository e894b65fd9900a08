#include "plugins/utilities/ident_settings.h"

#include "config_model/filer/filer_section.h"

namespace zek::toolhall {

const voran::CFilerSection& cIdent::CreateFilerSection()
{
    static const voran::CFilerSection schema = voran::CFilerSection("IDENTIFICATION", IdentClass)
                                                   .LoadCfgType(&cIdent::SERNUM, "SERNUM")
                                                   .LoadCfgType(&cIdent::STNNAME, "STNNAME")
                                                   .LoadCfgType(&cIdent::STNNUM, "STNNUM")
                                                   .LoadCfgType(&cIdent::STNLOC, "STNLOC")
                                                   .LoadCfgType(&cIdent::UNITID, "UNITID")
                                                   .LoadCfgType(&cIdent::COMMENT, "COMMENT")
                                                   .LoadCfgType(&cIdent::NUMCG, "NUMCG")
                                                   .LoadCfgType(&cIdent::SYSFREQ, "SYSFREQ")
                                                   .LoadCfgType(&cIdent::IEDTYPE, "IEDTYPE")
                                                   .LoadCfgType(&cIdent::FIRMWAREVER, "FIRMWAREVER");
    return schema;
}

void cIdent::FromUnitIdent(const keelson::sUnitIdent& unit)
{
    SERNUM = unit.serialNumber;
    STNNAME = unit.stationName;
    STNNUM = unit.stationNumber;
    STNLOC = unit.location;
    UNITID = unit.unitId;
    COMMENT = unit.comments;
    NUMCG = std::uint16_t(unit.generation);
    SYSFREQ = std::uint16_t(unit.systemFrequency);
    IEDTYPE = std::uint16_t(unit.deviceType);
    FIRMWAREVER = unit.firmwareVersion;
}

keelson::sUnitIdent cIdent::ToUnitIdent() const
{
    keelson::sUnitIdent unit;
    unit.serialNumber = SERNUM.left(keelson::sUnitIdent::nameWidth);
    unit.stationName = STNNAME.left(keelson::sUnitIdent::nameWidth);
    unit.stationNumber = STNNUM.left(keelson::sUnitIdent::nameWidth);
    unit.location = STNLOC.left(keelson::sUnitIdent::nameWidth);
    unit.unitId = UNITID.left(keelson::sUnitIdent::nameWidth);
    unit.comments = COMMENT.left(keelson::sUnitIdent::nameWidth);
    unit.generation = std::int16_t(NUMCG);
    unit.systemFrequency = std::int16_t(SYSFREQ);
    unit.deviceType = std::int16_t(IEDTYPE);
    unit.firmwareVersion = FIRMWAREVER;
    return unit;
}

} // namespace zek::toolhall
