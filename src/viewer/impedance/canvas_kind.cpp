#include "viewer/impedance/canvas_kind.h"

#include "record_file/generic_record.h"
#include "viewer/impedance/calculators/phase_loop_calculators.h"
#include "viewer/impedance/calculators/positive_sequence_calculators.h"

namespace zek::sarvex {
namespace {

template <typename Calculator>
std::unique_ptr<ImpedanceCalculator> make()
{
    return std::make_unique<Calculator>();
}

CanvasKind kindOfType(ChannelType type)
{
    using enum ChannelType;
    static const std::map<ChannelType, CanvasKind> kinds{
        {FaultAnalog, CanvasKind::HighSpeedLoops},
        {FaultSummation, CanvasKind::HighSpeedLoops},
        {SwingAnalog, CanvasKind::LowSpeedLoops},
        {SwingSummation, CanvasKind::LowSpeedLoops},
        {FaultPositiveSequence, CanvasKind::HighSpeedPosSeq},
        {SwingPositiveSequence, CanvasKind::LowSpeedPosSeq},
        {SwingWatts, CanvasKind::WattVar},
        {SwingVars, CanvasKind::WattVar},
        {SwingImpedance, CanvasKind::Impedance},
    };
    return kinds.contains(type) ? kinds.at(type) : CanvasKind::None;
}

} // namespace

const KindTraits& traitsOf(CanvasKind kind)
{
    using enum ImpedanceInput;
    static const std::map<CanvasKind, KindTraits> traits{
        {CanvasKind::HighSpeedLoops,
         {make<CHSImpedance>,
          {VA, IA, VB, IB, VC, IC},
          "High Speed Voltage or Current Channel",
          "High Speed",
          "High Speed"}},
        {CanvasKind::LowSpeedLoops,
         {make<CLSImpedance>,
          {VA, IA, VB, IB, VC, IC},
          "Low Speed Voltage or Current Channel",
          "Low Speed",
          "Low Speed"}},
        {CanvasKind::HighSpeedPosSeq,
         {make<CHSPosSeqImpedance>,
          {PosSeqVoltage, PosSeqCurrent},
          "High Speed Positive Sequence Voltage or Current Channel",
          "High Speed",
          "High Speed"}},
        {CanvasKind::LowSpeedPosSeq,
         {make<CLSPosSeqImpedance>,
          {PosSeqVoltage, PosSeqCurrent},
          "Low Speed Positive Sequence Voltage or Current Channel",
          "Low Speed",
          "Low Speed"}},
        {CanvasKind::WattVar,
         {make<CLSWattVarImpedance>,
          {Watt, Var, Volt},
          "Low Speed Positive Sequence Voltage or Low Speed Watt or Low Speed Var channel",
          "Low Speed - From Watt-Var",
          "Low Speed From Watt-Var"}},
        {CanvasKind::Impedance,
         {make<CImpedance>,
          {Impedance},
          "Low Speed Impedance channel",
          "Low Speed - From Impedance",
          "Low Speed From Impedance"}},
    };
    return traits.at(kind);
}

bool IsChannelAllowed(const CChannelRecInfo& channel)
{
    const CBrevet& record = *channel.GetRecord();
    const QString product = record.GetProductType();
    const bool isBusRelay = record.isThreePhaseBusRelay();
    const bool isRelay = product == "KDRV" || isBusRelay;

    switch (channel.type) {
    case ChannelType::FaultAnalog:
    case ChannelType::FaultSummation:
    case ChannelType::SwingSummation:
        return isRelay || record.hasChosenChannels();
    case ChannelType::FaultPositiveSequence:
    case ChannelType::SwingAnalog:
        return record.isRecorder();
    case ChannelType::SwingWatts:
    case ChannelType::SwingVars:
        return isRelay || (record.isRecorder() && isNamedThreePhase(channel));
    case ChannelType::SwingPositiveSequence:
    case ChannelType::SwingImpedance:
        return isRelay || record.isRecorder();
    default:
        return false;
    }
}

CanvasKind kindWith(const CChannelRecInfo& channel, CanvasKind present)
{
    if (present == CanvasKind::WattVar && CLSWattVarImpedance().inputFor(channel))
        return present;
    const CanvasKind kind = kindOfType(channel.type);
    return present == CanvasKind::None || present == kind ? kind : CanvasKind::None;
}

} // namespace zek::sarvex
