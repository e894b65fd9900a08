#include "record_file/derived/voran_record_processor.h"

#include "config_model/functions/all_functions.h"
#include "config_model/voran_cfg.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "record_file/quorra.h"

#include <algorithm>

namespace zek::orsel {

struct cVoranRecordProcessor::RecordKind {
    const char* name;
    ChannelType analog;
    ChannelType summation;
    /// Positive, negative and zero.
    std::array<ChannelType, 3> sequences;
    ChannelType watts;
    ChannelType vars;
};

namespace {

using enum ChannelType;

constexpr double degreesPerRadian = 57.29577947999999;
constexpr const char* sequenceTails[] = {":PosSeq:", ":NegSeq:", ":ZeroSeq:"};

/// A fault record's summations lie at even numbers, as if each had an angle channel too.
InputChannel channelAt(ChannelType type, int number)
{
    return {type, type == FaultSummation ? 2 * number : number};
}

/// `anyTypeOfKind` tells whether the place in a fault or in a swing record is wanted.
InputChannel channelOf(const voran::CPhasor& input, ChannelType anyTypeOfKind)
{
    const voran::RecordMapping mapping = input.GetcRecordMapping(int(anyTypeOfKind));
    return channelAt(ChannelType(mapping.recordClass), mapping.firstIndex);
}

QString elementNameOf(const voran::CPhasor& function)
{
    return function.GetName().section(':', 0, 0);
}

Phase phaseOfSum(const voran::CPhasor& function)
{
    for (const auto& [ending, phase] : {std::pair{"aSum", Phase::A}, {"bSum", Phase::B}, {"cSum", Phase::C}}) {
        if (equalsIgnoreCase(function.GetTypeString().mid(1), QString(ending)))
            return phase;
    }
    return Phase::None;
}

std::array<Phasor, 3> SequenceComponents(Phasor a, Phasor b, Phasor c)
{
    static const Phasor third = std::polar(1.0, 2.0943951036024897);
    static const Phasor twoThirds = std::polar(1.0, 4.188790207204979);
    return {(a + third * b + twoThirds * c) / 3.0, (a + twoThirds * b + third * c) / 3.0, (a + b + c) / 3.0};
}

Phasor impedanceOf(Phasor voltage, Phasor current)
{
    constexpr double leastPowerSquared = 0.0001;
    constexpr double noImpedance = 1e-11;
    return std::norm(voltage * std::conj(current)) <= leastPowerSquared ? noImpedance : voltage / current;
}

} // namespace

const cVoranRecordProcessor::RecordKind cVoranRecordProcessor::fault{
    "fault",    FaultAnalog, FaultSummation, {FaultPositiveSequence, FaultNegativeSequence, FaultZeroSequence},
    FaultWatts, FaultVars};
const cVoranRecordProcessor::RecordKind cVoranRecordProcessor::swing{
    "swing",    SwingAnalog, SwingSummation, {SwingPositiveSequence, SwingNegativeSequence, SwingZeroSequence},
    SwingWatts, SwingVars};

cVoranRecordProcessor::cVoranRecordProcessor(cQuorra& record) : m_record(record), m_source(record) {}

cVoranRecordProcessor::~cVoranRecordProcessor() = default;

bool cVoranRecordProcessor::Process()
{
    const bool marksRecord = loadConfiguration() && !m_record.WasRcdProcessed() && runSteps();
    if (m_appendFailed)
        return false;

    constexpr const char* lastText = "Loading Graphics File...";
    const auto progress =
        prompts::startProgress("Processing Record", marksRecord ? "Writing Derived Channels...." : lastText);
    if (marksRecord) {
        if (!appendProcessedMark(m_record))
            return false;
        progress->setText(lastText);
    }
    m_record.ReopenRecord(AiffMode::Read);
    return true;
}

bool cVoranRecordProcessor::ProcessSilent()
{
    const prompts::Silence silence;
    return Process();
}

std::optional<CorrectedPhasors> cVoranRecordProcessor::GetCorrectedPhasor(int number, ChannelType type) const
{
    return m_source.correctedPhasors(channelAt(type, number));
}

bool cVoranRecordProcessor::loadConfiguration()
{
    const auto text = m_record.GetSettings();
    m_configuration = std::make_unique<voran::CVoranCfg>();
    return text && m_configuration->ReadCfgFile(QByteArrayView(*text), true) == voran::eFilerError::None;
}

/// In this order, because each step may read the channels of those before it. Gives whether a step that counts found
/// its functions: impedances alone leave the record unmarked, and a later run appends only the channels it lacks.
bool cVoranRecordProcessor::runSteps()
{
    using Self = cVoranRecordProcessor;
    struct Step {
        const char* text;
        bool (Self::*compute)(const RecordKind&);
        bool marks;
    };
    constexpr Step steps[] = {
        {"Calculating Summation Channels....", &Self::ComputeSummations, true},
        {"Calculating Sequence Channels....", &Self::ComputeSequences, true},
        {"Calculating Watts Vars Channels....", &Self::ComputeWattsVars, true},
        {"Calculating Impedance Channels....", &Self::ComputeImpedances, false},
    };

    bool marks = false;
    const auto progress = prompts::startProgress("Processing Record File", steps[0].text);
    for (const Step& step : steps) {
        // A record of both kinds needs the functions of both. Both are computed all the same, since a mark that
        // another step sets would keep the missing kind from ever being computed.
        bool isOfAKind = false;
        bool found = true;
        for (const RecordKind* kind : {&fault, &swing}) {
            if (!m_record.IsOfType(kind->name))
                continue;
            isOfAKind = true;
            // A fault record has no impedance functions to look for.
            if (kind == &swing || step.compute != &Self::ComputeImpedances) {
                progress->setText(step.text);
                found &= (this->*step.compute)(*kind);
            }
        }
        marks |= step.marks && isOfAKind && found;
    }
    return marks;
}

template <typename Function>
std::vector<std::pair<int, const Function*>> cVoranRecordProcessor::functionsOf(ChannelType type) const
{
    std::vector<std::pair<int, const Function*>> functions;
    for (const int number : m_configuration->GetcRecordIndices(int(type))) {
        if (const auto* function = dynamic_cast<const Function*>(m_configuration->MapToPhasor(int(type), number)))
            functions.emplace_back(number, function);
    }
    return functions;
}

const PhasorStream* cVoranRecordProcessor::streamOf(const voran::CPhasor* input, const RecordKind& kind,
                                                    std::size_t leastLength)
{
    const PhasorStream* stream = input ? m_source.stream(channelOf(*input, kind.summation)) : nullptr;
    return stream && stream->phasors.size() >= leastLength ? stream : nullptr;
}

bool cVoranRecordProcessor::ComputeSummations(const RecordKind& kind)
{
    const auto functions = functionsOf<voran::CSummationCfg>(kind.summation);
    for (const auto& [number, function] : functions)
        &kind == &fault ? sumWaves(number, *function) : sumPhasors(number, *function);
    return !functions.empty();
}

void cVoranRecordProcessor::sumWaves(int number, const voran::CSummationCfg& function)
{
    constexpr double largestOffset = 0.1;
    if (std::ranges::any_of(function.inputs, [](const auto& input) { return !(input.angleOffset < largestOffset); }))
        return;

    std::optional<sRcdAnlgChanInfo> reference;
    Values sum;
    std::size_t longestDelay = 0;
    for (const auto& input : function.inputs) {
        if (!input.source.function)
            continue;
        const InputChannel channel = channelOf(*input.source.function, FaultSummation);
        if (!reference)
            reference = m_record.GetChanHdrs(channel.type, channel.number);
        const auto values =
            reference ? readValues(m_record, channel.type, channel.number, reference->sampleCount) : std::nullopt;
        if (!values)
            return;

        const int samplesPerCycle = reference->sampleRate / m_source.systemFrequency();
        const double lag = samplesPerCycle / 360.0 * -input.angleOffset;
        const auto delay = std::size_t(std::clamp(lag, 0.0, double(values->size())));
        longestDelay = std::max(longestDelay, delay);
        sum.resize(values->size());
        for (std::size_t i = delay; i < sum.size(); ++i)
            sum[i] += input.scale * (*values)[i - delay];
    }
    if (sum.empty())
        return;

    for (std::size_t i = 0; i < sum.size(); ++i) {
        if (i < longestDelay || i > sum.size() - longestDelay)
            sum[i] = 0;
    }
    append(
        {number, function.GetName(), *reference, unitsLike(*reference), reference->primaryScale, phaseOfSum(function)},
        FaultSummation, {}, sum);
}

void cVoranRecordProcessor::sumPhasors(int number, const voran::CSummationCfg& function)
{
    const sRcdAnlgChanInfo* reference = nullptr;
    std::vector<Phasor> sum;
    for (const auto& input : function.inputs) {
        if (!input.source.function)
            continue;
        const PhasorStream* stream = streamOf(input.source.function, swing, sum.size());
        if (!stream)
            return;
        if (!reference) {
            reference = &stream->header;
            sum.resize(stream->phasors.size());
        }
        const Phasor weight = double(input.scale) * turnedBy(input.angleOffset);
        for (std::size_t i = 0; i < sum.size(); ++i)
            sum[i] += weight * stream->phasors[i];
    }
    if (reference) {
        appendPair({number, function.GetName(), *reference, unitsLike(*reference), reference->primaryScale,
                    phaseOfSum(function)},
                   SwingSummation, {}, sum);
    }
}

bool cVoranRecordProcessor::ComputeSequences(const RecordKind& kind)
{
    const auto functions = functionsOf<voran::CSequenceCfg>(kind.sequences[0]);
    for (const auto& [number, function] : functions) {
        // In a swing record, a function that cannot be read ends the step.
        if (!computeSequence(number, *function, kind) && &kind == &swing)
            break;
    }
    return !functions.empty();
}

bool cVoranRecordProcessor::computeSequence(int number, const voran::CSequenceCfg& function, const RecordKind& kind)
{
    const PhasorStream* a = streamOf(function.GetInputPhasor(0), kind);
    const std::size_t length = a ? a->phasors.size() : 0;
    const PhasorStream* b = streamOf(function.GetInputPhasor(1), kind, length);
    const PhasorStream* c = streamOf(function.GetInputPhasor(2), kind, length);
    if (!a || !b || !c)
        return false;

    std::array<std::vector<Phasor>, 3> components;
    for (std::size_t i = 0; i < length; ++i) {
        const auto sample = SequenceComponents(a->phasors[i], b->phasors[i], c->phasors[i]);
        for (std::size_t k = 0; k < components.size(); ++k)
            components[k].push_back(sample[k]);
    }

    const Description description{number, elementNameOf(function), a->header, unitsLike(a->header),
                                  a->header.primaryScale};
    const QString suffix = ChannelNameSuffix(description.units.unit);
    for (std::size_t k = 0; k < components.size(); ++k)
        append(description, kind.sequences[k], sequenceTails[k] + suffix, magnitudesOf(components[k]));
    for (std::size_t k = 0; k < components.size(); ++k)
        append(description, kind.sequences[k], sequenceTails[k] + suffix, degreesOf(components[k], degreesPerRadian),
               1);
    return true;
}

bool cVoranRecordProcessor::ComputeWattsVars(const RecordKind& kind)
{
    const auto functions = functionsOf<voran::CWattsVarsCfg>(kind.watts);
    for (const auto& [number, function] : functions)
        computeWattsVars(number, *function, kind);
    return !functions.empty();
}

/// The power of two sequence functions is that of all three phases: three times the sum over their three components.
std::optional<std::vector<Phasor>> cVoranRecordProcessor::powerOf(InputChannel voltage, InputChannel current,
                                                                  const RecordKind& kind)
{
    const bool isThreePhase = voltage.type == kind.sequences[0] && current.type == kind.sequences[0];
    const double phases = isThreePhase ? 3 : 1;

    std::vector<Phasor> power;
    for (const ChannelType component : std::span(kind.sequences).first(isThreePhase ? 3 : 1)) {
        if (isThreePhase)
            voltage.type = current.type = component;
        const PhasorStream* volts = m_source.stream(voltage);
        const PhasorStream* amps = m_source.stream(current);
        if (amps && power.empty())
            power.resize(amps->phasors.size());
        if (!volts || !amps || std::min(volts->phasors.size(), amps->phasors.size()) < power.size())
            return std::nullopt;
        for (std::size_t i = 0; i < power.size(); ++i)
            power[i] += phases * volts->phasors[i] * std::conj(amps->phasors[i]);
    }
    return power;
}

void cVoranRecordProcessor::computeWattsVars(int number, const voran::VoltsAmpsFunction& function,
                                             const RecordKind& kind)
{
    const InputChannel voltageChannel = channelOf(*function.GetVoltsInputPhasor(), kind.watts);
    const InputChannel currentChannel = channelOf(*function.GetAmpsInputPhasor(), kind.watts);
    const auto power = powerOf(voltageChannel, currentChannel, kind);
    if (!power)
        return;

    const sRcdAnlgChanInfo& voltage = m_source.stream(voltageChannel)->header;
    const sRcdAnlgChanInfo& current = m_source.stream(currentChannel)->header;
    const auto isSinglePhase = [&](InputChannel input) { return input.isWave() || input.type == kind.analog; };
    const auto phase =
        isSinglePhase(voltageChannel) || isSinglePhase(currentChannel) ? std::optional(voltage.phase) : std::nullopt;

    Description description{number, elementNameOf(function), current, wattsUnits(voltage, current),
                            voltage.primaryScale * current.primaryScale};
    append(description, kind.watts, ChannelNameSuffix(description.units.unit, phase),
           tabulate(power->size(), [&](std::size_t i) { return (*power)[i].real(); }));
    description.units = varsUnits(description.units);
    append(description, kind.vars, ChannelNameSuffix(description.units.unit, phase),
           tabulate(power->size(), [&](std::size_t i) { return (*power)[i].imag(); }));
}

bool cVoranRecordProcessor::ComputeImpedances(const RecordKind&)
{
    const auto functions = functionsOf<voran::CImpedanceCfg>(SwingImpedance);
    for (const auto& [number, function] : functions)
        computeImpedance(number, *function);
    return !functions.empty();
}

void cVoranRecordProcessor::computeImpedance(int number, const voran::VoltsAmpsFunction& function)
{
    const PhasorStream* current = streamOf(function.GetAmpsInputPhasor(), swing);
    const PhasorStream* voltage =
        current ? streamOf(function.GetVoltsInputPhasor(), swing, current->phasors.size()) : nullptr;
    if (!voltage)
        return;

    double currentRatio = current->header.primaryScale;
    if (currentRatio <= 0) {
        prompts::warn("CT Ratio is invalid: unity value is assumed");
        currentRatio = 1;
    }
    const Description description{number, elementNameOf(function), current->header,
                                  impedanceUnits(voltage->header, current->header),
                                  voltage->header.primaryScale / currentRatio};
    // The factor is positive, so the angles stay.
    appendPair(description, SwingImpedance, ChannelNameSuffix(description.units.unit),
               tabulate(current->phasors.size(), [&](std::size_t i) {
                   return description.units.valueFactor * impedanceOf(voltage->phasors[i], current->phasors[i]);
               }));
}

void cVoranRecordProcessor::appendPair(const Description& description, ChannelType type, const QString& tail,
                                       const std::vector<Phasor>& phasors)
{
    append(description, type, tail, magnitudesOf(phasors));
    append(description, type, tail, degreesOf(phasors, degreesPerRadian), 1);
}

void cVoranRecordProcessor::append(const Description& description, ChannelType type, const QString& tail,
                                   const Values& values, int numberOffset)
{
    constexpr qsizetype longestName = 32;
    const auto number = std::uint16_t(description.number + numberOffset);
    if (m_appendFailed || m_record.GetChanHdrs(type, number))
        return;

    const sRcdAnlgChanInfo header{.number = number,
                                  .name = description.baseName.left(longestName - tail.size()) + tail,
                                  .type = type,
                                  .unit = description.units.unit,
                                  .alternateUnit = description.units.alternate,
                                  .phase = description.phase,
                                  .domain = UnitDomain::Unit,
                                  .sampleRate = description.reference.sampleRate,
                                  .compression = Compression::RequestFirstDifference,
                                  .fullScale = 1,
                                  .primaryScale = description.ratio,
                                  .primaryOffset = 1,
                                  .reservedFactors = {1, 1},
                                  .pretriggerCount = description.reference.pretriggerCount,
                                  .reservedAfterCounts = description.reference.reservedAfterCounts};
    m_appendFailed = !AppendDerivedChannel(m_record, header, values);
}

} // namespace zek::orsel
