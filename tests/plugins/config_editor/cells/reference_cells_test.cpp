#include "plugins/config_editor/cells/reference/grid_e_trend_option.h"
#include "plugins/config_editor/cells/reference/grid_i_channel_number.h"
#include "plugins/config_editor/cells/reference/grid_ref_element_name.h"
#include "plugins/config_editor/cells/reference/grid_ref_meter.h"
#include "plugins/config_editor/cells/reference/grid_ref_phasor.h"
#include "plugins/config_editor/cells/reference/grid_ref_state.h"
#include "plugins/config_editor/cells/reference/grid_ref_trend.h"
#include "support/configuration/configuration_builder.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace zek::cfgedit {
namespace {

using namespace voran;
using test::ConfigurationBuilder;

unsigned typeInto(cGridEntry& cell, CFiler& model, QString& text)
{
    return cell.SetText(model, text, &model);
}

QString textOf(cGridEntry& cell, CFiler& model)
{
    QString text;
    unsigned state = 0;
    cell.GetText(model, text, state);
    return text;
}

TEST(ReferenceCells, AnElementNameSelectsOrMakesOnePendingElement)
{
    ConfigurationBuilder builder;
    builder.element("Line1").analog("Va");
    CAnalogCfg& input = builder.element("Bus2").analog("Vb");
    cVoranDspCfg& group = builder.configuration().channelGroup(0);
    const std::size_t elements = group.elements().size();
    auto copy = std::unique_ptr<CAnalogCfg>(static_cast<CAnalogCfg*>(input.clone().release()));
    cGridrefElementName element(0, 12001, {}, MemberRef("ELEMENT"), 1009, 0);

    QString text = "LINE1";
    EXPECT_EQ(typeInto(element, *copy, text), unsigned(Accepted | Changed | ElementChanged));
    EXPECT_EQ(text, "Line1");
    text = "Feeder";
    EXPECT_EQ(typeInto(element, *copy, text), unsigned(Accepted | Changed | ElementChanged | ElementCreated));
    CElementName* pending = copy->element();
    text = "Feeder 7";
    typeInto(element, *copy, text);
    EXPECT_EQ(copy->element(), pending);
    EXPECT_EQ(pending->GetName(), "Feeder 7");
    EXPECT_EQ(group.elements().size(), elements);

    element.CommitElement(&input, *copy);
    EXPECT_EQ(group.elements().size(), elements + 1);
    EXPECT_EQ(input.element()->GetName(), "Feeder 7");
    EXPECT_EQ(element.pendingElement(*copy), nullptr);
    text = "";
    EXPECT_EQ(typeInto(element, input, text) & Accepted, 0u);

    // A form shows a function without an element as unassigned, cut to ten characters; that is no new element.
    auto bare = std::unique_ptr<CAnalogCfg>(static_cast<CAnalogCfg*>(input.clone().release()));
    bare->SetElementName(nullptr);
    text = QString(cell_text::unassigned).left(cGridrefElementName::maxLength);
    EXPECT_EQ(typeInto(element, *bare, text), unsigned(Accepted));
    EXPECT_EQ(bare->element(), nullptr);
}

TEST(ReferenceCells, AnElementNameThatTheFileCannotKeepMakesNoElement)
{
    // Written out it would read "?1", and so would any other such name: two elements would become one.
    ConfigurationBuilder builder;
    CAnalogCfg& input = builder.element("Line1").analog("Va");
    cVoranDspCfg& group = builder.configuration().channelGroup(0);
    const std::size_t elements = group.elements().size();
    auto copy = std::unique_ptr<CAnalogCfg>(static_cast<CAnalogCfg*>(input.clone().release()));
    cGridrefElementName element(0, 12001, {}, MemberRef("ELEMENT"), 1009, 0);
    test::sandbox().prompts.messages.clear();

    QString text = QString::fromUtf8("\u03a91");
    EXPECT_EQ(typeInto(element, *copy, text) & Accepted, 0u);
    EXPECT_EQ(copy->element()->GetName(), "Line1");
    EXPECT_EQ(element.pendingElement(*copy), nullptr);
    EXPECT_EQ(group.elements().size(), elements);
    ASSERT_EQ(test::sandbox().prompts.messages.size(), 1u);
    text = QString::fromUtf8("L\u00e9gn\u20ac");
    EXPECT_TRUE(typeInto(element, *copy, text) & ElementCreated);
}

TEST(ReferenceCells, ASummationTakesOnlyLowerSummationsAndAFreeSlot)
{
    ConfigurationBuilder builder;
    CAnalogCfg& va = builder.analog("Va");
    CSummationCfg& first = builder.summation("Vsum", {&va});
    CSummationCfg& second = builder.summation("Vsum", {&first});
    cGridrefPhasor feed(12035, 12039, {},
                        MemberRef::of<CSummationCfg>(
                            "INPUT1_INDEX", [](CSummationCfg & s) -> auto& { return s.inputs[0].source; }),
                        1014, 0);
    const QStringList ofFirst = *feed.GetChoiceList(first, &first);
    EXPECT_FALSE(ofFirst.contains(second.GetName()));
    EXPECT_EQ(ofFirst.back(), cell_text::unassigned);
    EXPECT_TRUE(feed.GetChoiceList(second, &second)->contains(first.GetName()));

    // A name that the rules refuse keeps the reference and shows it again.
    QString text = second.GetName();
    EXPECT_EQ(typeInto(feed, first, text) & Accepted, 0u);
    EXPECT_EQ(first.inputs[0].source.function, &va);

    cGridiChannelNumber channel(0, 12041, {}, MemberRef("INDEX"), 1010, 0);
    text = QString::number(first.GetUserChannelNumber());
    EXPECT_EQ(typeInto(channel, second, text), unsigned(Normalised));
    EXPECT_EQ(second.GetChannelNumber(), 2);
    EXPECT_EQ(text, QString::number(second.GetUserChannelNumber()));
    const QStringList places = *channel.GetChoiceList(second, &second);
    EXPECT_FALSE(places.contains(cell_text::undefined));
    EXPECT_FALSE(places.contains(QString::number(first.GetUserChannelNumber())));
}

TEST(ReferenceCells, StateInputsListEveryStateTheyAcceptThenUnassigned)
{
    ConfigurationBuilder builder;
    builder.analog("Va");
    CDigitalCfg& breaker = builder.digital("Breaker");
    cLogicCfg& logic = builder.logic(breaker);
    cGridrefState state(12088, 12039, {},
                        MemberRef::of<cLogicCfg>(
                            "INPUT2", [](cLogicCfg & l) -> auto& { return l.inputs[1].source; }),
                        1389, 0);
    const QStringList choices = *state.GetChoiceList(logic, &logic);
    ASSERT_GE(choices.size(), 4);
    EXPECT_TRUE(choices.contains(breaker.GetStateName(0)));
    EXPECT_EQ(choices.back(), cell_text::unassigned);
    for (const QString& choice : choices) {
        QString text = choice;
        EXPECT_TRUE(typeInto(state, logic, text) & Accepted) << qPrintable(choice);
        EXPECT_EQ(textOf(state, logic), choice);
    }
    QString text = "nothing of the kind";
    EXPECT_EQ(typeInto(state, logic, text) & Accepted, 0u);
}

TEST(ReferenceCells, ATrendOptionTakenByAnotherSlotBecomesTheFirstFreeOne)
{
    ConfigurationBuilder builder({.version = 7});
    CAnalogCfg& input = builder.analog("Va");
    cTrend& trend = builder.trend();
    const auto slot = [](int n) {
        return MemberRef::of<cTrend>(
            "IX" + QString::number(n), [n](cTrend & t) -> auto& { return t.meters[n - 1]; });
    };
    cGridrefTrend quantity(0, 12334, {}, slot(1), 0, 0);
    cGrideTrendOption option(0, 12340, {}, slot(2), 0, 0);
    QString meter = input.GetMeterName(0);
    for (int n : {1, 2}) {
        cGridrefTrend cell(0, 12334, {}, slot(n), 0, 0);
        QString text = meter;
        ASSERT_TRUE(cell.SetText(trend, text, nullptr) & Accepted);
    }
    trend.meters[0].option = Minimum;
    QString text = "Min";
    EXPECT_TRUE(option.SetText(trend, text, nullptr) & Accepted);
    EXPECT_EQ(text, "Damped");
    EXPECT_EQ(trend.meters[1].option, Damped);
    EXPECT_FALSE(option.GetChoiceList(trend, nullptr)->contains("Min"));
    (void)quantity;
}

TEST(ReferenceCells, AMeterOfAGroupBeyondTheGenerationShowsUnassigned)
{
    ConfigurationBuilder builder({.version = 7, .generation = generation::r2TwoGroups});
    CAnalogCfg& input = builder.group(2).analog("Va");
    CMeterGroup& meters = builder.meterGroup("Bus", {CrefMeter(&input, 0)});
    cGridrefMeter first(12304, 12334, {},
                        MemberRef::of<CMeterGroup>(
                            "INDEX1", [](CMeterGroup & m) -> auto& { return m.meters[0]; }),
                        0, 0);
    EXPECT_EQ(textOf(first, meters), input.GetMeterName(0));
    builder.configuration().UpdateIedGen(generation::r2OneGroup);
    EXPECT_EQ(textOf(first, meters), cell_text::unassigned);
}

} // namespace
} // namespace zek::cfgedit
