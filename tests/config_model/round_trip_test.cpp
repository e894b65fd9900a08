#include "config_model/config_fixtures.h"

#include <functional>

namespace zek::voran {
namespace {

/// Written out by hand, with a value of its own for each key, so that crossed or missing keys show.
constexpr char everyClass[] =
    "[ID]|LOAD_DATE=1700000000|SET_DATE=24 Mar 09 14:05:00|SETTINGS_VERS=7|SERIAL_NUM=VR-0042|COMMENTS=Caf\xE9|"
    "NUM_BANKS=1|SYSTEM_FREQUENCY=50||"
    "[CH_GRP1-1]|REF_ANA=1||"
    "[ELEMENT1-1]|NAME=Line1||"
    "[ANALOG_INPUT1-1]|ELEMENT=Line1|TYPE=Va|DESC=Bus side|INPUT_MODULE=410069|ANGLE_OFFSET=-30|PHASE_ERR=0|"
    "PRI_1=13.8|SEC_1=69|PRI_2=-13.8|SEC_2=-69|PRI_UNIT=kV|SEC_UNIT=V|FULL_SCALE=138|ROC_INT=4|NOM_VALUE=66.4|"
    "S_HARM_NUM=5|H_MAG_T=1|H_MAG_D=2|H_MAG_A=3|L_MAG_T=4|L_MAG_D=5|L_MAG_A=6|N_ROC_T=7|N_ROC_D=8|N_ROC_A=9|"
    "P_ROC_T=10|P_ROC_D=11|P_ROC_A=12|S_HARM_T=13|S_HARM_D=14|S_HARM_A=15|THD_T=16|THD_D=17|THD_A=18|SAG_T=19|"
    "SAG_A=20|SWELL_T=21|SWELL_A=2047||"
    "[ANALOG_INPUT1-2]|ELEMENT=Line1|TYPE=Ia|DESC=|INPUT_MODULE=999111-X|ANGLE_OFFSET=0|PHASE_ERR=0.25|"
    "PRI_1=1200|SEC_1=5|PRI_2=-1200|SEC_2=-5|PRI_UNIT=A|SEC_UNIT=A|FULL_SCALE=100|ROC_INT=2|NOM_VALUE=5|"
    "S_HARM_NUM=3|H_MAG_T=0|H_MAG_D=0|H_MAG_A=64|L_MAG_T=0|L_MAG_D=0|L_MAG_A=64|N_ROC_T=0|N_ROC_D=0|N_ROC_A=64|"
    "P_ROC_T=0|P_ROC_D=0|P_ROC_A=64|S_HARM_T=0|S_HARM_D=100|S_HARM_A=64|THD_T=0|THD_D=100|THD_A=64|SAG_T=50|"
    "SAG_A=64|SWELL_T=110|SWELL_A=64||"
    "[SUMMATION1-2]|ELEMENT=Line1|TYPE=IaSum|DESC=Total|PRI_UNIT=A|ROC_INT=3|PRI_FACTOR=1200|SEC_FACTOR=5|"
    "INPUT1_SCALE=0.5|INPUT1_AOFFSET=10|INPUT1_INDEX=1|INPUT2_SCALE=-2|INPUT2_AOFFSET=20|INPUT2_INDEX=-1|"
    "INPUT3_SCALE=3|INPUT3_AOFFSET=30|INPUT3_INDEX=1|H_MAG_T=1|H_MAG_D=2|H_MAG_A=3|L_MAG_T=4|L_MAG_D=5|L_MAG_A=6|"
    "N_ROC_T=7|N_ROC_D=8|N_ROC_A=9|P_ROC_T=10|P_ROC_D=11|P_ROC_A=12||"
    "[SEQUENCE1-3]|ELEMENT=Line1|TYPE=Iseq|DESC=|UNIT=A|ROC_INT=5|PH_A_INDEX=1|PH_B_INDEX=19|PH_C_INDEX=1|"
    "PSEQ_H_MAG_T=1|PSEQ_H_MAG_D=2|PSEQ_H_MAG_A=3|PSEQ_L_MAG_T=4|PSEQ_L_MAG_D=5|PSEQ_L_MAG_A=6|PSEQ_N_ROC_T=7|"
    "PSEQ_N_ROC_D=8|PSEQ_N_ROC_A=9|PSEQ_P_ROC_T=10|PSEQ_P_ROC_D=11|PSEQ_P_ROC_A=12|NSEQ_H_MAG_T=13|NSEQ_H_MAG_D=14|"
    "NSEQ_H_MAG_A=15|ZSEQ_H_MAG_T=16|ZSEQ_H_MAG_D=17|ZSEQ_H_MAG_A=18||"
    "[DIGITAL_INPUT1-5]|ELEMENT=Line1|DESC=52a|DELAY=7|ACTIVE_STR=Closed|INACTIVE_STR=Open|ACTIVE_A=1|INACTIVE_A=2|"
    "EXT_DELAY=1.5||"
    "[IMPEDANCE1-1]|ELEMENT=Line1|DESC=|V_INDEX=0|I_INDEX=39|CIRC_RAD=2|ROC_INT=3|ROC_MIN=4|ROC_MAX=5|ROC_D=6|ROC_A=7||"
    "[WATTS/VARS1-4]|ELEMENT=Line1|DESC=|V_INDEX=0|I_INDEX=19|WATTS1ROC_INT=3|WATTS2ROC_INT=4|VARSROC_INT=5|"
    "W_H_MAG_T1=1|W_H_MAG_D1=2|W_H_MAG_A1=3|W_L_MAG_T1=4|W_L_MAG_D1=5|W_L_MAG_A1=6|W_P_ROC_T1=7|W_P_ROC_D1=8|"
    "W_P_ROC_A1=9|W_N_ROC_T1=10|W_N_ROC_D1=11|W_N_ROC_A1=12|W_H_MAG_T2=13|W_H_MAG_D2=14|W_H_MAG_A2=15|W_L_MAG_T2=16|"
    "W_L_MAG_D2=17|W_L_MAG_A2=18|W_P_ROC_T2=19|W_P_ROC_D2=20|W_P_ROC_A2=21|W_N_ROC_T2=22|W_N_ROC_D2=23|W_N_ROC_A2=24|"
    "VARS_H_MAG_T=25|VARS_H_MAG_D=26|VARS_H_MAG_A=27|VARS_L_MAG_T=28|VARS_L_MAG_D=29|VARS_L_MAG_A=30|VARS_P_ROC_T=31|"
    "VARS_P_ROC_D=32|VARS_P_ROC_A=33|VARS_N_ROC_T=34|VARS_N_ROC_D=35|VARS_N_ROC_A=36||"
    "[FREQUENCY1-1]|ROC_INT=6|IN_INDEX=0|H_MAG_T=1|H_MAG_D=2|H_MAG_A=3|L_MAG_T=4|L_MAG_D=5|L_MAG_A=6|N_ROC_T=7|"
    "N_ROC_D=8|N_ROC_A=9|P_ROC_T=10|P_ROC_D=11|P_ROC_A=12||"
    "[LOGIC1-2]|ELEMENT=Line1|DESC=Trip|NOTINP1=1|INPUT1=1028|OPER1=0|NOTINP2=0|INPUT2=1184|OPER2=2|NOTINP3=1|"
    "INPUT3=771|OPER3=4|NOTINP4=0|INPUT4=97|OPER4=8|NOTINP5=0|INPUT5=-1|ASSERT_DLY=3|REMOVE_DLY=4|ACTIVE_A=5|"
    "INACTIVE_A=6|ACTIVE_STR=On|INACTIVE_STR=Off||"
    "[FAULT_LOCATOR1-1]|ELEMENT=Line1|DESC=|TRIG_INDEX=1057|TRIG_INVERT=1|R1=1|X1=2|R0=3|X0=4|LENGTH=12.5|UNIT=km|"
    "VA_INDEX=0|VA_SEC_TO_PRI=200|VB_INDEX=-1|VB_SEC_TO_PRI=1.0|VC_INDEX=0|VC_SEC_TO_PRI=200|IA_INDEX=1|"
    "IA_SEC_TO_PRI=240|IB_INDEX=19|IB_SEC_TO_PRI=240|IC_INDEX=-1|IC_SEC_TO_PRI=1.0||"
    "[PFDET1-1]|ELEMENT=Line1|DESC=|INPUT=3|MIN_VA=1|IND_THR=0.8|IND_DLY=3|IND_A=4|CAP_THR=0.9|CAP_DLY=6|CAP_A=7||"
    "[METERING_GROUP1]|NAME=Overview|INDEX1=1|INDEX2=93|INDEX3=128|INDEX4=148|INDEX5=165|INDEX6=170|INDEX7=199|"
    "INDEX8=218|INDEX36=235|COUNT=9||"
    "[LIMITS]|EI_CHATTER_WINDOW=200|EI_CHATTER_TIME=2|DET_CHATTER_WINDOW=300|DET_CHATTER_TIME=4|REC_ALARM=5||"
    "[END]";

TEST(RoundTrip, EveryKeyOfEveryClassComesBackAsItWas)
{
    const CVoranCfg loaded = loadText(everyClass);
    EXPECT_FALSE(loaded.isReadInPart()) << loaded.readInPartNote().toStdString();
    const QString path = sandbox().path("again.vrs");
    ASSERT_TRUE(loaded.WriteCfgFile(path));

    EXPECT_EQ(sandbox().prompts.texts(), QStringList());
    EXPECT_EQ(test::contentsOf(path).mid(4), uncheckedFile(everyClass).mid(4));
}

TEST(RoundTrip, NumbersBecomeTheFunctionsStatesAndMetersTheyName)
{
    const CVoranCfg loaded = loadText(everyClass);
    const cVoranDspCfg& group = loaded.channelGroup(0);

    QStringList states;
    for (const cLogicCfg::Input& input : group.function<cLogicCfg>(2)->inputs)
        states << (input.source.function ? input.source.function->GetStateName(input.source.state) : "-");
    EXPECT_EQ(states.join(", "), "Line1:EI:52a, Line1:PF[Cap], Line1:W/V[QHiLev], Line1:Ia[-ROC], -");

    QStringList meters;
    for (const CrefMeter& meter : loaded.meterGroups().at(0)->meters) {
        if (meter.function)
            meters << meter.function->GetMeterName(meter.meter);
    }
    EXPECT_EQ(meters.join(", "), "Line1:VaAng:Bus side, Line1:IasumAng:Total, Line1:I0Mag, Line1:Vars, "
                                 "Group 1 Frequency 1, Line1:EI:52a, Line1:Logic:Trip, Line1:ZAng, Line1:PF");

    const CAnalogCfg& voltage = *group.function<CAnalogCfg>(1);
    EXPECT_EQ(voltage.levels.falling.threshold, 7);
    EXPECT_FLOAT_EQ(voltage.levels.rising.delay.seconds, 0.11f);
    EXPECT_TRUE(voltage.sagAction.swingRecording && voltage.sagAction.notify && !voltage.sagAction.enable);
    EXPECT_EQ(group.function<CImpedanceCfg>(1)->GetAmpsInputPhasor(), group.function<CSequenceCfg>(3));
    EXPECT_EQ(group.referenceAnalog.function, group.function<CAnalogCfg>(2));
    EXPECT_EQ(loaded.storageAlarms.recordAlarm, 5u);
}

TEST(RoundTrip, HoldsAtEveryVersionAndGeneration)
{
    const ConfigurationBuilder::Recorder recorders[] = {
        {1, 2}, {3, 1}, {4, 2}, {5, 2, 50}, {7, 2}, {201, 3}, {202, 4}, {203, 3, 50, 384}, {203, 4, 60, 256}, {204, 4}};
    for (const auto& recorder : recorders) {
        ConfigurationBuilder builder(recorder);
        CVoranCfg& configuration = builder.configuration();
        configuration.trend.emplace();
        CMeterGroup& meters = builder.meterGroup("All");
        std::size_t slot = 0;
        for (int group = 0; group < configuration.channelGroupCount(); ++group) {
            addEveryClass(builder.group(group + 1));
            for (const auto& function : configuration.channelGroup(group).functions()) {
                const int meter = function->GetMeterName(1).isEmpty() ? 0 : 1;
                if (function->functionClass() != FaultLocatorClass)
                    meters.meters.at(slot++) = {function.get(), meter};
            }
        }
        const QByteArray first = builder.bytes();
        const CVoranCfg loaded = load(first);
        EXPECT_FALSE(loaded.isReadInPart()) << recorder.version << loaded.readInPartNote().toStdString();
        const QByteArray second = loaded.fileContents(recorder.version).value();

        // Below version 5 a logic function loses its power-factor detector, and so its meter.
        if (recorder.version >= settings_version::withDC) {
            EXPECT_EQ(first, second) << recorder.version;
        }
        for (std::size_t index = 0; index < slot; ++index) {
            const CrefMeter& before = meters.meters[index];
            const CrefMeter& after = loaded.meterGroups().at(0)->meters[index];
            if (after.function || recorder.version >= settings_version::withDC) {
                ASSERT_TRUE(after.function) << recorder.version;
                EXPECT_EQ(after.function->GetMeterName(after.meter), before.function->GetMeterName(before.meter));
                EXPECT_EQ(after.function->GetUserChannelNumber(), before.function->GetUserChannelNumber());
            }
        }
    }
}

TEST(RoundTrip, FieldsHaveTheRecordersNumbers)
{
    ConfigurationBuilder builder({.version = 5, .generation = generation::r2TwoGroups});
    CAnalogCfg& voltage = builder.analog("Va");
    voltage.levels.high.delay.seconds = 0.25f;
    builder.frequency(voltage);
    CDigitalCfg& breaker = builder.digital("52a");
    breaker.delay.seconds = 0.5f;
    breaker.SetChannelNumber(5);
    breaker.GetParent()->ModifyChannelNumber(breaker);
    builder.logic(breaker);
    builder.logic(voltage, 6);
    builder.meterGroup("Angles", {{builder.group(2).threePhase("V")[1], 1}});

    const WrittenFile file(builder.bytes());
    EXPECT_EQ(file.value("ANALOG_INPUT1-1", "H_MAG_D"), "30");
    EXPECT_EQ(file.value("ANALOG_INPUT1-1", "H_MAG_A"), "64");
    EXPECT_EQ(file.value("FREQUENCY1-1", "H_MAG_D"), "4");
    EXPECT_EQ(file.value("DIGITAL_INPUT1-5", "DELAY"), "240");
    EXPECT_EQ(file.value("LOGIC1-1", "INPUT1"), "1028");
    EXPECT_EQ(file.value("LOGIC1-2", "INPUT1"), "-1") << "this recorder has no state word for a sag";
    EXPECT_EQ(file.value("METERING_GROUP1", "INDEX1"), "250");
}

TEST(Loading, TakesTheSpellingsOfOlderFiles)
{
    const CVoranCfg loaded =
        loadText("[ID]|SETTINGS_VERS=3||"
                 "[ANALOG_INPUT1-1]|ELEMENT=Bus|TYPE=1|INPUT_MODULE=120V|PHASE_ERR=3|PRI_1=1|SEC_1=9|PRI_UNIT=KV||"
                 "[ANALOG_INPUT1-2]|ELEMENT=BUS|TYPE=ia|INPUT_MODULE=RARE|PRI_1=1|SEC_1=9|PRI_UNIT=A||"
                 "[ELEMENT1-1]|NAME=Bus||"
                 "[WATTS/VARS1-1]|ELEMENT=Bus|ROC_INT=7||[DIGITAL_INPUT3-1]|TYPE=Breaker "
                 "open||[FAULT_LOCATOR1-1]|DISTANCE=12.5");

    const WrittenFile newer(loaded, 5);
    EXPECT_EQ(newer.headers("ELEMENT").size(), 1);
    EXPECT_EQ(newer.keys("ANALOG_INPUT1-1").mid(1, 12).join('|'),
              "TYPE=Vb|DESC=|INPUT_MODULE=410120|ANGLE_OFFSET=0|PHASE_ERR=0|PRI_1=1|SEC_1=9|PRI_2=0|SEC_2=0|"
              "PRI_UNIT=kV|SEC_UNIT=V|FULL_SCALE=240");
    EXPECT_EQ(newer.value("WATTS/VARS1-1", "VARSROC_INT"), "7");
    EXPECT_EQ(newer.value("DIGITAL_INPUT1-1", "DESC"), "Breaker open");
    EXPECT_EQ(newer.value("FAULT_LOCATOR1-1", "LENGTH"), "12.5");

    const WrittenFile same(loaded, 3);
    EXPECT_EQ(same.keys("ANALOG_INPUT1-1").mid(3, 8).join('|'),
              "INPUT_MODULE=120V|ANGLE_OFFSET=0|PRI_1=1|SEC_1=9|PRI_2=0|SEC_2=0|PRI_UNIT=KV|ROC_INT=2");
    EXPECT_EQ(same.value("ANALOG_INPUT1-2", "INPUT_MODULE"), "RARE");
    EXPECT_EQ(same.headers("CH_GRP"), QStringList());
}

TEST(Loading, PlacesEachSectionOnce)
{
    const CVoranCfg loaded = loadText(
        "[ID]|SETTINGS_VERS=7|NUM_BANKS=2||[ANALOG_INPUT1-3]|DESC=first||[ANALOG_INPUT1-3]|DESC=second||"
        "[ANALOG_INPUT1-4]|ELEMENT=Bus|TYPE=Odd|DESC=spare||[DIGITAL_INPUT1-33]|ELEMENT=Bus||[FREQUENCY2-2]|ROC_INT=1||"
        "[PHASOR1-13]|NAME=wrapped||[CDR_CHAN1-37]|INP_INDEX=1||"
        "[EXTENDED_TREND]|INTERVAL=10|ALMCONTACT=3|OP01=99||[EXTENDED_TREND]|INTERVAL=20");
    const cVoranDspCfg& group = loaded.channelGroup(0);

    EXPECT_EQ(sandbox().prompts.texts(),
              QStringList("Invalid Analog Type, the definition for Bus:???:spare will be removed."));
    EXPECT_EQ(group.functions().size(), 2u);
    EXPECT_EQ(group.function<CAnalogCfg>(3)->GetDescription(), "second");
    EXPECT_EQ(WrittenFile(loaded, 7).headers("DIGITAL_INPUT"), QStringList());
    EXPECT_EQ(loaded.channelGroup(1).function<CFrequencyCfg>(1)->GetName(), "Group 2 Frequency 1");
    EXPECT_EQ(group.pmuPhasors.front().name, "wrapped");
    EXPECT_FALSE(group.IsCDRValid());
    EXPECT_EQ(loaded.trend->interval, 10);
    EXPECT_EQ(loaded.trend->meters.front().option, Damped);
    EXPECT_EQ(loaded.storageAlarms.trendAlarm, 3u);
}

TEST(Loading, LeavesUnassignedWhatWouldCloseALoopOrIsOfTheWrongClass)
{
    const CVoranCfg loaded =
        loadText("[ID]|SETTINGS_VERS=203|SAMPLE_RATE=384||"
                 "[SUMMATION1-1]|ELEMENT=E|TYPE=ISum|INPUT1_INDEX=37|INPUT2_INDEX=36|INPUT3_INDEX=10||"
                 "[SUMMATION1-2]|ELEMENT=E|TYPE=ISum|INPUT1_INDEX=36||[WATTS/VARS1-11]|ELEMENT=E||"
                 "[LOGIC1-1]|INPUT1=1281||[LOGIC1-2]|INPUT1=1280||[PFDET1-1]|ELEMENT=E|INPUT=-1");
    const cVoranDspCfg& group = loaded.channelGroup(0);

    const CSummationCfg& first = *group.function<CSummationCfg>(1);
    EXPECT_EQ(first.GetInputPhasor(0), group.function<CSummationCfg>(2));
    EXPECT_EQ(first.GetInputPhasor(1), nullptr);
    EXPECT_EQ(first.GetInputPhasor(2), nullptr);
    EXPECT_EQ(group.function<CSummationCfg>(2)->GetInputPhasor(0), nullptr);
    EXPECT_EQ(group.function<cLogicCfg>(1)->inputs[0].source.function, group.function<cLogicCfg>(2));
    EXPECT_EQ(group.function<cLogicCfg>(2)->inputs[0].source.function, nullptr);
    EXPECT_TRUE(loaded.fileContents(203));
}

TEST(Builder, GivesNoFunctionAnInputThatReadingWouldDrop)
{
    const auto refused = [](const std::function<void(ConfigurationBuilder&, const ConfigurationBuilder::ThreePhase&,
                                                     CSequenceCfg&, CAnalogCfg&)>& make) {
        ConfigurationBuilder builder({.version = 203});
        const ConfigurationBuilder::ThreePhase volts = builder.threePhase("V");
        CSequenceCfg& sequence = builder.sequence(volts);
        CAnalogCfg& current = builder.analog("Ia");
        EXPECT_THROW(make(builder, volts, sequence, current), std::invalid_argument);
    };
    refused([](auto& builder, auto&, auto& sequence, auto&) { builder.frequency(sequence); });
    refused([](auto& builder, auto& volts, auto&, auto& current) { builder.wattsVars(current, *volts[0]); });
    refused([](auto& builder, auto& volts, auto&, auto& current) { builder.sequence({&current, volts[1], volts[2]}); });

    ConfigurationBuilder builder({.version = 203});
    const ConfigurationBuilder::ThreePhase volts = builder.threePhase("V");
    CSequenceCfg& sequence = builder.sequence(volts);
    builder.wattsVars(sequence, builder.analog("Ia"));
    builder.frequency(*volts[0]);
    const CVoranCfg loaded = load(builder.bytes());
    const cVoranDspCfg& group = loaded.channelGroup(0);
    EXPECT_EQ(group.function<CFrequencyCfg>(1)->input.function, group.function<CAnalogCfg>(1));
    EXPECT_TRUE(group.function<CWattsVarsCfg>(1)->AreInputsDefined());
}

} // namespace
} // namespace zek::voran
