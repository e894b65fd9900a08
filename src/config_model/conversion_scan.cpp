// What a configuration loses when it is written at another settings version.
#include "config_model/functions/all_functions.h"
#include "config_model/functions/base/voran_section.h"
#include "config_model/group/phasor_scan.h"
#include "config_model/voran_cfg.h"

namespace zek::voran {

namespace {

constexpr char blockEnd[] = " ";

class ConversionScan {
public:
    ConversionScan(const CVoranCfg& configuration, int groupCount, int target);

    QStringList warnings();

private:
    void scanForR3();
    void scanUnsupportedClasses();
    void scanNotifyActions();
    void scanVersion4Features();
    void scanVersion5Features();
    void scanVersion6Features();

    template <typename Function, typename Condition>
    QStringList namesOf(Condition condition) const
    {
        QStringList names;
        for (const CPhasor* candidate : m_functions) {
            if (const auto* function = dynamic_cast<const Function*>(candidate); function && condition(*function))
                names << function->GetName();
        }
        return names;
    }

    /// Adds nothing when nothing is affected.
    void addBlock(const QStringList& explanation, const QStringList& affected);

    const CVoranCfg& m_configuration;
    int m_groupCount;
    int m_target;
    std::vector<const CPhasor*> m_functions;
    QStringList m_warnings;
};

bool usesSagOrSwell(const CAnalogCfg& input)
{
    return input.hasType(type_mask::voltage) && (input.sagThreshold != CAnalogCfg::defaultSagThreshold ||
                                                 input.swellThreshold != CAnalogCfg::defaultSwellThreshold ||
                                                 input.sagAction.enable || input.swellAction.enable);
}

bool usesAngleOffset(const CSummationCfg& summation)
{
    return std::ranges::any_of(summation.inputs, [](const auto& input) { return input.angleOffset != 0; });
}

bool hasNewerModule(const CAnalogCfg& input)
{
    return !input.hasType(type_mask::dc) && input.moduleType.GetOldType().isEmpty();
}

ConversionScan::ConversionScan(const CVoranCfg& configuration, int groupCount, int target)
    : m_configuration(configuration), m_groupCount(groupCount), m_target(target)
{
    for (int index = 0; index < groupCount; ++index)
        std::ranges::copy(cPhasorScan(configuration.channelGroup(index)), std::back_inserter(m_functions));
}

QStringList ConversionScan::warnings()
{
    using namespace settings_version;

    if (isR3(m_target)) {
        scanForR3();
        return m_warnings;
    }

    const int version = exists(m_target) ? m_target : first;
    if (version < withLogic)
        scanUnsupportedClasses();
    if (version < withNotify && m_configuration.identification.settingsVersion >= withNotify)
        scanNotifyActions();
    if (version < withTrend)
        scanVersion4Features();
    if (version < withDC)
        scanVersion5Features();
    if (version < withRecordAlarm)
        scanVersion6Features();
    return m_warnings;
}

void ConversionScan::addBlock(const QStringList& explanation, const QStringList& affected)
{
    if (!affected.isEmpty())
        m_warnings << explanation << affected << blockEnd;
}

void ConversionScan::scanForR3()
{
    using namespace settings_version;

    if (m_groupCount > 1) {
        m_warnings << "VORAN R3 supports only Channel Group 1. This conversion"
                   << "merges the settings created under Channel Group 2 into Channel Group 1."
                   << "All the element names in Channel Group2 will be appended with ':2'"
                   << "and displayed under Channel Group 1";
    }

    const auto loses = [this](int featureVersion) {
        return m_configuration.ownSettingsVersion() >= featureVersion && m_target < featureVersion;
    };
    if (loses(withPMU) && loses(withCDR)) {
        m_warnings << "All Phasor Measurement Unit (PMU) and Continuous Disturbance Recording (CDR)"
                   << " configuration information, if present will be removed from the setting file";
    } else if (loses(withPMU)) {
        m_warnings << "All Phasor Measurement Unit (PMU) configuration information, if present"
                   << "will be removed from the setting file";
    } else if (loses(withCDR)) {
        m_warnings << "All Continuous Disturbance Recording (CDR) configuration information, if present"
                   << "will be removed from the setting file";
    }
}

void ConversionScan::scanUnsupportedClasses()
{
    addBlock({"Version 1 Setting Files do not support Logic and Fault Locator Functions.",
              "The following Functions will be removed from the setting file:"},
             namesOf<CPhasor>([this](const CPhasor& function) {
                 return !CapacityRules::IsClassSupported(function.functionClass(), m_target);
             }));
}

void ConversionScan::scanNotifyActions()
{
    QStringList states;
    for (const CPhasor* function : m_functions) {
        for (const sStateChoice& state : function->schema().states()) {
            if (function->hasType(state.typeMask) &&
                (state.onEntering(*function).notify || state.onLeaving(*function).notify))
                states << function->GetStateName(state);
        }
    }
    addBlock({"Recorders that expect Version 1 or 2 Setting Files do not support Notify",
              "detector actions.  While existing Notify settings will be preserved, they",
              "will be inoperative until the recorder has been upgraded and the Setting",
              "file converted to Version 3 (or above).  The following detectors are", "affected:"},
             states);
}

void ConversionScan::scanVersion4Features()
{
    QStringList excessGroups;
    for (const auto& group : m_configuration.meterGroups())
        excessGroups << group->name;
    addBlock({"Versions 1,2, and 3 Setting Files do not support more than 8 Meter Groups.",
              "Any excess will be removed.  The following Meter Groups will be affected:"},
             excessGroups.mid(CMeterGroup::maxGroupsAt(settings_version::first)));

    if (m_configuration.trend) {
        m_warnings << "Trending is not supported in Setting Files with versions earlier"
                   << " than Version 4.  All Trend definitions will be dropped." << blockEnd;
    }
    addBlock({"Sag and Swell detector definitions are not supported in Setting Files",
              "with versions earlier than Version 4.  The following Analog Channels",
              "will lose their Sag and Swell detector definitions:"},
             namesOf<CAnalogCfg>(usesSagOrSwell));
    addBlock({"Angle Offsets in Summation channels are not supported in Setting",
              "Files with versions earlier than Version 4.  The following Summation",
              "Channels will lose their Angle Offset definitions:"},
             namesOf<CSummationCfg>(usesAngleOffset));
}

void ConversionScan::scanVersion5Features()
{
    QStringList groups;
    for (int index = 0; index < m_groupCount; ++index) {
        const cVoranDspCfg& group = m_configuration.channelGroup(index);
        if (group.referenceAnalog.function && group.referenceAnalog.function->GetChannelNumber() != 1)
            groups << group.GetName();
    }
    addBlock({"Configurable angle reference channels are not supported in Setting",
              "Files with versions earlier than Version 5.  The following Channel", "Groups are affected:"},
             groups);
    addBlock({"DC analog channels are not supported in Setting Files with versions ",
              "earlier than Version 5.  The following Analog Channel definitions", "will be removed:"},
             namesOf<CAnalogCfg>([](const CPhasor& input) { return input.hasType(type_mask::dc); }));
    addBlock({"The following analog channels are configured with a Module Type that",
              "cannot be supported in Setting Files earlier than Version 5.  The",
              "following Analog Channel definitions will be removed:"},
             namesOf<CAnalogCfg>(hasNewerModule));
    addBlock({"Power Factor Detectors are not supported in Setting Files with versions ",
              "earlier than Version 5.  The following Power factor Detector definitions", "will be removed:"},
             namesOf<cPFDetCfg>([](const CPhasor&) { return true; }));
}

void ConversionScan::scanVersion6Features()
{
    if (m_configuration.storageAlarms.recordAlarm != 0) {
        m_warnings << "An alarm to be used as an \"Almost Full\" indicator for Recordings "
                   << "is not available for Setting Files with versions earlier than Version 6."
                   << "Your setting for this parameter will be lost, and no contact will be"
                   << "assigned." << blockEnd;
    }
    addBlock({"Fault Locator channels with Summation Current Inputs are not supported ",
              "in Setting Files with versions earlier than Version 6.  The following ",
              "Fault Locator channels may be removed, or some or all of their current ",
              "input definitions may be removed:"},
             namesOf<cFaultLocCfg>(std::mem_fn(&cFaultLocCfg::hasSummedCurrent)));
}

} // namespace

QStringList CVoranCfg::PreDumpScan(int version) const
{
    if (settings_version::isR3(m_ownVersion) && settings_version::isR2(version))
        return {downwardConversionError};
    return ConversionScan(*this, groupsToWrite(), version).warnings();
}

} // namespace zek::voran
