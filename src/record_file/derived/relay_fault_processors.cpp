#include "record_file/derived/relay_fault_processors.h"

#include "platform/core/text.h"
#include "record_file/record_error.h"

#include <algorithm>
#include <cmath>

namespace zek::orsel {
namespace {

constexpr int phaseCount = 3;
constexpr Phase phases[] = {Phase::A, Phase::B, Phase::C};
/// The three voltages come first.
constexpr int firstCurrent = 3;

template <typename... More>
Values sumOf(const Values& first, const More&... more)
{
    return tabulate(first.size(), [&](std::size_t i) { return (first[i] + ... + more[i]); });
}

Values residualOf(const std::array<Values, 3>& input)
{
    return sumOf(input[0], input[1], input[2]);
}

constexpr std::array windings{"HV", "LV", "TV"};
constexpr int transformerInputCount = 5;
constexpr double oneOverRootThree = 0.5773502691896;

struct TransformerInput {
    /// 1 for the winding that the input belongs to.
    std::array<int, windings.size()> membership{};
    double voltage = 0;
    double turns = 1;
    double connectionFactor = 1;
};

TransformerInput readTransformerInput(const Profile& settings, int number)
{
    const QString name = format("INPUT%d", number);
    TransformerInput input{.turns = settings.real(name, "CTTURNS", 1),
                           .connectionFactor = settings.integer(name, "CTCONN", 1) == 1 ? 1 : oneOverRootThree};
    for (std::size_t winding = 0; winding < windings.size(); ++winding) {
        input.membership[winding] = settings.integer(windings[winding], name);
        input.voltage += input.membership[winding] * settings.real(windings[winding], "VOLTAGE");
    }
    return input;
}

/// The weights of a phase, the next one and the one after it that undo a transformer's phase shift and remove the
/// zero sequence; all 0 for an angle that no vector group has.
std::array<double, 3> CompensateVectorGroup(double degrees)
{
    constexpr int step = 30;
    constexpr std::array<int, 3> rows[] = {{2, -1, -1}, {1, -1, 0}, {1, -2, 1},  {0, -1, 1}, {-1, -1, 2}, {-1, 0, 1},
                                           {-2, 1, 1},  {-1, 1, 0}, {-1, 2, -1}, {0, 1, -1}, {1, 1, -2},  {1, 0, -1}};
    if (!(std::abs(degrees) < 360) || int(degrees) % step != 0)
        return {};
    const int row = (int(degrees) + 360) % 360 / step;
    const double scale = row % 2 == 0 ? 0.33333333333 : oneOverRootThree;
    return {rows[row][0] * scale, rows[row][1] * scale, rows[row][2] * scale};
}

} // namespace

RelayFaultProcessor::ThreePhase RelayFaultProcessor::fetchInput(int firstNumber) const
{
    return {fetch(firstNumber), fetch(firstNumber + 1), fetch(firstNumber + 2)};
}

RelayProcessor::Channel RelayFaultProcessor::summation(int number, const QString& name, Template from,
                                                       Values values) const
{
    sRcdAnlgChanInfo header = headerAt(from.position);
    header.number = std::uint16_t(number);
    header.name = name;
    header.type = ChannelType::FaultSummation;
    header.phase = from.phase.value_or(header.phase);
    return {header, std::move(values)};
}

std::vector<RelayProcessor::Channel>
RelayFaultProcessor::mainAndAuxiliarySums(const std::array<Template, 6>& templates) const
{
    const ThreePhase main = fetchInput(firstCurrent);
    const ThreePhase auxiliary = fetchInput(firstCurrent + phaseCount);

    std::vector<Channel> channels;
    const auto add = [&](const QString& name, Values values) {
        channels.push_back(summation(int(channels.size()), name, templates[channels.size()], std::move(values)));
    };
    add("3Io_Main", residualOf(main));
    add("3Io_Aux", residualOf(auxiliary));
    add("3Io_(Main+Aux)", sumOf(channels[0].values, channels[1].values));
    for (int phase = 0; phase < phaseCount; ++phase)
        add(format("I%c_(Main+Aux)", "ABC"[phase]), sumOf(main[phase], auxiliary[phase]));
    return channels;
}

std::vector<RelayProcessor::Channel> cKDRVFaultProcessor::ComputeChannels()
{
    useSource(ChannelType::FaultAnalog, firstCurrent);
    // The third and the fourth current input enter no sum, but a record without them is not this relay's.
    fetchInput(firstCurrent + 2 * phaseCount);
    fetchInput(firstCurrent + 3 * phaseCount);
    return mainAndAuxiliarySums({{{3}, {6}, {4}, {9, Phase::A}, {12, Phase::B}, {5, Phase::C}}});
}

std::vector<RelayProcessor::Channel> cGDRVFaultProcessor::ComputeChannels()
{
    useSource(ChannelType::FaultAnalog, firstCurrent);
    return mainAndAuxiliarySums(
        {{{3, Phase::A}, {6, Phase::B}, {9, Phase::C}, {3, Phase::A}, {3, Phase::B}, {3, Phase::C}}});
}

std::vector<RelayProcessor::Channel> cHDRVFaultProcessor::ComputeChannels()
{
    constexpr int inputCount = 6;
    useSource(ChannelType::FaultAnalog, 0);

    std::vector<Channel> channels;
    for (int input = 0; input < inputCount; ++input) {
        const QString name = m_settings.text("ANALOGNAMES", format("INPUT%d", input + 1), format("Input%d", input + 1));
        const int first = input * phaseCount;
        channels.push_back(
            summation(input, "3Io_" + name, {std::size_t(first), Phase::Unset}, residualOf(fetchInput(first))));
    }
    return channels;
}

std::vector<RelayProcessor::Channel> cSDRVFaultProcessor::ComputeChannels()
{
    useSource(ChannelType::FaultAnalog, firstCurrent);
    m_compression = Compression::RequestSecondDifference;

    const auto inputs =
        tabulate(transformerInputCount, [this](std::size_t i) { return readTransformerInput(m_settings, int(i) + 1); });
    const auto reference = std::ranges::find_if(
        inputs, [](const TransformerInput& input) { return input.membership[0] == 1 || input.membership[1] == 1; });
    if (reference == inputs.end() || reference->voltage * reference->turns == 0)
        throw RecordFailure{RecordError::SettingsFile};

    std::array<ThreePhase, windings.size()> sums;
    for (int index = 0; index < transformerInputCount; ++index) {
        const TransformerInput& input = inputs[index];
        const int first = firstCurrent + index * phaseCount;
        const ThreePhase currents = fetchInput(first);
        const auto weights = CompensateVectorGroup(headerAt(first + phaseCount - 1).phaseCorrection);
        const double factor =
            input.connectionFactor * input.voltage * input.turns / (reference->voltage * reference->turns);

        for (int phase = 0; phase < phaseCount; ++phase) {
            const Values referred = tabulate(m_length, [&](std::size_t i) {
                return factor * (weights[0] * currents[phase][i] + weights[1] * currents[(phase + 1) % phaseCount][i] +
                                 weights[2] * currents[(phase + 2) % phaseCount][i]);
            });
            for (std::size_t winding = 0; winding < windings.size(); ++winding) {
                Values& sum = sums[winding][phase];
                sum.resize(m_length);
                for (std::size_t i = 0; i < m_length; ++i)
                    sum[i] += input.membership[winding] * referred[i];
            }
        }
    }

    std::vector<Channel> channels;
    for (int phase = 0; phase < phaseCount; ++phase) {
        for (std::size_t winding = 0; winding < windings.size(); ++winding) {
            channels.push_back(summation(int(channels.size()), format("I%s.%cphase", windings[winding], "ABC"[phase]),
                                         {firstCurrent + winding, phases[phase]}, std::move(sums[winding][phase])));
        }
    }
    return channels;
}

} // namespace zek::orsel
