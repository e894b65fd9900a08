#include "platform/core/text.h"
#include "record_file/derived/recorder_units.h"
#include "record_file/generic_record.h"
#include "support/configuration/configuration_builder.h"
#include "support/records/device_records.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

#include <csignal>
#include <numbers>

#include <sys/resource.h>

namespace zek::orsel {
namespace {

using enum ChannelType;
using test::RecordBuilder;
using test::sandbox;

sRcdAnlgChanInfo& addConstant(RecordBuilder& record, ChannelType type, double value)
{
    auto& channel = record.addAnalog(type, "source", {}, {.rate = 60});
    channel.setValues(std::vector(50, value));
    return channel.header;
}

sRcdAnlgChanInfo& addWave(RecordBuilder& record, double rms, double radians, double hertz = 60,
                          test::Sampling sampling = {5760, 1152})
{
    auto& channel = record.addAnalog(FaultAnalog, "source", {}, sampling);
    channel.setValues(tabulate(9600, [&](std::size_t s) {
        return std::numbers::sqrt2 * rms * std::cos(2 * std::numbers::pi * hertz * (s + 0.5) / sampling.rate + radians);
    }));
    channel.header.unit = channel.header.alternateUnit = rms > 10 ? Unit::Volts : Unit::Amperes;
    return channel.header;
}

QString saved(const RecordBuilder& record)
{
    return record.save(sandbox().path("record.vrr"));
}

struct Derived {
    sRcdAnlgChanInfo header;
    std::vector<double> values;

    double middle() const { return values.at(values.size() / 2); }
};

/// Every channel that the file has besides the sources, by name; an angle under its magnitude's name and "<".
std::map<QString, Derived> derivedIn(const QString& path)
{
    cGenericRecord record("test", path);
    EXPECT_TRUE(record.IsValidCRC());
    std::map<QString, Derived> channels;
    for (int code = int(FaultAnalog); code < ChannelTypeCount; ++code) {
        for (const auto& header : record.GetChanHdrs(ChannelType(code)).value_or(std::vector<sRcdAnlgChanInfo>())) {
            if (header.name != "source") {
                const QString key = channels.contains(header.name) ? header.name + '<' : header.name;
                EXPECT_TRUE(
                    channels.emplace(key, Derived{header, record.GetChan(header.number, header.type)->values}).second);
            }
        }
    }
    return channels;
}

std::map<QString, Derived> processed(const RecordBuilder& record)
{
    const QString path = saved(record);
    EXPECT_TRUE(cGenericRecord("test", path).ProcessRecord());
    const QByteArray once = test::contentsOf(path);
    EXPECT_TRUE(cGenericRecord("test", path).ProcessRecord());
    EXPECT_EQ(test::contentsOf(path), once);
    return derivedIn(path);
}

RecordBuilder relayRecord(Product product, RecordType type, const QByteArray& settings,
                          const std::vector<double>& values)
{
    RecordBuilder record(product, type);
    record.settings = settings;
    record.ident.unitId = "U";
    for (const double value : values)
        addConstant(record, type == RecordType::Fault ? FaultAnalog : SwingPositiveSequence, value);
    if (type == RecordType::Swing)
        addConstant(record, SwingFrequency, 60);
    return record;
}

TEST(RelayProcessing, LineAndFeederRelaysSumTheirTwoInputs)
{
    for (const Product product : {Product::Kdrv, Product::Gdrv}) {
        auto channels =
            processed(relayRecord(product, RecordType::Fault, "[ID]", {0, 0, 0, 1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(channels.size(), 6u);
        for (const auto& [name, value] : {std::pair{"3Io_Main", 6},
                                          {"3Io_Aux", 15},
                                          {"3Io_(Main+Aux)", 21},
                                          {"IA_(Main+Aux)", 5},
                                          {"IB_(Main+Aux)", 7},
                                          {"IC_(Main+Aux)", 9}})
            EXPECT_NEAR(channels[name].middle(), value, 1e-3) << name;
    }
}

TEST(RelayProcessing, ARecordThatLacksASourceOrItsSettingsStaysAsItIs)
{
    for (const auto& record : {relayRecord(Product::Kdrv, RecordType::Fault, "[ID]", std::vector(9, 1.0)),
                               relayRecord(Product::Gdrv, RecordType::Fault, "[ID]", std::vector(9, 1.0)),
                               relayRecord(Product::Sdrv, RecordType::Fault, "[ID]", std::vector(18, 1.0)),
                               relayRecord(Product::Hdrv, RecordType::Fault, "", std::vector(18, 1.0))}) {
        const QByteArray before = test::contentsOf(saved(record));
        EXPECT_FALSE(cGenericRecord("test", saved(record)).ProcessRecord());
        EXPECT_EQ(test::contentsOf(sandbox().path("record.vrr")), before);
    }
}

TEST(RelayProcessing, SwingRecordsGainPowerAndImpedance)
{
    auto line =
        processed(relayRecord(Product::Kdrv, RecordType::Swing, "[LINE]\nCT_RATIO=400\nPT_RATIO=2000", {100, 0, 1, 1}));
    EXPECT_NEAR(line["P_3ø.U"].middle(), 300, 0.05);
    EXPECT_NEAR(line["Var_3ø.U"].middle(), -300, 0.05);
    EXPECT_NEAR(line["Z+ve(Mag).U"].middle(), 70.71, 0.01);
    EXPECT_NEAR(line["Z+ve(Angle).U"].middle(), -45, 0.01);
    EXPECT_EQ(line["P_3ø.U"].header.primaryScale, 800'000);
    EXPECT_EQ(line["Z+ve(Mag).U"].header.primaryScale, 5);
    EXPECT_EQ(line["IL(Mag).U"].header.number, 6);

    auto bus =
        processed(relayRecord(Product::Hdrv, RecordType::Swing, "[INPUT3_CTCONN]\nCT_RATIO=240", std::vector(14, 1.0)));
    EXPECT_EQ(bus.size(), 38u);
    EXPECT_EQ(bus["IL3(Mag).U"].header.primaryScale, 240);
    EXPECT_EQ(bus["IL6(Angle).U"].header.number, 27);
}

TEST(RelayProcessing, BusResidualsAreNamedAfterTheirInputs)
{
    auto channels = processed(
        relayRecord(Product::Hdrv, RecordType::Fault, "[ANALOGNAMES]\nINPUT2=Feeder B", std::vector(18, 1.0)));
    EXPECT_NEAR(channels["3Io_Feeder B"].middle(), 3, 1e-3);
    EXPECT_TRUE(channels.contains("3Io_Input6"));
}

TEST(RelayProcessing, TransformerCurrentsAreCompensatedAndReferred)
{
    std::vector<double> values(18);
    values[3] = 3;
    values[6] = 6;
    auto record = relayRecord(Product::Sdrv, RecordType::Fault,
                              "[HV]\nINPUT1=1\nVOLTAGE=230\n[LV]\nINPUT2=1\nVOLTAGE=115\n[INPUT2]\nCTCONN=2", values);
    for (const auto& [angle, a, b, c] : {std::array{30, 1, 0, -1}, {-30, 1, -1, 0}, {29, 0, 0, 0}}) {
        record.analogs[8].header.phaseCorrection = angle;
        auto channels = processed(record);
        EXPECT_EQ(channels.size(), 9u);
        EXPECT_NEAR(channels["IHV.Aphase"].middle(), 2, 1e-3);
        EXPECT_NEAR(channels["ILV.Aphase"].middle(), a, 1e-3);
        EXPECT_NEAR(channels["ILV.Bphase"].middle(), b, 1e-3);
        EXPECT_NEAR(channels["ILV.Cphase"].middle(), c, 1e-3);
    }
}

TEST(CorrectedPhasor, HoldsItsMagnitudeOffTheNominalFrequency)
{
    RecordBuilder builder(Product::Voran, RecordType::Fault);
    addWave(builder, 100, 0.3);
    addWave(builder, 100, 0.3, 61.2);
    addWave(builder, 100, 0.3, 60, {.rate = 600});
    cGenericRecord record("test", saved(builder));

    const auto nominal = record.GetVoranCorrectedPhasor(0, FaultAnalog).value().estimates;
    const auto fast = record.GetVoranCorrectedPhasor(1, FaultAnalog).value().estimates;
    ASSERT_EQ(nominal.size(), 785u);
    for (std::size_t i = 0; i < nominal.size(); ++i) {
        ASSERT_NEAR(nominal[i].magnitude(), 100, 0.005);
        ASSERT_NEAR(nominal[i].degrees(), 17.19, 0.005);
        ASSERT_NEAR(fast[i].magnitude(), 100, 0.02);
        ASSERT_NEAR(fast[i].smoothedDeviation, -0.02, 0.0002);
    }
    EXPECT_FALSE(record.GetVoranCorrectedPhasor(2, FaultAnalog));
}

/// Balanced 69 V and 5 A in phase, with a sequence function on each and a power function on those.
RecordBuilder balancedRecord(test::Sampling sampling = {5760, 1152})
{
    RecordBuilder record(Product::Voran, RecordType::Fault);
    for (const double rms : {69, 5}) {
        for (const int phase : {0, 1, 2})
            addWave(record, rms, -2 * std::numbers::pi / 3 * phase, 60, sampling).phase = Phase(phase + 1);
    }
    test::ConfigurationBuilder configuration;
    const auto volts = configuration.threePhase("V");
    const auto amps = configuration.threePhase("I");
    auto& voltage = configuration.sequence(volts);
    configuration.wattsVars(voltage, configuration.sequence(amps));
    configuration.summation("ISum", {amps[0]});
    configuration.wattsVars(*volts[0], configuration.summation("IaSum", {amps[1], amps[2]}, "rest"));
    record.settings = configuration.bytes();
    return record;
}

TEST(RecorderProcessing, SequencesAndPowersOfAFaultRecord)
{
    auto channels = processed(balancedRecord());
    EXPECT_NEAR(channels["Line1:PosSeq:V"].middle(), 69, 0.01);
    EXPECT_NEAR(channels["Line1:NegSeq:V"].middle() + channels["Line1:ZeroSeq:I"].middle(), 0, 0.01);
    EXPECT_NEAR(channels["Line1:AØ:Watts "].middle(), -345, 0.2);
    const Derived& watts = channels["Line1:3Ø:Watts"];
    EXPECT_NEAR(watts.middle(), 1035, 0.3);
    EXPECT_EQ(std::tuple(watts.values.size(), watts.header.sampleRate, watts.header.pretriggerCount),
              std::tuple(784u, 480, 80u));
    EXPECT_TRUE(sandbox().prompts.progressTexts.contains("Calculating Sequence Channels...."));

    const QByteArray shown = test::contentsOf(sandbox().path("record.vrr"));
    sandbox().prompts.progressTexts.clear();
    EXPECT_TRUE(cGenericRecord("test", saved(balancedRecord())).ProcessSilent());
    EXPECT_EQ(test::contentsOf(sandbox().path("record.vrr")), shown);
    EXPECT_THAT(sandbox().prompts.progressTexts, testing::IsEmpty());
}

TEST(RecorderProcessing, SkewIsTakenOutAndAShortPretriggerIsPadded)
{
    auto record = balancedRecord({5760, 96});
    for (int i = 0; i < 3; ++i)
        record.analogs[i].header.skew = 1000;
    auto channels = processed(record);
    const Derived& angle = channels["Line1:PosSeq:V<"];
    EXPECT_NEAR(angle.middle(), -21.6, 0.01);
    EXPECT_EQ(angle.header.pretriggerCount, 0u);
    EXPECT_EQ(angle.values.size(), 792u);
    EXPECT_EQ(angle.values[7], 0);
    EXPECT_NE(angle.values[8], 0);
}

// Impedances alone leave the record unmarked; `processed` shows that the next run appends nothing twice.
TEST(RecorderProcessing, ImpedanceKeepsItsUnitFactorAndAloneLeavesTheRecordUnmarked)
{
    RecordBuilder record(Product::Voran, RecordType::Swing);
    auto& voltage = addConstant(record, SwingAnalog, 60);
    voltage.unit = Unit::Kilovolts;
    voltage.primaryScale = 2;
    addConstant(record, SwingAnalog, 10);
    auto& current = addConstant(record, SwingAnalog, 4);
    current.unit = Unit::Amperes;
    current.primaryScale = 400;
    addConstant(record, SwingAnalog, -70);

    test::ConfigurationBuilder configuration;
    auto& va = configuration.analog("Va");
    configuration.impedance(va, configuration.analog("Ia"));
    configuration.element("Unrecorded").impedance(va, configuration.analog("Ia"));
    record.settings = configuration.bytes();

    auto channels = processed(record);
    EXPECT_EQ(channels.size(), 2u);
    // 15 ohms, stored with the factor 0.01 of kilovolts over amperes.
    EXPECT_NEAR(channels["Line1:Z"].middle(), 0.15, 1e-4);
    EXPECT_NEAR(channels["Line1:Z<"].middle(), 80, 0.01);
    EXPECT_EQ(channels["Line1:Z"].header.unit, Unit::Ohms);
    EXPECT_DOUBLE_EQ(channels["Line1:Z"].header.primaryScale, 0.005);
    EXPECT_FALSE(cGenericRecord("test", sandbox().path("record.vrr")).WasRcdProcessed());
}

TEST(RecorderProcessing, PowersAreTheProductOfTheirInputsInTheInputsUnits)
{
    RecordBuilder record = balancedRecord();
    for (int channel = 3; channel < 6; ++channel) {
        record.analogs[channel].header.unit = record.analogs[channel].header.alternateUnit = Unit::Milliamperes;
        record.analogs[channel].header.primaryScale = 40;
    }
    auto channels = processed(record);
    const Derived& watts = channels["Line1:AØ:Watts "];
    EXPECT_NEAR(watts.middle(), -345, 0.2);
    EXPECT_EQ(watts.header.unit, Unit::Watts);
    EXPECT_DOUBLE_EQ(watts.header.primaryScale, 40);
    EXPECT_DOUBLE_EQ(channels["Line1:AØ:Vars "].header.primaryScale, 40);
}

// Each step looks the same functions up for both kinds, so a kind that has none of a step's functions leaves the other
// without them too, and the steps that find theirs still compute both kinds and mark the record.
TEST(RecorderProcessing, ARecordOfBothKindsGainsTheChannelsOfBoth)
{
    for (const bool withSummation : {true, false}) {
        RecordBuilder builder(Product::Voran, RecordType::FaultAndSwing);
        for (const int phase : {0, 1, 2})
            addWave(builder, 69, -2 * std::numbers::pi / 3 * phase).phase = Phase(phase + 1);
        for (const int phase : {0, 1, 2}) {
            addConstant(builder, SwingAnalog, 69);
            addConstant(builder, SwingAnalog, -120 * phase);
        }
        test::ConfigurationBuilder configuration;
        const auto volts = configuration.threePhase("V");
        configuration.sequence(volts);
        if (withSummation)
            configuration.summation("VaSum", {volts[1], volts[2]}, "rest");
        builder.settings = configuration.bytes();

        cGenericRecord record("test", saved(builder));
        ASSERT_TRUE(record.ProcessRecord());
        EXPECT_TRUE(record.WasRcdProcessed());
        for (const ChannelType type : {FaultPositiveSequence, SwingPositiveSequence, FaultSummation, SwingSummation}) {
            const bool expected = withSummation || (type != FaultSummation && type != SwingSummation);
            EXPECT_EQ(record.GetNumChans(type).value_or(0) > 0, expected) << int(type) << ' ' << withSummation;
        }
    }
}

// Vars are the imaginary part of the product whose real part the watts are, so a per-unit current makes both per unit;
// vars in VAR beside per-unit watts would name one scale twice.
TEST(RecorderProcessing, WattsAndVarsOfAPerUnitCurrentAreBothPerUnit)
{
    using enum Unit;
    struct Case {
        Unit voltage;
        Unit current;
        UnitDomain currentDomain;
        DerivedUnits watts;
        DerivedUnits vars;
    };
    const Case cases[] = {
        {Kilovolts, Amperes, UnitDomain::Unit, {Kilowatts, Watts}, {Kilovars, Vars}},
        {Megavolts, Kiloamperes, UnitDomain::Unit, {Megawatts, Watts}, {Megavars, Vars}},
        {Millivolts, Amperes, UnitDomain::Unit, {Watts, Watts}, {Vars, Vars}},
        {PerUnit, Amperes, UnitDomain::Unit, {PerUnit, PerUnit}, {PerUnit, PerUnit}},
        {Volts, Amperes, UnitDomain::PerUnit, {PerUnit, PerUnit}, {PerUnit, PerUnit}},
    };
    for (const Case& c : cases) {
        const sRcdAnlgChanInfo voltage{.unit = c.voltage, .alternateUnit = c.voltage, .domain = UnitDomain::Unit};
        const sRcdAnlgChanInfo current{.unit = c.current, .alternateUnit = c.current, .domain = c.currentDomain};
        const DerivedUnits watts = wattsUnits(voltage, current);
        const DerivedUnits vars = varsUnits(watts);
        EXPECT_EQ(std::tuple(watts.unit, watts.alternate, vars.unit, vars.alternate),
                  std::tuple(c.watts.unit, c.watts.alternate, c.vars.unit, c.vars.alternate))
            << int(c.voltage) << ' ' << int(c.current) << ' ' << int(c.currentDomain);
    }

    RecordBuilder builder = balancedRecord();
    for (int channel = 3; channel < 6; ++channel)
        builder.analogs[channel].header.domain = UnitDomain::PerUnit;
    cGenericRecord record("test", saved(builder));
    ASSERT_TRUE(record.ProcessRecord());
    for (const ChannelType type : {FaultWatts, FaultVars}) {
        const auto headers = record.GetChanHdrs(type);
        ASSERT_TRUE(headers && !headers->empty()) << int(type);
        for (const sRcdAnlgChanInfo& header : *headers)
            EXPECT_EQ(header.unit, PerUnit) << header.name.toStdString();
    }
}

TEST(Processing, ARunThatFillsTheDiskFailsAndTheNextCompletesIt)
{
    std::signal(SIGXFSZ, SIG_IGN);
    for (const auto& record : {balancedRecord(), test::asWrittenByDevice(test::swingRecord({Product::Kdrv}))}) {
        const QString path = saved(record);
        const auto sourceSize = rlim_t(QFileInfo(path).size());
        ASSERT_TRUE(cGenericRecord("test", path).ProcessRecord());
        const QByteArray complete = test::contentsOf(path);

        saved(record);
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit fullDisk{(sourceSize + complete.size()) / 2, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &fullDisk);
        const bool succeeded = cGenericRecord("test", path).ProcessRecord();
        setrlimit(RLIMIT_FSIZE, &before);

        EXPECT_FALSE(succeeded);
        EXPECT_GT(rlim_t(QFileInfo(path).size()), sourceSize);
        EXPECT_TRUE(cGenericRecord("test", path).ProcessRecord());
        EXPECT_EQ(test::contentsOf(path), complete);
    }
}

TEST(Processing, EveryDevicesSampleRecordGainsChannels)
{
    for (const Product product : {Product::Voran, Product::Kdrv, Product::Sdrv, Product::Gdrv, Product::Hdrv}) {
        const auto make = product == Product::Voran ? test::faultRecord : test::relayFaultRecord;
        cGenericRecord record("test", saved(test::asWrittenByDevice(make({product}))));
        EXPECT_TRUE(record.ProcessRecord() && record.WasRcdProcessed()) << int(product);
        EXPECT_GT(record.GetNumChans(FaultSummation), 0);
    }
    EXPECT_THAT(sandbox().prompts.texts(), testing::IsEmpty());
}

} // namespace
} // namespace zek::orsel
