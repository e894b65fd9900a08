// The identification of a configuration: which recorder it is for, and when it was set.
#pragma once

#include "config_model/fields/cfg_time.h"
#include "config_model/filer/filer.h"
#include "config_model/rules/capacity_rules.h"

namespace zek::voran {

class CIdCfg : public CFiler {
public:
    /// With the user's default settings version and system frequency.
    CIdCfg();

    static const CFilerSection& section();
    int GetClass() const override { return IdentificationClass; }

    int loadDate = 0; ///< Seconds since 1970.
    QString setDateText;
    CCfgTime setDate; ///< Set only for writing.
    int settingsVersion;
    QString serialNumber;
    QString comments = "None";
    /// In the file the number of channel groups; once loaded, the generation.
    int numBanks = generation::r2OneGroup;
    /// 1 marks the temporary file of a new configuration, which is deleted once read.
    int newFile = 0;
    int systemFrequency; ///< Hz.
    int numAnalogChannels = analogChannelsPerBank;
    int sampleRate = defaultSampleRate;

    // Found in older files and not written back.
    QString settingsName;
    QString unitId;
    QString stationName;
    QString stationNumber;
    QString location;

    // For display; not in the file.
    QString deviceName;
    QString source;
};

} // namespace zek::voran
