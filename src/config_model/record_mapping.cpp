// Which record channels belong to which functions.
#include "config_model/voran_cfg.h"

#include <map>

namespace zek::voran {

namespace {

using namespace record_kind;

struct KindLayout {
    eVoranCfgClass functionClass;
    int stride; ///< Channel numbers that one function takes.
};

const std::map<int, KindLayout> kindLayouts{
    {External, {ExternalInputClass, 1}},         {ExternalEvents, {ExternalInputClass, 1}},
    {FaultAnalog, {AnalogInputClass, 1}},        {FaultHarmonic, {AnalogInputClass, 1}},
    {FaultDistortion, {AnalogInputClass, 1}},    {SwingAnalog, {AnalogInputClass, 2}},
    {FaultNegativeSequence, {SequenceClass, 2}}, {FaultPositiveSequence, {SequenceClass, 2}},
    {FaultZeroSequence, {SequenceClass, 2}},     {SwingPositiveSequence, {SequenceClass, 2}},
    {SwingNegativeSequence, {SequenceClass, 2}}, {SwingZeroSequence, {SequenceClass, 2}},
    {FaultSummation, {SummationClass, 2}},       {SwingSummation, {SummationClass, 2}},
    {FaultWatts, {WattsVarsClass, 1}},           {FaultVars, {WattsVarsClass, 1}},
    {SwingWatts, {WattsVarsClass, 1}},           {SwingVars, {WattsVarsClass, 1}},
    {SwingFrequency, {FrequencyClass, 1}},       {SwingImpedance, {ImpedanceClass, 2}},
    {PowerFactor, {PowerFactorClass, 2}},
};

struct Recording {
    int kind;
    int width;
};

struct ClassRecordings {
    Recording fault;
    Recording swing;
};

const std::map<eVoranCfgClass, ClassRecordings> classRecordings{
    {AnalogInputClass, {{FaultAnalog, 1}, {SwingAnalog, 2}}},
    {SummationClass, {{FaultSummation, 1}, {SwingSummation, 2}}},
    {SequenceClass, {{FaultPositiveSequence, 2}, {SwingPositiveSequence, 2}}},
    {ImpedanceClass, {{NotRecorded, 0}, {SwingImpedance, 2}}},
    {WattsVarsClass, {{FaultWatts, 1}, {SwingWatts, 1}}},
    {FrequencyClass, {{NotRecorded, 0}, {SwingFrequency, 0}}},
};

} // namespace

std::vector<int> CVoranCfg::GetcRecordIndices(int recordKind) const
{
    const auto layout = kindLayouts.find(recordKind);
    if (layout == kindLayouts.end() || recordKind > SwingImpedance)
        return {};

    const auto [functionClass, stride] = layout->second;
    std::vector<int> numbers;
    for (int index = 0; index < FunctionsPerDsp(functionClass) * channelGroupCount(); ++index) {
        const CPhasor* function = MapToPhasor(recordKind, index * stride);
        if (function && (functionClass == FrequencyClass || function->AreInputsDefined()))
            numbers.push_back(index * stride);
    }
    return numbers;
}

CPhasor* CVoranCfg::MapToPhasor(int recordKind, int number) const
{
    const auto layout = kindLayouts.find(recordKind);
    if (layout == kindLayouts.end() || number < 0)
        return nullptr;

    const auto [functionClass, stride] = layout->second;
    const int index = number / stride;
    const int perGroup = FunctionsPerDsp(functionClass);
    if (index >= perGroup * channelGroupCount())
        return nullptr;
    return channelGroup(index / perGroup).GetIndexedPhasorAddress(functionClass, index % perGroup);
}

RecordMapping CPhasor::GetcRecordMapping(int recordKind) const
{
    const bool isFault =
        recordKind == FaultPositiveSequence || recordKind == FaultSummation || recordKind == FaultWatts;
    const bool isSwing = recordKind >= SwingPositiveSequence && recordKind <= SwingImpedance;
    const auto recordings = classRecordings.find(functionClass());
    if ((!isFault && !isSwing) || recordings == classRecordings.end())
        return {};

    const Recording recording = isFault ? recordings->second.fault : recordings->second.swing;
    if (functionClass() == FrequencyClass)
        return {recording.kind, groupIndex()};

    const auto& firstUserChannel = classTable[functionClass()].firstUserChannel;
    const int position = firstUserChannel.at(groupIndex()) - firstUserChannel.front() + GetChannelIndex();
    return {recording.kind, position * recording.width};
}

} // namespace zek::voran
