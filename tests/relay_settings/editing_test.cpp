#include "relay_settings/documents/doc6.h"
#include "relay_settings/documents/doc7.h"
#include "relay_settings/documents/doc_base.h"
#include "relay_settings/rules/setting_ranges.h"
#include "support/relay_settings/relay_settings_builder.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace zek::kdrv {
namespace {

using test::RelaySettingsBuilder;
using test::sandbox;

template <typename Document = cDoc7>
Document documentOf(const RelaySettingsBuilder& settings)
{
    Document document;
    EXPECT_TRUE(document.read(Profile::fromBytes(settings.bytes())));
    return document;
}

std::pair<float, float> ends(RealLimit limit)
{
    return {limit.minimum, limit.maximum};
}

void use(LogicEquation& equation, int operand, int number)
{
    equation.enabled = 1;
    equation.operands[operand] = number;
}

TEST(SettingsData, GroupBlocksFollowTheWorkingGroup)
{
    cDoc7 document = documentOf(
        RelaySettingsBuilder::bare(7).set("D21P1", "FWD_REACH", "1;2;3;4;5;6;7;8").set("LINE", "VOLTAGE", "132"));
    EXPECT_EQ(document.WMGetData(8), 0);
    document.SetCurrentWorkingGroup(2);
    document.SetCurrentWorkingGroup(8);
    EXPECT_EQ(fromWord<PhaseZones>(document.WMGetData(8))->front().forwardReach, 3);
    EXPECT_EQ(fromWord<GroundZones>(document.WMGetData(9))->front().forwardReach, 0);
    EXPECT_EQ(*fromWord<QString>(document.WMGetData(89, -1)), "Setting Group 3");
    EXPECT_EQ(fromWord<LineSettings>(document.WMGetData(77, 7))->voltage, 132);
    for (const auto& [id, arg] : {std::pair{89, 8}, {77, -1}, {26, 10}, {74, -1}, {35, 0}, {101, 0}})
        EXPECT_EQ(document.WMGetData(id, arg), 0) << id;

    document.SetFlag(10);
    EXPECT_EQ(fromWord<GroundZones>(document.WMGetData(9))->front().forwardReach, 11.52F);
    document.CopySettingGroup(4, 0);
    document.CopySettingGroup(0, 8);
    EXPECT_EQ(document.workingGroup()->phaseZones[0].forwardReach, 5);
}

TEST(SettingsData, HelpsAnEditorWithItsTexts)
{
    cDoc3 document;
    SValueMsg message{0.05, 66, 2, 0, 60, 120};
    document.WMGetData(33, toWord(&message));
    EXPECT_EQ(message.text, "Enter a value between 60 and 120");
    message.units = "ohms";
    document.WMGetData(34, toWord(&message));
    EXPECT_EQ(message.text, "Enter a value between 0.05 and 66 ohms");
    EXPECT_EQ(document.WMGetData(29), 0);

    QString number = "12.3456";
    EXPECT_EQ(cDoc3::DecimalPlace(2U, toWord(&number)), 0);
    EXPECT_EQ(number, "12.34");
    EXPECT_EQ(cDoc3::DecimalPlace("12.3", 0), "12.");
    EXPECT_EQ(RoundToDecimals(1.25, 1), 1.3);
    EXPECT_EQ(RoundToDecimals(-2.5, 0), -2);
}

TEST(LogicInputs, AreNumberedAsInTheRelay)
{
    cDoc7 current = documentOf(RelaySettingsBuilder(7).setInGroup(2, "D68", "MODE", 2));
    cDoc6 old = documentOf<cDoc6>(RelaySettingsBuilder(6));
    current.OnGenegicMsg(71, 1);
    old.CreateDrvLogicInputList(0);
    const LogicInputMap& inputs = current.drvLogicInputs().map;
    const LogicInputMap& oldInputs = old.drvLogicInputs().map;
    ASSERT_EQ(inputs.size(), 105U);
    ASSERT_EQ(oldInputs.size(), 102U);
    for (const LogicInputMap& map : {inputs, oldInputs}) {
        for (const auto& [position, item] : map)
            EXPECT_EQ(item.number, position);
    }
    EXPECT_EQ(inputs.at(11).state, 1);
    EXPECT_EQ(inputs.at(18).state, 0);
    EXPECT_EQ(inputs.at(43).text, "EI 3 [Spare 3]");
    EXPECT_EQ(oldInputs.at(67).text, "79 Lockout");
    EXPECT_EQ(oldInputs.at(72).text, "VI 1 [Virtual Input 1]");

    EXPECT_TRUE(current.groupLogicInputs().list.empty());
    const LogicInputMap& groupInputs = *fromWord<const LogicInputMap>(current.WMGetData(83, 1));
    ASSERT_EQ(groupInputs.size(), 66U);
    EXPECT_EQ(groupInputs.at(35).number, 35);
    EXPECT_EQ(groupInputs.at(36).number, 35);
}

TEST(ElementChecks, NameWhatUsesAnElement)
{
    cDoc7 document;
    CZEKData& group = document.groups()[0];
    use(group.drvLogic[1], 0, 24);
    use(group.drvLogic[4], 2, 3);
    use(group.drvLogic[2], 0, 50);
    use(group.drvLogic[3], 4, 50);
    use(group.drvLogic[9], 0, 19);
    group.drvLogic[6].operands[0] = 3; // but disabled
    use(group.groupLogic[1], 0, 10);
    use(group.groupLogic[5], 0, 20);
    group.scheme = {.select = 2, .receiver1Input = 10};
    document.SetCurrentWorkingGroup(0);

    struct Case {
        SMsg message;
        int result;
        QString text;
    };
    Case cases[] = {
        {{Element::PhaseZone, 2}, 1, "\t- DrvLogic 2\n\t- DrvLogic 5\n"},
        {{Element::PhaseZone, 4}, 0, ""},
        {{Element::GroundZone, 2}, 0, ""},
        {{Element::CommunicationScheme}, 2, "\t- DrvLogic 10\n"},
        {{Element::DrvLogic, 0}, 1, "\t- Scheme Selector\n\t- DrvLogic 3, 4\n\t- Group Logic 2\n"},
        {{Element::GroupLogic, 0}, 1, "\t- Group Logic 6\n"},
        {{Element::GroupLogic, 15}, 0, ""},
    };
    for (Case& c : cases) {
        EXPECT_EQ(document.ValidateDeviceDisabled(c.message), c.result);
        EXPECT_EQ(c.message.text, c.text);
    }

    group.weakInfeed.enabled = 1;
    EXPECT_EQ(document.ValidateDeviceEnabled({Element::WeakInfeed}), 0);
    group.scheme.select = 3;
    EXPECT_EQ(document.ValidateDeviceEnabled({Element::WeakInfeed}), 1);
    EXPECT_EQ(group.weakInfeed.enabled, 0);
}

TEST(ElementChecks, Version6HasItsOwnNumbersAndRules)
{
    cDoc6 old;
    cDoc7 current;
    for (CSettingGroupDocBase* document : std::initializer_list<CSettingGroupDocBase*>{&old, &current}) {
        document->groups()[7].recloser.mode = 1;
        document->groups()[3].breakerFailure[AuxSide].enabled = 1;
        use(document->groups()[0].drvLogic[0], 0, 22);
        SMsg auxInput{Element::AuxCtInput};
        EXPECT_EQ(document->ValidateDeviceDisabled(auxInput), document == &old ? 3 : 2);
        document->SetCurrentWorkingGroup(0);
        SMsg zone3{Element::PhaseZone, 2};
        EXPECT_EQ(document->ValidateDeviceDisabled(zone3), document == &old ? 1 : 0);
    }
}

TEST(SettingLimits, FollowOtherSettingsAndClampTheListedOnes)
{
    cDoc7 document = documentOf(RelaySettingsBuilder(7)
                                    .set("ID", "FREQ", "50")
                                    .set("ID", "CT_FORMAT", "3")
                                    .set("D81O_1", "PICKUP", "65")
                                    .set("D21N1", "CHAR_TYPE", "1")
                                    .set("D21N1", "FWD_REACH", "0.5")
                                    .set("D5150", "50_PICKUP", "999;998")
                                    .set("D5150", "CURVE", "3;6;7")
                                    .set("D5150", "K", "0;5000")
                                    .set("D50LOWSET2", "PICKUP", "70")
                                    .set("D252759", "MAXV", "65")
                                    .set("D252759", "MINV", "66")
                                    .set("D79", "TD", "5")
                                    .set("D68", "R4", "600"));
    document.CalculateMinMax();
    const CZEKData& group = document.groups()[0];
    EXPECT_EQ(ends(group.limits.line.z1Magnitude), std::pair(0.25F, 330.0F));
    EXPECT_EQ(ends(group.limits.line.length), std::pair(0.31F, 1242.74F));
    EXPECT_EQ(ends(group.limits.lossOfPotential.i1Block), std::pair(0.1F, 10.0F));
    EXPECT_EQ(ends(group.limits.powerSwing.blinders[1]), std::pair(-20.0F, 10.0F));
    EXPECT_EQ(group.powerSwing.blinders[3], 500);
    EXPECT_EQ(group.frequency[OverFrequency1].pickup, 60);
    EXPECT_EQ(group.groundZones[0].forwardReach, 0.69F);
    EXPECT_EQ(group.lowSet[AuxSide].pickup, 70);
    EXPECT_EQ(group.syncCheck.minVoltage, 64.9F);
    EXPECT_EQ(group.recloser.tf, 4.9F);

    EXPECT_EQ(group.overcurrent[0].instantaneousPickup, 999);
    EXPECT_EQ(group.limits.overcurrent[0].curveName, "IEEE inverse");
    EXPECT_EQ(group.overcurrent[0].k, 5.95F);
    EXPECT_EQ(group.overcurrent[0].tms, 0.5F);
    EXPECT_EQ(document.groups()[1].overcurrent[0].instantaneousPickup, 10);
    EXPECT_EQ(document.groups()[1].overcurrent[0].k, 1000);
    EXPECT_EQ(sandbox().prompts.texts(), QStringList{"Invalid CurveType (8)"});
}

TEST(SettingLimits, Zone4FollowsTheScheme)
{
    cDoc7 document = documentOf(RelaySettingsBuilder(7).setInGroup(1, "SCHEME", "SELECT", 2));
    CZEKData& group = document.groups()[0];
    document.CalculateMinMax();
    EXPECT_EQ(group.phaseZones[3].forwardReach, 0);
    EXPECT_EQ(group.groundZones[3].forwardReach, 0);
    EXPECT_EQ(document.groups()[1].phaseZones[3].forwardReach, 2);

    group.scheme.select = 3;
    document.Recalculate21x();
    EXPECT_FLOAT_EQ(group.phaseZones[3].forwardReach, 1.44F);
    EXPECT_FLOAT_EQ(group.groundZones[3].forwardReach, 1.44F);
}

TEST(SettingLimits, EarlierVersionsKeepTheirValues)
{
    auto document = documentOf<cDoc2>(RelaySettingsBuilder(2).set("D21P1", "FWD_REACH", "120"));
    document.CalculateMinMax();
    EXPECT_EQ(document.workingGroup()->phaseZones[0].forwardReach, 120);
    EXPECT_EQ(fromWord<LineLimits>(document.WMGetData(39))->length.maximum, 1242.74F);
}

} // namespace
} // namespace zek::kdrv
