// Builds recorder configurations for tests and sample records.
#pragma once

#include "config_model/functions/all_functions.h"
#include "config_model/voran_cfg.h"

namespace zek::test {

/// Each function takes the next free channel of its class in the present group and joins the present element.
/// It is returned, to be changed further or to feed another:
///
///     ConfigurationBuilder builder;
///     builder.element("Line1");
///     auto& volts = builder.sequence(builder.threePhase("V"));
///     auto& amps = builder.sequence(builder.threePhase("I"));
///     builder.wattsVars(volts, amps);
///     QByteArray settingsText = builder.bytes();
class ConfigurationBuilder {
public:
    struct Recorder {
        int version = 7;
        /// One of `voran::generation`; 0 for the smallest recorder of that version.
        int generation = 0;
        int systemFrequency = 60;
        int sampleRate = voran::defaultSampleRate;
    };
    using ThreePhase = std::array<voran::CPhasor*, 3>;

    ConfigurationBuilder();
    explicit ConfigurationBuilder(const Recorder& recorder);

    /// Goes on in channel group 1 or 2.
    ConfigurationBuilder& group(int number);
    /// Goes on in that element of the present group, which is created when it is new.
    ConfigurationBuilder& element(const QString& name);

    /// `type` is a name of the types table, such as "Va", "In" or "DC". The scale is one to one.
    voran::CAnalogCfg& analog(const QString& type, const QString& description = {});
    /// The analog inputs of phases a, b and c; `quantity` is "V" or "I".
    ThreePhase threePhase(const QString& quantity, const QString& description = {});
    voran::CDigitalCfg& digital(const QString& description);
    voran::CSummationCfg& summation(const QString& type, const std::vector<voran::CPhasor*>& inputs,
                                    const QString& description = {});
    voran::CSequenceCfg& sequence(const ThreePhase& phases);
    voran::CWattsVarsCfg& wattsVars(voran::CPhasor& voltage, voran::CPhasor& current);
    voran::CImpedanceCfg& impedance(voran::CPhasor& voltage, voran::CPhasor& current);
    voran::CFrequencyCfg& frequency(voran::CPhasor& input);
    voran::cPFDetCfg& powerFactor(voran::CWattsVarsCfg& input);
    /// A logic function that follows one state.
    voran::cLogicCfg& logic(voran::CPhasor& input, int state = 0);
    voran::cFaultLocCfg& faultLocator(const ThreePhase& voltages, const ThreePhase& currents, voran::CPhasor& trigger);
    voran::CMeterGroup& meterGroup(const QString& name, const std::vector<voran::CrefMeter>& meters = {});
    /// A new, empty trend definition that the configuration owns.
    voran::cTrend& trend();

    voran::CVoranCfg& configuration() { return m_configuration; }
    /// The file, as it lies on a disk or in a record.
    QByteArray bytes() const;

private:
    template <typename Function>
    Function& add(const QString& type, const QString& description = {});

    voran::CVoranCfg m_configuration;
    int m_groupIndex = 0;
    QString m_element = "Line1";
};

/// A 36-channel recorder's settings for one line: three-phase voltages and currents with their sequences, watts/vars
/// and frequency, and a breaker contact.
QByteArray lineSettings();

} // namespace zek::test
