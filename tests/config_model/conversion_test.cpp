#include "config_model/config_fixtures.h"
#include "console_framework/core/ied_def.h"

#include <QFile>

namespace zek::voran {
namespace {

TEST(Conversion, MergesTheSecondGroupForAnR3Recorder)
{
    ConfigurationBuilder builder({.generation = generation::r2TwoGroups});
    addEveryClass(builder);
    addEveryClass(builder.group(2));
    CVoranCfg& configuration = builder.configuration();
    builder.meterGroup("Far end", {{configuration.channelGroup(1).function<CSequenceCfg>(1), 2}});

    // The second is what a caller sets that converts for a particular recorder.
    for (const int declared : {generation::r2TwoGroups, generation::r3With36Channels}) {
        configuration.identification.numBanks = declared;
        EXPECT_EQ(configuration.PreDumpScan(203).value(0), "VORAN R3 supports only Channel Group 1. This conversion");

        const WrittenFile file(configuration, 203);
        EXPECT_EQ(file.value("ID", "NUM_BANKS"), "1");
        EXPECT_EQ(file.value("ID", "NUM_A_CHANNELS"), "36");
        EXPECT_EQ(file.headers("CH_GRP"), QStringList("[CH_GRP1-1]"));
        EXPECT_EQ(file.headers("ELEMENT").size(), 2);
        EXPECT_EQ(file.value("ANALOG_INPUT1-19", "ELEMENT"), "Line1:2");
        EXPECT_EQ(file.value("FREQUENCY1-2", "IN_INDEX"), "18");
        EXPECT_EQ(file.value("METERING_GROUP1", "INDEX1"), "280");
    }

    const CVoranCfg merged = load(configuration.fileContents(203).value());
    const cVoranDspCfg& group = merged.channelGroup(0);
    EXPECT_EQ(group.functions().size(), 2 * configuration.channelGroup(0).functions().size());
    for (const auto& function : group.functions()) {
        EXPECT_TRUE(function->AreInputsDefined()) << function->GetName().toStdString();
        for (const FunctionReference* reference : function->references()) {
            if (reference->function && function->element()) {
                EXPECT_EQ(reference->function->element(), function->element());
            }
        }
    }
    EXPECT_EQ(group.function<cLogicCfg>(16)->inputs[0].source.function, group.function<cPFDetCfg>(10));
}

TEST(Conversion, DropsWhatVersion3CannotHoldAndSaysSo)
{
    ConfigurationBuilder builder;
    builder.analog("Va");
    builder.analog("DC", "Battery");
    for (int number = 1; number <= 9; ++number)
        builder.meterGroup("Meters " + QString::number(number));
    CVoranCfg& configuration = builder.configuration();
    configuration.trend.emplace();

    EXPECT_EQ(configuration.PreDumpScan(7), QStringList());
    EXPECT_EQ(configuration.PreDumpScan(3).join('|'),
              "Versions 1,2, and 3 Setting Files do not support more than 8 Meter Groups.|"
              "Any excess will be removed.  The following Meter Groups will be affected:|Meters 9| |"
              "Trending is not supported in Setting Files with versions earlier|"
              " than Version 4.  All Trend definitions will be dropped.| |"
              "DC analog channels are not supported in Setting Files with versions |"
              "earlier than Version 5.  The following Analog Channel definitions|will be removed:|Line1:DC:Battery| ");

    const WrittenFile file(configuration, 3);
    EXPECT_EQ(file.headers("METERING_GROUP").size(), 8);
    EXPECT_EQ(file.headers("EXTENDED_TREND"), QStringList());
    EXPECT_EQ(file.headers("ANALOG_INPUT"), QStringList("[ANALOG_INPUT1-1]"));
}

TEST(Conversion, EachLossIsNamedFromTheVersionAtWhichItBegins)
{
    ConfigurationBuilder builder;
    const auto volts = builder.threePhase("V");
    const auto amps = builder.threePhase("I");
    static_cast<CAnalogCfg*>(volts[1])->sagAction.enable = true;
    static_cast<CAnalogCfg*>(amps[2])->moduleType.SetModuleType("420530");
    auto& sum = builder.summation("IaSum", {amps[0]});
    sum.inputs[0].angleOffset = 30;
    auto& breaker = builder.digital("52a");
    breaker.inactiveAction.notify = true;
    builder.logic(builder.powerFactor(builder.wattsVars(*volts[0], sum)));
    builder.faultLocator(volts, {&sum, amps[1], amps[2]}, breaker);
    CVoranCfg& configuration = builder.configuration();
    configuration.channelGroup(0).referenceAnalog.function = volts[2];
    configuration.storageAlarms.recordAlarm = 2;

    const std::pair<const char*, int> newestVersionLosing[] = {
        {"Line1:Logic", 1}, {"Line1:EI:52a", 2}, {"Line1:Vb", 3},  {"Line1:IaSum", 3}, {"Channel Group 1", 4},
        {"Line1:Ic", 4},    {"Line1:PF", 4},     {"assigned.", 5}, {"Line1:FLoc", 5}};
    for (const auto& [line, version] : newestVersionLosing) {
        EXPECT_TRUE(configuration.PreDumpScan(version).contains(line)) << line;
        EXPECT_FALSE(configuration.PreDumpScan(version + 1).contains(line)) << line;
    }

    const WrittenFile file(configuration, 4);
    EXPECT_EQ(file.headers("ANALOG_INPUT").size(), 5);
    EXPECT_EQ(file.headers("FAULT_LOCATOR") + file.headers("PFDET"), QStringList());
    EXPECT_EQ(file.value("LOGIC1-1", "INPUT1"), "-1");
    EXPECT_EQ(file.value("LIMITS", "REC_ALARM"), "absent");
    EXPECT_EQ(WrittenFile(configuration, 6).value("LIMITS", "REC_ALARM"), "2");
}

TEST(Conversion, AnR3ConfigurationIsNeverWrittenForAnR2Recorder)
{
    ConfigurationBuilder builder({.version = 203});
    CVoranCfg& configuration = builder.configuration();

    EXPECT_EQ(configuration.PreDumpScan(5), QStringList("DownwardConversionError"));
    EXPECT_FALSE(configuration.WriteCfgFile(sandbox().path("old.vrs"), 5));
    EXPECT_FALSE(QFile::exists(sandbox().path("old.vrs")));
    EXPECT_TRUE(configuration.PreDumpScan(201).value(0).contains("(PMU) and Continuous"));
    EXPECT_TRUE(configuration.PreDumpScan(202).value(0).startsWith("All Continuous"));
    EXPECT_EQ(configuration.PreDumpScan(203), QStringList());
}

TEST(Conversion, DuplicateTrendEntriesGoOnlyForAnR2Recorder)
{
    ConfigurationBuilder builder;
    CAnalogCfg& voltage = builder.analog("Va");
    cTrend& trend = builder.configuration().trend.emplace();
    for (ceTrendOption& slot : std::span(trend.meters).first(3)) {
        slot.function = &voltage;
        slot.meter = 2;
        slot.option = Maximum;
    }
    trend.meters[2].option = Minimum;

    const auto slotsAt = [&](int version) {
        return WrittenFile(builder.configuration(), version).keys("EXTENDED_TREND").mid(3, 7).join('|');
    };
    EXPECT_EQ(slotsAt(7), "COUNT=2|IX1=2|OP01=4|IX2=-1|OP02=4|IX3=2|OP03=3");
    EXPECT_EQ(slotsAt(203), "COUNT=3|IX1=2|OP01=4|IX2=2|OP02=4|IX3=2|OP03=3");
    EXPECT_EQ(sandbox().prompts.texts(), QStringList("Removing duplicate entry in Trend List:\n Line1:VaTHD."));
}

TEST(Conversion, AHigherSampleRateDropsTheChannelsItCannotCarryAndRenumbersStates)
{
    ConfigurationBuilder builder({.version = 203, .generation = generation::r3With36Channels});
    std::vector<CPhasor*> inputs;
    for (int channel = 1; channel <= 10; ++channel)
        inputs.push_back(&builder.analog(channel == 1 ? "Ia" : "Va"));
    builder.wattsVars(*inputs[9], *inputs[0]);
    builder.logic(*inputs[1], 3);
    CVoranCfg& configuration = builder.configuration();
    configuration.channelGroup(0).cdrChannels[0].inputIndex = 8;
    configuration.channelGroup(0).cdrChannels[1].inputIndex = 9;
    configuration.identification.sampleRate = 384;

    const QString path = sandbox().path("fast.vrs");
    ASSERT_TRUE(configuration.WriteCfgFile(path, 203));
    const WrittenFile file(test::contentsOf(path));
    EXPECT_EQ(file.headers("ANALOG_INPUT").size(), 9);
    EXPECT_EQ(file.headers("WATTS/VARS"), QStringList());
    EXPECT_EQ(file.headers("CDR_CHAN"), QStringList("[CDR_CHAN1-1]"));
    EXPECT_EQ(CVoranCfg(path, false).channelGroup(0).function<cLogicCfg>(1)->inputs[0].source.state, 3);
    EXPECT_EQ(configuration.sampleRateAtLoad(), 96);
    EXPECT_EQ(configuration.sampleRateAtWrite(), 384);
    EXPECT_TRUE(inputs[9]->IsValidChannel());
}

class Pmu : public testing::Test {
protected:
    Pmu()
    {
        addEveryClass(builder);
        group.pmuPhasors[0].inputIndex = 0;
        group.pmuPhasors[4].inputIndex = 1;
        group.pmuPhasors[4].inputType = CPMU::PositiveSequence;
        group.cdrChannels[2].inputIndex = 4;
        configuration.pmuIds.emplace_back();
        configuration.cdrIds.emplace_back();
    }

    ConfigurationBuilder builder{{.version = 203}};
    CVoranCfg& configuration = builder.configuration();
    cVoranDspCfg& group = configuration.channelGroup(0);
};

TEST_F(Pmu, ItsMeterGroupExistsOnlyInTheFile)
{
    builder.meterGroup("Own");

    const WrittenFile file(builder.bytes());
    EXPECT_EQ(file.keys("METERING_GROUP2").join('|'),
              "NAME=PMU|INDEX1=0|INDEX2=1|INDEX3=246|INDEX4=247|INDEX5=366|COUNT=5");
    EXPECT_EQ(file.headers("PHASOR"), QStringList({"[PHASOR1-1]", "[PHASOR1-5]"}));
    EXPECT_EQ(file.value("PHASOR1-1", "PDC_SCALE"), "298");
    EXPECT_EQ(file.value("PHASOR1-1", "SCALE"), "335.5705");
    EXPECT_EQ(load(builder.bytes()).meterGroups().size(), 1u);
}

TEST_F(Pmu, TheUsersTenthMeterGroupSurvives)
{
    for (int number = 1; number <= 10; ++number)
        builder.meterGroup(QString::number(number));
    EXPECT_EQ(load(builder.bytes()).meterGroups().back()->name, "10");
}

TEST_F(Pmu, OlderVersionsLoseItAndContinuousRecording)
{
    const auto sectionsAt = [this](int version) {
        const WrittenFile file(configuration, version);
        return (file.headers("PMU") + file.headers("PHASOR1-1") + file.headers("CDR")).join("");
    };
    EXPECT_EQ(sectionsAt(203), "[PMU][PHASOR1-1][CDR_CHAN1-3][CDR]");
    EXPECT_EQ(sectionsAt(202), "[PMU][PHASOR1-1]");
    EXPECT_EQ(sectionsAt(201), "");
}

TEST_F(Pmu, AModuleInTheActiveDeviceReplacesTheAngleReference)
{
    group.function<CAnalogCfg>(1)->harmonicNumber = 0;
    group.referenceAnalog.function = group.function<CAnalogCfg>(1);
    keelson::cIEDDef device;
    device.name = "North";
    device.hasPmuModule = true;
    ASSERT_TRUE(device.WriteToRegistry());
    ASSERT_TRUE(keelson::cIEDDef::SetActiveIED("North"));

    EXPECT_EQ(WrittenFile(configuration, 202).value("CH_GRP1-1", "REF_ANA"), "888");
    EXPECT_EQ(WrittenFile(configuration, 201).value("CH_GRP1-1", "REF_ANA"), "1");
}

} // namespace
} // namespace zek::voran
