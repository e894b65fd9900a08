#include "support/configuration/configuration_builder.h"

#include <stdexcept>

namespace zek::test {

using namespace voran;

namespace {

QStringList identificationOf(const ConfigurationBuilder::Recorder& recorder)
{
    const auto line = [](const char* key, int value) { return QString("%1=%2").arg(key).arg(value); };
    return {"[ID]",
            "SET_DATE=24 Mar 09 14:05:00",
            line("SETTINGS_VERS", recorder.version),
            line("NUM_BANKS", recorder.generation == generation::r2TwoGroups ? 2 : 1),
            line("NUM_A_CHANNELS", recorder.generation == generation::r3With36Channels ? 36 : 18),
            line("SYSTEM_FREQUENCY", recorder.systemFrequency),
            line("SAMPLE_RATE", recorder.sampleRate)};
}

/// The recorder reads a reference only to a function of a type that it admits, so none other is given.
void assign(CrefPhasor& reference, CPhasor* function)
{
    if (function && !function->hasType(reference.GetTypesMask()))
        throw std::invalid_argument("the input " + function->GetName().toStdString() + " is of a type not admitted");
    reference.function = function;
}

} // namespace

ConfigurationBuilder::ConfigurationBuilder() : ConfigurationBuilder(Recorder()) {}

ConfigurationBuilder::ConfigurationBuilder(const Recorder& recorder) : m_configuration(identificationOf(recorder)) {}

ConfigurationBuilder& ConfigurationBuilder::group(int number)
{
    m_groupIndex = number - 1;
    return *this;
}

ConfigurationBuilder& ConfigurationBuilder::element(const QString& name)
{
    m_element = name;
    return *this;
}

template <typename Function>
Function& ConfigurationBuilder::add(const QString& type, const QString& description)
{
    cVoranDspCfg& group = m_configuration.channelGroup(m_groupIndex);
    CElementName* element = nullptr;
    if (Function::classNumber != FrequencyClass) {
        element = group.VerifyElementNamed(m_element);
        if (!element)
            element = &group.Add(std::make_unique<CElementName>(m_element, group));
    }

    int channel = 1;
    while (group.function<Function>(channel))
        ++channel;
    const sTypesEntry* entry = sTypesEntry::LookupType(type);
    if (!entry || channel > group.GetDspFunctionCount(Function::classNumber))
        throw std::invalid_argument("the recorder has no place for a function of type " + type.toStdString());

    auto function = std::make_unique<Function>();
    function->SetParent_Element_Flags(&group, element, entry->flags);
    function->SetChannelNumber(channel);
    function->SetDescription(description);
    return static_cast<Function&>(group.Add(std::move(function)));
}

CAnalogCfg& ConfigurationBuilder::analog(const QString& type, const QString& description)
{
    return add<CAnalogCfg>(type, description);
}

ConfigurationBuilder::ThreePhase ConfigurationBuilder::threePhase(const QString& quantity, const QString& description)
{
    return {&analog(quantity + 'a', description), &analog(quantity + 'b', description),
            &analog(quantity + 'c', description)};
}

CDigitalCfg& ConfigurationBuilder::digital(const QString& description)
{
    return add<CDigitalCfg>("EI", description);
}

CSummationCfg& ConfigurationBuilder::summation(const QString& type, const std::vector<CPhasor*>& inputs,
                                               const QString& description)
{
    auto& function = add<CSummationCfg>(type, description);
    for (std::size_t index = 0; index < inputs.size(); ++index)
        assign(function.inputs.at(index).source, inputs[index]);
    return function;
}

CSequenceCfg& ConfigurationBuilder::sequence(const ThreePhase& phases)
{
    auto& function = add<CSequenceCfg>(phases.front()->hasType(type_mask::voltageSource) ? "Vseq" : "Iseq");
    for (std::size_t phase = 0; phase < phases.size(); ++phase)
        assign(function.phases[phase], phases[phase]);
    return function;
}

CWattsVarsCfg& ConfigurationBuilder::wattsVars(CPhasor& voltage, CPhasor& current)
{
    auto& function = add<CWattsVarsCfg>("W/V");
    assign(function.voltage, &voltage);
    assign(function.current, &current);
    return function;
}

CImpedanceCfg& ConfigurationBuilder::impedance(CPhasor& voltage, CPhasor& current)
{
    auto& function = add<CImpedanceCfg>("Z1");
    assign(function.voltage, &voltage);
    assign(function.current, &current);
    return function;
}

CFrequencyCfg& ConfigurationBuilder::frequency(CPhasor& input)
{
    auto& function = add<CFrequencyCfg>("Freq");
    assign(function.input, &input);
    return function;
}

cPFDetCfg& ConfigurationBuilder::powerFactor(CWattsVarsCfg& input)
{
    auto& function = add<cPFDetCfg>("PF");
    assign(function.input, &input);
    return function;
}

cLogicCfg& ConfigurationBuilder::logic(CPhasor& input, int state)
{
    auto& function = add<cLogicCfg>("Logic");
    function.inputs.front().source.function = &input;
    function.inputs.front().source.state = state;
    return function;
}

cFaultLocCfg& ConfigurationBuilder::faultLocator(const ThreePhase& voltages, const ThreePhase& currents,
                                                 CPhasor& trigger)
{
    auto& function = add<cFaultLocCfg>("FLoc");
    for (std::size_t phase = 0; phase < voltages.size(); ++phase) {
        assign(function.voltages[phase].source, voltages[phase]);
        assign(function.currents[phase].source, currents[phase]);
    }
    function.trigger.function = &trigger;
    return function;
}

CMeterGroup& ConfigurationBuilder::meterGroup(const QString& name, const std::vector<CrefMeter>& meters)
{
    CMeterGroup& group = m_configuration.addMeterGroup(name);
    for (std::size_t slot = 0; slot < meters.size(); ++slot)
        group.meters.at(slot) = meters[slot];
    return group;
}

cTrend& ConfigurationBuilder::trend()
{
    cTrend& trend = m_configuration.trend.emplace();
    trend.setOwner(&m_configuration);
    return trend;
}

QByteArray ConfigurationBuilder::bytes() const
{
    return m_configuration.fileContents(m_configuration.identification.settingsVersion).value();
}

QByteArray lineSettings()
{
    ConfigurationBuilder builder({.version = 203, .generation = voran::generation::r3With36Channels});
    builder.element("Line1");
    const auto phaseVolts = builder.threePhase("V");
    auto& volts = builder.sequence(phaseVolts);
    auto& amps = builder.sequence(builder.threePhase("I"));
    builder.wattsVars(volts, amps);
    builder.frequency(*phaseVolts.front());
    builder.digital("Breaker 52a");
    return builder.bytes();
}

} // namespace zek::test
