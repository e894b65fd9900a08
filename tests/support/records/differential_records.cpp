// Relay records with the operate and restraint currents of their differential elements.
#include "support/records/line_fault.h"
#include "support/records/sample_records.h"

#include <complex>
#include <numbers>

namespace zek::test {

using namespace orsel;

namespace {

constexpr int PhaseCount = 3;
/// In secondary amperes.
constexpr double BaseCurrent = 1.25;
/// Of the current that would leave the zone, so much still does during a fault inside it.
constexpr double OutflowShare = 0.3;

struct ZoneInput {
    int firstChannel;
    double weight = 1;
};

struct Zone {
    const char* name;
    std::vector<ZoneInput> inputs;
    int phaseCount = PhaseCount;
};

struct Relay {
    /// Phase A of the input whose current the fault draws off.
    int outflowChannel;
    std::vector<Zone> zones;
    const char* settingsVersion;
    const char* settings;
};

// The two sides of a transformer do not quite cancel, as its tap changer is off the middle.
const Relay TransformerRelay{
    9,
    {{"87", {{3}, {6}, {9, 0.92}, {12}, {15}}}},
    "6",
    "[D87]\r\nENABLED=1\r\nIOMIN=0.3\r\nIRS=5\r\nS1=20\r\nS2=40\r\nHIGH=10\r\n[NAMEPLATE]\r\nPHASECAP=100\r\n"};

const Relay BusRelay{0,
                     {{"87B-1", {{0}, {9}, {12}, {15}}}, {"87B-2", {{3}, {6}}}, {"87T", {{9, 2}, {12, -3.1}}}},
                     "3",
                     "[D87B_1]\r\nENAB=1\r\nIO_MIN=0.25\r\nIRS=2\r\nS1=20\r\nS2=50\r\nHIGH_SETTING=10\r\n"
                     "[D87B_2]\r\nENAB=0\r\n"
                     "[D87T]\r\nENAB=1\r\nIO_MIN=0.3\r\nIRS=4\r\nS1=30\r\nS2=60\r\nHIGH_SETTING=8\r\n"
                     "[HDRVSYS]\r\nBASE_MVA=200\r\nBUS_VOLTAGE=230\r\n"
                     "[WINDING_CONN]\r\nTRF_MVA=100\r\nTRF_NONBUSSIDE_VOLTAGE=115\r\n"};

const Relay Mx2Relay{0,
                     {{"87", {{0}, {9}, {12}, {15}}, 1}},
                     "1",
                     "[D87]\r\nENAB=1\r\nIO_MIN=0.25\r\nIRS=2\r\nS1=20\r\nS2=50\r\nHIGH_SETTING=10\r\n"};

/// In per unit, over the cycle that ends at the sample; over the first cycle for the samples within that.
std::complex<double> phasorAt(const AnalogChannel& channel, int sample, int samplesPerCycle)
{
    const int first = std::max(sample + 1 - samplesPerCycle, 0);
    std::complex<double> sum;
    for (int index = first; index < first + samplesPerCycle; ++index)
        sum += double(channel.samples[index]) * std::polar(1.0, -2 * std::numbers::pi * index / samplesPerCycle);
    return sum * channel.header.scale * std::numbers::sqrt2 / (samplesPerCycle * BaseCurrent);
}

void addZone(RecordBuilder& record, const Zone& zone)
{
    const sRcdAnlgChanInfo model = record.analogs.front().header;
    const int sampleCount = static_cast<int>(record.analogs.front().samples.size());
    const int samplesPerCycle = model.sampleRate / record.ident.systemFrequency;

    std::array<std::vector<double>, PhaseCount> operate;
    std::array<std::vector<double>, PhaseCount> restraint;
    for (int phase = 0; phase < zone.phaseCount; ++phase) {
        for (int sample = 0; sample < sampleCount; ++sample) {
            std::complex<double> sum;
            double magnitudes = 0;
            for (const auto& [firstChannel, weight] : zone.inputs) {
                const auto current = weight * phasorAt(record.analogs[firstChannel + phase], sample, samplesPerCycle);
                sum += current;
                magnitudes += std::abs(current);
            }
            operate[phase].push_back(std::abs(sum));
            restraint[phase].push_back(magnitudes / 2);
        }
    }

    for (const auto& [quantity, phases] : {std::pair("IO", &operate), {"IR", &restraint}}) {
        for (int phase = 0; phase < zone.phaseCount; ++phase) {
            const QString name = QStringLiteral("%1 %2 %3").arg(zone.name, quantity, QChar(u'A' + phase));
            AnalogChannel& channel =
                record.addAnalog(ChannelType::FaultAnalog, name, {},
                                 {model.sampleRate, static_cast<int>(record.analogs.front().header.pretriggerCount)});
            channel.setValues((*phases)[phase]);
            channel.header.unit = channel.header.alternateUnit = Unit::PerUnit;
            channel.header.phase = Phase(int(Phase::A) + phase);
        }
    }
}

} // namespace

RecordBuilder differentialFaultRecord(const RecordOptions& options)
{
    const Relay& busRelay = options.product == Product::HdrvMx2 ? Mx2Relay : BusRelay;
    const Relay& relay = options.product == Product::Sdrv ? TransformerRelay : busRelay;
    RecordBuilder record = relayFaultRecord(options);
    record.ident.settingsVersion = relay.settingsVersion;
    record.settings += relay.settings;

    AnalogChannel& outflow = record.analogs[relay.outflowChannel];
    const auto lead = static_cast<std::size_t>(LineFault::PickupTime * outflow.header.sampleRate);
    for (std::int16_t& sample : std::span(outflow.samples).subspan(outflow.header.pretriggerCount - lead))
        sample = static_cast<std::int16_t>(sample * OutflowShare);

    for (const Zone& zone : relay.zones)
        addZone(record, zone);
    return record;
}

} // namespace zek::test
