#include "support/records/sample_records.h"

#include "support/records/line_fault.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <random>

namespace zek::test {

using namespace orsel;

namespace {

using std::numbers::pi;
using Signal = std::function<double(double time)>;

constexpr int SamplesPerCycle = 96;
constexpr int SecondsPerDay = 86'400;
constexpr Phase Phases[] = {Phase::A, Phase::B, Phase::C};

/// The times of a channel's samples, in seconds from the trigger.
struct TimeAxis {
    int rate;
    double before;
    double after;

    Sampling sampling() const { return {rate, static_cast<int>(std::lround(before * rate))}; }

    std::vector<double> sample(const Signal& signal) const
    {
        std::vector<double> values;
        for (long index = -sampling().pretriggerCount; index < std::lround(after * rate); ++index)
            values.push_back(signal(static_cast<double>(index) / rate));
        return values;
    }
};

/// A three-phase set of inputs.
struct Element {
    const char* name;
    char quantity;
    Unit unit;
    double ratio;
    double (LineFault::*wave)(int, double) const;
    double noise; ///< The standard deviation.
};

constexpr Element Elements[] = {
    {"Bus 1", 'V', Unit::Volts, LineFault::VoltageRatio, &LineFault::busVoltage, 0.03},
    {"Line 12", 'I', Unit::Amperes, LineFault::CurrentRatio, &LineFault::lineCurrent, 0.003},
    {"Line 14", 'I', Unit::Amperes, LineFault::CurrentRatio, &LineFault::neighbourCurrent, 0.003},
};

QString inputName(const Element& element, int phase)
{
    return QStringLiteral("%1:%2%3").arg(element.name).arg(element.quantity).arg(QChar(u'a' + phase));
}

RecordBuilder emptyRecord(const RecordOptions& options, RecordType type)
{
    RecordBuilder record(options.product, type, options.version);
    record.ident.systemFrequency = options.frequency;
    return record;
}

sRcdAnlgChanInfo& addChannel(RecordBuilder& record, ChannelType type, const QString& name, Unit unit, double ratio,
                             const TimeAxis& axis, const Signal& signal)
{
    // Before version 4 there is only one type of analog channel.
    const bool isUntyped = record.header.version < record_version::TypeBits;
    AnalogChannel& channel = record.addAnalog(isUntyped ? ChannelType::Analog : type, name, {}, axis.sampling());
    channel.setValues(axis.sample(signal));
    channel.header.unit = channel.header.alternateUnit = unit;
    channel.header.primaryScale = ratio;
    channel.header.flags = sRcdAnlgChanInfo::HasPrimaryScale;
    return channel.header;
}

void addFaultWaves(RecordBuilder& record, const RecordOptions& options, const LineFault& fault, const TimeAxis& axis)
{
    constexpr double KilovoltBase = 230;
    const bool isPhaseAOnly = options.product == Product::HdrvMx2;
    std::minstd_rand random;
    for (const Element& element : Elements) {
        std::normal_distribution noise(0.0, element.noise);
        for (int phase = 0; phase < (isPhaseAOnly ? 1 : 3); ++phase) {
            const auto signal = [&](double time) {
                return (fault.*element.wave)(phase, time + LineFault::PickupTime) + noise(random);
            };
            const QString name = (isPhaseAOnly ? "A:" : "") + inputName(element, phase);
            auto& header =
                addChannel(record, ChannelType::FaultAnalog, name, element.unit, element.ratio, axis, signal);
            header.phase = Phases[phase];
            header.primaryOffset = KilovoltBase;
        }
    }
}

void addFaultContacts(RecordBuilder& record, const LineFault& fault, const TimeAxis& axis)
{
    struct Contact {
        const char* name;
        double closes; ///< Seconds after the fault began.
        double opens;
    };
    constexpr double Never = 1000;
    const double cleared = fault.clearingTime();
    const Contact contacts[] = {
        {"Line 12:Pickup", LineFault::PickupTime, cleared + 0.014},
        {"Line 12:Zone 1", LineFault::TripTime - 0.004, cleared + 0.010},
        {"Line 12:Trip", LineFault::TripTime, cleared + 0.100},
        {"Line 12:Carrier", LineFault::PickupTime + 0.006, cleared + 0.050},
        {"Line 12:52a", -Never, LineFault::ContactsPart},
        {"Line 12:52b", LineFault::ContactsPart + 0.012, Never},
        {"Line 14:Trip", Never, Never},
        {"Line 14:52a", -Never, Never},
    };
    for (const Contact& contact : contacts) {
        const std::vector<double> states = axis.sample([&](double time) {
            const double age = time + LineFault::PickupTime;
            return age >= contact.closes && age < contact.opens;
        });
        record.addDigital(contact.name, {states.begin(), states.end()}, axis.sampling());
    }
}

void addFaultEvents(RecordBuilder& record, const LineFault& fault)
{
    const auto add = [&](double age, const char* type, const char* description, const char* state) -> sRcdEvent& {
        sRcdEvent& event = record.addEvent(age - LineFault::PickupTime, "~el~TY~DE ~st", "Line 12");
        event.Type = type;
        event.Description = description;
        event.DetectorState = state;
        return event;
    };
    constexpr int PhaseAToGround = 4;

    sRcdEvent& trigger = add(LineFault::PickupTime, "AI", "Ia", "High");
    trigger.LogText = "~el~DE ~st magnitude, above ~p1";
    trigger.parameters[0] = floatParameter(3, "%.1f A");
    trigger.priority = 1;

    sRcdEvent& location = add(LineFault::TripTime - 0.004, "FL", "Zone 1", "Active");
    location.LogText = "~el~DE ~p1 fault at ~p2";
    location.parameters[0] = integerParameter(PhaseAToGround, "%s", Conversion::PHASE_GND_TXT);
    location.parameters[1] =
        floatParameter(static_cast<float>(fault.distance() * LineFault::LineKilometres), "%.1f km");

    add(LineFault::TripTime, "EI", "Trip", "Active");
    add(LineFault::ContactsPart, "EI", "52a", "Inactive");
    add(LineFault::ContactsPart + 0.012, "EI", "52b", "Active");
    add(fault.clearingTime() + 0.100, "EI", "Trip", "Inactive");
}

void addFault(RecordBuilder& record, const RecordOptions& options)
{
    const LineFault fault(options.frequency);
    const TimeAxis axis{options.frequency * SamplesPerCycle, 0.2, 0.5};
    addFaultWaves(record, options, fault, axis);
    addFaultContacts(record, fault, axis);
    addFaultEvents(record, fault);
}

/// The angle between the two ends of the line, in radians.
double swingAngle(double time)
{
    return 0.45 + (time < 0 ? 0 : 0.7 * std::exp(-time / 5) * std::sin(2 * pi * 0.8 * time));
}

/// Phase A of one of the `Elements` during the swing.
std::complex<double> swingPhasor(std::size_t element, double time)
{
    const std::complex<double> nearSource = std::polar(68.0, swingAngle(time));
    const std::complex<double> current = (nearSource - 66.0) / std::polar(22.0, 1.43);
    const std::complex<double> phasors[] = {nearSource - current * std::polar(3.2, 1.5), current, 0.8 * current};
    return phasors[element];
}

void addSwingParts(RecordBuilder& record, const TimeAxis& axis)
{
    for (const std::size_t index : {0, 1}) {
        const Element& element = Elements[index];
        const QString name = QStringLiteral("%1 positive, ").arg(element.quantity);
        addChannel(record, ChannelType::SwingPositiveSequence, name + "real", element.unit, element.ratio, axis,
                   [&](double time) { return swingPhasor(index, time).real(); });
        addChannel(record, ChannelType::SwingPositiveSequence, name + "imag.", element.unit, element.ratio, axis,
                   [&](double time) { return swingPhasor(index, time).imag(); });
    }
}

void addSwingPhasors(RecordBuilder& record, const TimeAxis& axis)
{
    for (std::size_t index = 0; index < std::size(Elements); ++index) {
        const Element& element = Elements[index];
        for (int phase = 0; phase < 3; ++phase) {
            const auto phasor = [&](double time) {
                return swingPhasor(index, time) * std::polar(1.0, -2 * pi / 3 * phase);
            };
            const auto magnitude = [&](double time) { return std::abs(phasor(time)); };
            const auto angle = [&](double time) { return std::arg(phasor(time)) * 180 / pi; };
            const QString name = inputName(element, phase);
            addChannel(record, ChannelType::SwingAnalog, name + " Mag", element.unit, element.ratio, axis, magnitude)
                .phase = Phases[phase];
            addChannel(record, ChannelType::SwingAnalog, name + " Ang", Unit::Degrees, 1, axis, angle).phase =
                Phases[phase];
        }
    }
}

void addSwing(RecordBuilder& record, const RecordOptions& options, double before, double after)
{
    const TimeAxis axis{options.frequency, before, after};
    if (options.product == Product::Kdrv)
        addSwingParts(record, axis);
    else
        addSwingPhasors(record, axis);

    addChannel(record, ChannelType::SwingFrequency, "Frequency", Unit::Hertz, 1, axis, [&](double time) {
        const double turned = std::arg(swingPhasor(0, time) / swingPhasor(0, time - 1.0 / axis.rate));
        return options.frequency + turned * axis.rate / (2 * pi);
    });
}

/// Secondary amperes over a day, with a morning and an evening peak.
double dailyLoad(double second)
{
    const double angle = 2 * pi * second / SecondsPerDay;
    return 1.2 - 0.35 * std::cos(angle - 0.7) - 0.2 * std::cos(2 * angle - 0.9) + 0.02 * std::sin(61 * angle);
}

} // namespace

RecordBuilder faultRecord(const RecordOptions& options)
{
    RecordBuilder record = emptyRecord(options, RecordType::Fault);
    addFault(record, options);
    return record;
}

RecordBuilder swingRecord(const RecordOptions& options)
{
    RecordBuilder record = emptyRecord(options, RecordType::Swing);
    addSwing(record, options, 10, 20);
    record.addEvent(0, "~el power swing detected", "Line 12");
    return record;
}

RecordBuilder faultAndSwingRecord(const RecordOptions& options)
{
    RecordBuilder record = emptyRecord(options, RecordType::FaultAndSwing);
    addFault(record, options);
    addSwing(record, options, 10, 20);
    return record;
}

RecordBuilder continuousRecord(const RecordOptions& options)
{
    RecordBuilder record = emptyRecord(options, RecordType::Continuous);
    addSwing(record, options, 0, 60);
    return record;
}

RecordBuilder trendLogRecord(const RecordOptions& options)
{
    constexpr int Step = 300;
    RecordBuilder record = emptyRecord(options, RecordType::TrendLog);
    std::vector<double> currents;
    std::vector<double> voltages;
    for (std::uint32_t second = record.time.seconds - SecondsPerDay; second < record.time.seconds; second += Step) {
        record.times.push_back(second);
        currents.push_back(dailyLoad(second));
        voltages.push_back(68 - 1.4 * currents.back());
    }

    const ChannelType type =
        options.version < record_version::TypedChunks ? ChannelType::Analog : ChannelType::TrendLog;
    const auto add = [&](const char* name, Unit unit, const std::vector<double>& values) {
        AnalogChannel& channel = record.addAnalog(type, name, {}, {Step});
        channel.setValues(values);
        channel.header.unit = channel.header.alternateUnit = unit;
    };
    add("Load current", Unit::Amperes, currents);
    add("Bus voltage", Unit::Volts, voltages);
    return record;
}

RecordBuilder eventLogRecord(const RecordOptions& options)
{
    RecordBuilder record = emptyRecord(options, RecordType::EventLog);
    addFaultEvents(record, LineFault(options.frequency));
    return record;
}

RecordBuilder trendFile(const QString& name, TrendOption option, std::uint32_t startSecond, Unit unit, int minutes)
{
    constexpr int Interval = 60;
    RecordBuilder record(Product::Voran, RecordType::Trend);
    record.time = {.seconds = startSecond};
    record.header.setIdentifier({startSecond});
    record.header.setTrendOption(option);

    // The voltage sags a little under load; the frequency wanders by a few hundredths.
    const auto value = [unit](double second) {
        switch (unit) {
        case Unit::Kilovolts:
            return 132.8 * (1.02 - 0.025 * dailyLoad(second));
        case Unit::Hertz:
            return 60 + 0.012 * std::sin(2 * pi * second / 5400) + 0.006 * std::sin(2 * pi * second / 770);
        default:
            return dailyLoad(second);
        }
    };
    std::vector<double> values;
    for (int minute = 0; minute < minutes; ++minute)
        values.push_back(value(startSecond + minute * Interval));

    AnalogChannel& channel = record.addTrend(ChannelType::TrendMagnitude, name, startSecond, Interval, {}).channel;
    channel.setValues(values);
    channel.header.unit = channel.header.alternateUnit = unit;
    if (unit == Unit::Amperes) {
        channel.header.primaryScale = LineFault::CurrentRatio;
        channel.header.flags = sRcdAnlgChanInfo::HasPrimaryScale;
    }
    return record;
}

} // namespace zek::test
