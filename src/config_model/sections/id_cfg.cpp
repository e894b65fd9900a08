#include "config_model/sections/id_cfg.h"

#include "config_model/filer/filer_section.h"
#include "config_model/rules/user_settings.h"

namespace zek::voran {

CIdCfg::CIdCfg() : settingsVersion(SettingVersionLimit()), systemFrequency(defaultSystemFrequency()) {}

const CFilerSection& CIdCfg::section()
{
    static const CFilerSection schema = CFilerSection("ID", IdentificationClass)
                                            .LoadCfgType(&CIdCfg::loadDate, "LOAD_DATE")
                                            .LoadCfgType(&CIdCfg::setDateText, "SET_DATE", ReadOnly)
                                            .LoadCfgType(&CIdCfg::setDate, "SET_DATE")
                                            .LoadCfgType(&CIdCfg::settingsVersion, "SETTINGS_VERS")
                                            .LoadCfgType(&CIdCfg::settingsName, "SETTINGS_NAME", ReadOnly)
                                            .LoadCfgType(&CIdCfg::unitId, "UNIT_ID", ReadOnly)
                                            .LoadCfgType(&CIdCfg::serialNumber, "SERIAL_NUM")
                                            .LoadCfgType(&CIdCfg::stationName, "STATION_NAME", ReadOnly)
                                            .LoadCfgType(&CIdCfg::stationNumber, "STATION_NUM", ReadOnly)
                                            .LoadCfgType(&CIdCfg::location, "LOCATION", ReadOnly)
                                            .LoadCfgType(&CIdCfg::comments, "COMMENTS")
                                            .LoadCfgType(&CIdCfg::numBanks, "NUM_BANKS")
                                            .LoadCfgType(&CIdCfg::newFile, "NEWFILE", ReadOnly)
                                            .LoadCfgType(&CIdCfg::systemFrequency, "SYSTEM_FREQUENCY")
                                            .LoadCfgType(&CIdCfg::numAnalogChannels, "NUM_A_CHANNELS", FromVersion201)
                                            .LoadCfgType(&CIdCfg::sampleRate, "SAMPLE_RATE", FromVersion201);
    return schema;
}

} // namespace zek::voran
