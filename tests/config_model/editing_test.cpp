#include "config_model/config_fixtures.h"
#include "config_model/group/phasor_scan.h"
#include "console_framework/core/ied_def_data.h"

namespace zek::voran {
namespace {

QString namesIn(const cPhasorScan& scan)
{
    QStringList names;
    for (const CPhasor* function : scan)
        names << function->GetName();
    return names.join(", ");
}

TEST(Editing, ACopyOutlivesItsOriginalAndOtherConfigurationsDoNotDisturbIt)
{
    auto builder = std::make_unique<ConfigurationBuilder>(ConfigurationBuilder::Recorder{7, generation::r2TwoGroups});
    addEveryClass(builder->group(2));
    builder->meterGroup("Far end", {{builder->configuration().channelGroup(1).function<CSummationCfg>(1), 1}});
    const QByteArray original = builder->bytes();
    const QString order = namesIn(cPhasorScan(builder->configuration().channelGroup(1)));

    const CVoranCfg copy = builder->configuration();
    builder.reset();
    const CVoranCfg other = loadText("[ID]|SETTINGS_VERS=203|NUM_A_CHANNELS=36|SAMPLE_RATE=384");

    EXPECT_EQ(copy.fileContents(7), original);
    EXPECT_EQ(namesIn(cPhasorScan(copy.channelGroup(1))), order);
    EXPECT_EQ(other.FunctionsPerDsp(AnalogInputClass), 9);
}

TEST(Editing, AWorkingCopyChangesNothingUntilItIsAssignedBack)
{
    ConfigurationBuilder builder;
    CAnalogCfg& input = builder.analog("Va");
    const cVoranDspCfg& group = *input.GetParent();
    {
        CAnalogCfg working = input;
        working.SetTypesEntry(sTypesEntry::LookupType(u"In"));
        working.angleOffset = 30;
        EXPECT_EQ(namesIn(cPhasorScan(group)), "Line1:Va");
        input = working;
        input.UpdateType();
    }
    EXPECT_EQ(namesIn(cPhasorScan(group)), "Line1:In");
    EXPECT_EQ(input.angleOffset, 30);
}

TEST(Editing, RemovingAnElementClearsEveryReferenceToItsFunctions)
{
    ConfigurationBuilder builder;
    CAnalogCfg& voltage = builder.element("Bus").analog("Va");
    CWattsVarsCfg& power = builder.wattsVars(voltage, builder.element("Line1").analog("Ia"));
    const CFrequencyCfg& frequency = builder.frequency(voltage);
    const CMeterGroup& meters = builder.meterGroup("Meters", {{&voltage, 0}, {&power, 0}});
    cVoranDspCfg& group = *voltage.GetParent();
    group.referenceAnalog.function = &voltage;

    group.Remove(*voltage.element());

    EXPECT_EQ(namesIn(cPhasorScan(group)), "Group 1 Frequency 1, Line1:Ia, Line1:W/V");
    EXPECT_FALSE(power.voltage.function || frequency.input.function || group.referenceAnalog.function);
    EXPECT_FALSE(meters.meters[0].function);
    EXPECT_EQ(WrittenFile(builder.bytes()).value("WATTS/VARS1-1", "V_INDEX"), "-1");
}

TEST(Editing, FunctionsAreScannedByElementAndTypeAndFoundByName)
{
    ConfigurationBuilder builder;
    builder.digital("52a");
    CAnalogCfg& current = builder.analog("Ia");
    builder.element("Bus").analog("Vb");
    builder.element("Line1").analog("Va", "Bus side");
    cVoranDspCfg& group = *current.GetParent();

    EXPECT_EQ(namesIn(cPhasorScan(group)), "Line1:Va:Bus side, Line1:Ia, Line1:EI:52a, Bus:Vb");
    cPhasorScan voltages(group, E_PHSCAN_MODE::OneElement, type_mask::voltage, current.element());
    EXPECT_EQ(voltages.GetFirst()->GetStateName(0), "Line1:Va:Bus side[HiLev]");
    EXPECT_EQ(voltages.GetNext(), nullptr);
    EXPECT_EQ(group.FindPhasorByName("LINE1:IA", type_mask::analog), &current);
    EXPECT_EQ(group.FindPhasorByName("LINE1:IA", type_mask::analog, &current), nullptr);
    EXPECT_EQ(CElementName("line1", group).GetName(), "Element 2");
}

TEST(Editing, ASecondGroupThatIsAddedIsSaved)
{
    ConfigurationBuilder builder;
    EXPECT_TRUE(builder.configuration().UpdateIedGen(generation::r2TwoGroups));
    CAnalogCfg& input = builder.group(2).analog("Va");

    EXPECT_EQ(load(builder.bytes()).channelGroup(1).functions().size(), 1u);
    input.SetElementName(nullptr);
    EXPECT_EQ(input.GetName(), "Analog Input 19");
}

TEST(Editing, TheDeviceGivesItsSerialNumberButNotItsGeneration)
{
    CVoranCfg configuration = loadText("[ID]|SETTINGS_VERS=7|SERIAL_NUM=old");
    keelson::sIEDDef device;
    device.serialNumber = "OLD";
    EXPECT_FALSE(configuration.ImportParametersFromDatabase(device));

    device.serialNumber = "new";
    EXPECT_TRUE(configuration.ImportParametersFromDatabase(device));
    EXPECT_EQ(configuration.identification.serialNumber, "new");
    EXPECT_EQ(configuration.channelGroupCount(), 1);
    EXPECT_EQ(sandbox().prompts.texts(),
              QStringList("Modifying Serial Number \"old\"to\r\n match the Serial Number \"new\" stored in database."));
}

TEST(Editing, ATrendOptionIsOfferedOnceAMeter)
{
    ConfigurationBuilder builder;
    CAnalogCfg& voltage = builder.analog("Va");
    cTrend trend;
    for (const eTrendOption option : {Minimum, Maximum}) {
        trend.meters[option].function = &voltage;
        trend.meters[option].meter = 1;
        trend.meters[option].option = option;
    }

    builder.configuration().RefreshTrendMasks(trend, &trend.meters[Minimum]);

    EXPECT_EQ(voltage.GetTrendOptionMask(0), 0b11111u);
    EXPECT_EQ(voltage.GetTrendOptionMask(1), 0b01111u);
    EXPECT_EQ(voltage.GetTrendOptionMask(4), 0u) << "the meter of DC inputs";
    EXPECT_EQ(ceTrendOption::GetChoice(Minimum, 3), "Mi");
    EXPECT_EQ(ceTrendOption::GetChoice(5), std::nullopt);
}

TEST(Editing, UsersHaveUnitsOfTheirOwnFromVersion204)
{
    const CVoranCfg older = loadText("[ID]|SETTINGS_VERS=203");
    const CVoranCfg newer = loadText("[ID]|SETTINGS_VERS=204");

    EXPECT_FALSE(older.AddDCUnit("bar"));
    EXPECT_EQ(newer.unitChoices(type_mask::dc), QStringList());
    EXPECT_TRUE(newer.AddDCUnit("bar") && newer.AddDCUnit("bar"));
    EXPECT_EQ(newer.unitChoices(type_mask::dc), QStringList({"", "bar"}));
    EXPECT_EQ(newer.unitChoices(type_mask::voltage), QStringList({"kV", "V", "MV"}));
    EXPECT_FALSE(older.UnitIsDefined("bar", type_mask::dc));
    EXPECT_TRUE(CVoranCfg::IsValidDCUnit("µm³/s"));
    EXPECT_FALSE(CVoranCfg::IsValidDCUnit("a b") || CVoranCfg::IsValidDCUnit("seconds"));
}

} // namespace
} // namespace zek::voran
