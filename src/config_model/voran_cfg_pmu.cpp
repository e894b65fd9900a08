// The PMU phasors and the continuous-recording channels as the recorder needs them.
#include "config_model/voran_cfg.h"

#include <cmath>
#include <limits>

namespace zek::voran {

namespace {

/// Primary volts or amperes for each secondary unit, at the scale's first point.
std::optional<double> baseUnitRatio(const cScale& scale)
{
    const double unitFactor = scale.GetBaseScale() / scale.GetSecToPriScale();
    const double ratio = static_cast<double>(scale.pri1) / scale.sec1 * unitFactor;
    return std::isfinite(ratio) ? std::optional(ratio) : std::nullopt;
}

/// The magnitude meter of a phasor's input; the angle meter follows it.
int magnitudeMeter(CPMU::InputType type)
{
    return type == CPMU::NegativeSequence ? 2 : type == CPMU::ZeroSequence ? 4 : 0;
}

} // namespace

CPhasor* CVoranCfg::GetPMUPhasor(int inputIndex, CPMU::InputType inputType) const
{
    const cVoranDspCfg& group = channelGroup(0);
    switch (inputType) {
    case CPMU::AnalogInput:
        return group.GetIndexedPhasorAddress(AnalogInputClass, inputIndex);
    case CPMU::PositiveSequence:
    case CPMU::NegativeSequence:
    case CPMU::ZeroSequence:
        return group.GetIndexedPhasorAddress(SequenceClass, inputIndex);
    case CPMU::Summation:
        return group.GetIndexedPhasorAddress(SummationClass, inputIndex);
    }
    return nullptr;
}

std::optional<int> CVoranCfg::ComputePDCScale(const CPhasor* function)
{
    // The peak of the full scale, in steps of 0.00001, spread over 16 bits.
    constexpr double stepsPerCount = 141421.35624 / 65536;
    constexpr double limit = std::numeric_limits<int>::max();

    const std::optional<cScale> scale = function ? function->GetpScale() : std::nullopt;
    const std::optional<double> ratio = scale ? baseUnitRatio(*scale) : std::nullopt;
    if (!ratio)
        return std::nullopt;
    return static_cast<int>(std::clamp(*ratio * scale->fullScale * stepsPerCount + 0.5, -limit, limit));
}

std::optional<float> CVoranCfg::ComputeDSPScale(const CPhasor* function)
{
    constexpr double stepsPerUnit = 100000;

    const std::optional<int> pdcScale = ComputePDCScale(function);
    if (pdcScale.value_or(0) == 0)
        return std::nullopt;
    return static_cast<float>(*baseUnitRatio(*function->GetpScale()) * stepsPerUnit / *pdcScale);
}

void CVoranCfg::ResolvePMU(int version)
{
    cVoranDspCfg& group = channelGroup(0);
    std::erase_if(group.pmuPhasors,
                  [version](const CPMU& phasor) { return version < settings_version::withPMU || !phasor.hasInput(); });
    if (group.pmuPhasors.empty()) {
        pmuIds.clear();
        return;
    }

    std::vector<CrefMeter> meters;
    for (const CPMU& phasor : group.pmuPhasors) {
        CPhasor* input = GetPMUPhasor(phasor.inputIndex, phasor.inputType);
        meters.emplace_back(input, magnitudeMeter(phasor.inputType));
        meters.emplace_back(input, magnitudeMeter(phasor.inputType) + 1);
    }
    meters.emplace_back(group.GetIndexedPhasorAddress(FrequencyClass, 0), 0);
    meters.resize(CMeterGroup::slotCount);
    std::ranges::copy(meters, addMeterGroup(CMeterGroup::pmuName).meters.begin());
}

void CVoranCfg::UpdatePMUInfo()
{
    for (CPMU& phasor : channelGroup(0).pmuPhasors) {
        const CPhasor* input = GetPMUPhasor(phasor.inputIndex, phasor.inputType);
        phasor.scale = ComputeDSPScale(input).value_or(1);
        phasor.pdcScale = ComputePDCScale(input).value_or(1);
    }
}

void CVoranCfg::UpdateCDRInfo(int version)
{
    std::vector<CCDR>& channels = channelGroup(0).cdrChannels;
    std::erase_if(channels, [version](const CCDR& channel) {
        return version < settings_version::withCDR || !channel.hasInput();
    });
    if (channels.empty())
        cdrIds.clear();
}

} // namespace zek::voran
