#include "plugins/config_editor/cells/choice/grid_alarm.h"
#include "plugins/config_editor/cells/choice/grid_bool_ab_log.h"
#include "plugins/config_editor/cells/choice/grid_sample_rate.h"
#include "plugins/config_editor/cells/scaled/grid_f_scaled_float.h"
#include "plugins/config_editor/cells/scaled/grid_scale.h"
#include "plugins/config_editor/cells/scaled/grid_str_scaled_unit.h"
#include "plugins/config_editor/cells/value/grid_f_delay.h"
#include "plugins/config_editor/cells/value/grid_i1_har_number.h"
#include "plugins/config_editor/cells/value/grid_i_roc_interval.h"
#include "plugins/config_editor/cells/value/grid_max_min.h"
#include "plugins/config_editor/cells/value/grid_str_description.h"
#include "plugins/config_editor/tables/action_block_cells.h"
#include "support/configuration/configuration_builder.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace zek::cfgedit {
namespace {

using namespace voran;
using test::ConfigurationBuilder;

template <typename Object, typename Locate>
MemberRef member(const char* key, Locate locate)
{
    return MemberRef::of<Object>(key, locate);
}

struct Typed {
    QString text;
    unsigned bits;
};

Typed typeInto(cGridEntry& cell, CFiler& model, const QString& text)
{
    QString shown = text;
    const unsigned bits = cell.SetText(model, shown, &model);
    return {shown, bits};
}

QString textOf(cGridEntry& cell, CFiler& model, unsigned* stateOut = nullptr)
{
    QString text;
    unsigned state = 0;
    cell.GetText(model, text, state);
    if (stateOut)
        *stateOut = state;
    return text;
}

/// The base conversion of an analog input's high level, as a number.
cGridEntry highThreshold()
{
    return {0,
            1,
            {},
            member<CAnalogCfg>(
                "H_MAG_T", [](CAnalogCfg & a) -> auto& { return a.levels.high.threshold; }),
            1,
            0,
            GE_TYPE_FLOAT};
}

TEST(ValueCells, TheBaseConversionTakesOnlyAWholeNumberAndShowsTheStoredValue)
{
    ConfigurationBuilder builder;
    CAnalogCfg& input = builder.analog("Va");
    cGridEntry level = highThreshold();
    cGridEntry falling(0, 1, {},
                       member<CAnalogCfg>(
                           "N_ROC_T", [](CAnalogCfg & a) -> auto& { return a.levels.falling.threshold; }),
                       1, 0, GE_TYPE_NEGFLOAT);
    cGridEntry flag(0, 1, {},
                    member<CAnalogCfg>(
                        "ENABLE", [](CAnalogCfg & a) -> auto& { return a.levels.high.action.enable; }),
                    1, 0, GE_TYPE_BOOL);
    cGridMaxMin whole(0, 1, {},
                      member<CAnalogCfg>(
                          "S_HARM_NUM", [](CAnalogCfg & a) -> auto& { return a.harmonicNumber; }),
                      1, 0, 3600.0, 10.0, GE_TYPE_INT);
    struct Case {
        cGridEntry* cell;
        const char* typed;
        const char* shown;
        bool accepted = true;
    };
    // A refused text leaves the value that the cell held before it.
    for (const Case& c : std::vector<Case>{{&level, "1e3", "1000"},
                                           {&level, ".50", "0.5"},
                                           {&level, " 7 ", "7"},
                                           {&level, "lots", "7", false},
                                           {&level, "nan", "7", false},
                                           {&level, "inf", "7", false},
                                           {&level, "0x1A", "7", false},
                                           {&level, "0,5", "7", false},
                                           {&level, "5abc", "7", false},
                                           {&level, "1e", "7", false},
                                           {&level, "", "7", false},
                                           {&falling, "5", "-5"},
                                           {&falling, "-5", "-5"},
                                           {&falling, "-", "-5", false},
                                           {&whole, "20", "20"},
                                           {&whole, "5", "10"},
                                           {&whole, "0.5", "10", false},
                                           {&whole, "25abc", "10", false},
                                           {&whole, "1e2", "10", false},
                                           {&flag, "no", "1"},
                                           {&flag, "", "0"},
                                           {&flag, "07", "0"}}) {
        const Typed result = typeInto(*c.cell, input, c.typed);
        EXPECT_EQ((result.bits & Accepted) != 0, c.accepted) << c.typed;
        EXPECT_EQ(textOf(*c.cell, input), c.shown) << c.typed;
    }
    // A value that seven digits do not give back is kept while its text is left as shown.
    input.levels.high.threshold = 1.23456789f;
    EXPECT_EQ(typeInto(level, input, textOf(level, input)).bits, unsigned(Accepted));
    EXPECT_EQ(input.levels.high.threshold, 1.23456789f);
}

TEST(ValueCells, NumbersReadWithAFullStopWhateverTheUsersLocale)
{
    // A locale that writes decimal commas, where this machine has one.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const char* commaLocale = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name)) {
            commaLocale = name;
            break;
        }
    }
    if (!commaLocale)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    ConfigurationBuilder builder;
    CAnalogCfg& input = builder.analog("Va");
    cGridEntry level = highThreshold();
    const Typed typed = typeInto(level, input, "115.5");
    const float stored = input.levels.high.threshold;
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(stored, 115.5f) << commaLocale;
    EXPECT_EQ(typed.text, "115.5");
}

TEST(ValueCells, RangeFlagsMakeACellEmptyAndDeafForOtherInputs)
{
    ConfigurationBuilder older({.version = 3});
    ConfigurationBuilder newer({.version = 7});
    CAnalogCfg& dc = newer.analog("DC");
    CAnalogCfg& voltsAt3 = older.analog("Va");
    CAnalogCfg& voltsAt7 = newer.analog("Va");
    cGridMaxMin angle(0, 1, {},
                      member<CAnalogCfg>(
                          "ANGLE_OFFSET", [](CAnalogCfg & a) -> auto& { return a.angleOffset; }),
                      1, AcInputsOnly, 180, -180, GE_TYPE_FLOAT);
    cGridMaxMin sag(0, 1, {},
                    member<CAnalogCfg>(
                        "SAG_T", [](CAnalogCfg & a) -> auto& { return a.sagThreshold; }),
                    1, AcVoltagesOnly, 90, 50, GE_TYPE_FLOAT);

    unsigned state = 0;
    EXPECT_EQ(textOf(angle, dc, &state), "");
    EXPECT_EQ(state, unsigned(NotApplicable));
    dc.angleOffset = 3;
    EXPECT_EQ(typeInto(angle, dc, "10").bits, unsigned(NotApplicable | Accepted));
    EXPECT_EQ(dc.angleOffset, 3);

    textOf(sag, voltsAt3, &state);
    EXPECT_EQ(state, unsigned(NotApplicable));
    textOf(sag, voltsAt7, &state);
    EXPECT_EQ(state, unsigned(Applicable));
    EXPECT_EQ(typeInto(sag, voltsAt7, "200").text, "90");
    EXPECT_EQ(typeInto(angle, voltsAt7, "200").text, "180");
    // A limited cell refuses a text that is no number, rather than take its minimum.
    EXPECT_EQ(typeInto(angle, voltsAt7, "abc").bits & Accepted, 0u);
    EXPECT_EQ(textOf(angle, voltsAt7), "180");
}

TEST(ValueCells, RateOfChangeIntervalsRoundToHalfCycles)
{
    ConfigurationBuilder builder;
    CAnalogCfg& input = builder.analog("Va");
    cGridiROCInterval interval(0, 1, {},
                               member<CAnalogCfg>(
                                   "ROC_INT", [](CAnalogCfg & a) -> auto& { return a.rocInterval; }),
                               1, 0);
    EXPECT_EQ(typeInto(interval, input, "1.25").text, "1.0");
    EXPECT_EQ(input.rocInterval, 2);
    EXPECT_EQ(typeInto(interval, input, "1.26").text, "1.5");
    EXPECT_EQ(typeInto(interval, input, "9").text, "1.5");
    EXPECT_EQ(input.rocInterval, 3);
    // A text that is no number is refused, rather than read as none.
    for (const char* typed : {"abc", "0,5", "2.5cycles"})
        EXPECT_EQ(typeInto(interval, input, typed).bits & Accepted, 0u) << typed;
    EXPECT_EQ(input.rocInterval, 3);
}

TEST(ValueCells, DelaysGoInWholeStepsAndAnUntouchedTextKeepsItsValue)
{
    ConfigurationBuilder builder;
    CDigitalCfg& digital = builder.digital("Breaker");
    // One step a cycle, at 60 Hz.
    CFiler& model = digital;
    cfSecondsDelay steps(1);
    cGridfDelay delay(0, 1, {}, MemberRef::ofPointer<CFiler>("D", [&steps](CFiler&) { return &steps; }), 1, 0, 1, 60,
                      1200, 0);
    EXPECT_EQ(typeInto(delay, model, "0.02").text, "0.016667");
    EXPECT_FLOAT_EQ(steps.seconds, 1.0f / 60);
    EXPECT_EQ(typeInto(delay, model, "-1").bits & Accepted, 0u);
    EXPECT_EQ(typeInto(delay, model, "soon").bits & Accepted, 0u);
    EXPECT_EQ(typeInto(delay, model, "0,02").bits & Accepted, 0u);
    EXPECT_EQ(typeInto(delay, model, "1s").bits & Accepted, 0u);
    EXPECT_FLOAT_EQ(steps.seconds, 1.0f / 60);

    steps = cfSecondsDelay(8, 1000.25f);
    cGridfDelay window(0, 1, {}, MemberRef::ofPointer<CFiler>("D", [&steps](CFiler&) { return &steps; }), 1, 0, 1, 60,
                       2000, 0);
    const QString shown = textOf(window, model);
    EXPECT_EQ(shown, "1000");
    EXPECT_EQ(typeInto(window, model, shown).bits, unsigned(Accepted));
    EXPECT_FLOAT_EQ(steps.seconds, 1000.25f);

    // A digital input's delay is shown in thousandths.
    cGridfDelay milliseconds(0, 1, {},
                             member<CDigitalCfg>(
                                 "DELAY", [](CDigitalCfg & d) -> auto& { return d.delay; }),
                             1, 0, 1000, 60, 6, 0);
    typeInto(milliseconds, digital, "250");
    EXPECT_EQ(textOf(milliseconds, digital), "250");
}

TEST(ValueCells, ALongDescriptionIsCutOnceWithAMessage)
{
    ConfigurationBuilder builder;
    CAnalogCfg& input = builder.analog("Va");
    cGridstrDescription description(0, 1, {}, MemberRef("DESC"), 1005, 0);
    const Typed result = typeInto(description, input, "Bus side north");
    EXPECT_EQ(result.text, "Bus side nor");
    EXPECT_EQ(result.bits, unsigned(Accepted | Normalised | Changed | NameChanged));
    EXPECT_EQ(input.GetDescription(), "Bus side nor");
    EXPECT_EQ(test::sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(description.GetMaxLength(), 12);
}

TEST(ValueCells, ATextIsShownAsTheFileWillKeepIt)
{
    ConfigurationBuilder builder;
    CAnalogCfg& input = builder.analog("Va");
    cGridstrDescription description(0, 1, {}, MemberRef("DESC"), 1005, 0);
    cGridEntry unit(0, 1, {},
                    member<CAnalogCfg>(
                        "PRI_UNIT", [](CAnalogCfg & a) -> auto& { return a.scale.priUnit; }),
                    1, 0, GE_TYPE_STRING);
    struct Case {
        cGridEntry* cell;
        QString typed;
        QString kept;
        bool normalised;
    };
    for (const Case& c : std::vector<Case>{
             {&description, QString::fromUtf8("Bus \u03a9"), "Bus ?", true},
             {&description, QString::fromUtf8("Bus \u00e9\u20ac"), QString::fromUtf8("Bus \u00e9\u20ac"), false},
             {&unit, QString::fromUtf8("k\u03a9"), "k?", true},
             {&unit, QString::fromUtf8("\u00b5A"), QString::fromUtf8("\u00b5A"), false}}) {
        const Typed result = typeInto(*c.cell, input, c.typed);
        EXPECT_TRUE(result.bits & Accepted) << c.typed.toStdString();
        EXPECT_EQ(bool(result.bits & Normalised), c.normalised) << c.typed.toStdString();
        EXPECT_EQ(result.text, c.kept) << c.typed.toStdString();
        EXPECT_EQ(textOf(*c.cell, input), c.kept) << c.typed.toStdString();
    }
}

TEST(ValueCells, AlarmContactsOfferWhatTheRecorderHasAndTheStorageAlarmsLeave)
{
    ConfigurationBuilder builder({.version = 7, .generation = generation::r2OneGroup});
    CAnalogCfg& input = builder.analog("Va");
    cGridAlarm alarm(
        0, 1, {},
        MemberRef::ofPointer<CFiler>(
            "H_MAG_A.alarm", [](CFiler& model) { return &dynamic_cast<CAnalogCfg&>(model).levels.high.action; }),
        1, 0);
    EXPECT_EQ(alarm.GetChoiceList(input, &input), (QStringList{"--", "2", "3"}));
    EXPECT_EQ(typeInto(alarm, input, "4").text, "--");
    EXPECT_EQ(input.levels.high.action.alarmContact, 0u);
    const Typed two = typeInto(alarm, input, "02");
    EXPECT_EQ(two.text, "2");
    EXPECT_EQ(two.bits, unsigned(Applicable | Accepted | Normalised | Changed));
    builder.configuration().storageAlarms.recordAlarm = 1;
    EXPECT_EQ(alarm.GetChoiceList(input, &input), (QStringList{"--", "3"}));
    EXPECT_EQ(textOf(alarm, input), "--");

    // A contact that the recorder's list does not offer, read from a file, is shown and kept, not cleared.
    ConfigurationBuilder smaller({.version = 203});
    CAnalogCfg& other = smaller.analog("Va");
    smaller.configuration().UpdateIedGen(generation::r3With18Channels);
    ASSERT_EQ(smaller.configuration().iedGeneration(), generation::r3With18Channels);
    other.levels.high.action.alarmContact = 3;
    EXPECT_EQ(alarm.GetChoiceList(other, &other), (QStringList{"--", "2", "3"}));
    const Typed kept = typeInto(alarm, other, textOf(alarm, other));
    EXPECT_EQ(kept.text, "5");
    EXPECT_EQ(kept.bits & Changed, 0u);
    EXPECT_EQ(other.levels.high.action.alarmContact, 3u);
}

TEST(ValueCells, TheLogFlagIsForcedWhileTheBlockNotifies)
{
    ConfigurationBuilder builder;
    CAnalogCfg& input = builder.analog("Va");
    CActionBlock& block = input.levels.high.action;
    cGridboolABLog log(0, 1, {}, MemberRef::ofPointer<CFiler>("H_MAG_A.log", [&block](CFiler&) { return &block; }), 1,
                       0);
    block.enable = true;
    block.notify = true;
    block.log = false;
    unsigned state = 0;
    EXPECT_EQ(textOf(log, input, &state), "1");
    EXPECT_TRUE(state & NotApplicable);
    EXPECT_EQ(typeInto(log, input, "0").bits & Accepted, 0u);
    QString text;
    state = 0;
    log.Refresh(input, text, state);
    EXPECT_TRUE(block.log);
}

TEST(ValueCells, ChoicesOfSampleRatesAndHarmonicsAreTheOnesTheCellsAccept)
{
    ConfigurationBuilder builder({.version = 203, .generation = generation::r3With18Channels});
    CIdCfg& id = builder.configuration().identification;
    cGridSampleRate rate(0, 1, {}, MemberRef::field<CIdCfg>("SAMPLE_RATE", &CIdCfg::sampleRate), 1550, 0);
    EXPECT_EQ(typeInto(rate, id, "100").bits & Accepted, 0u);
    EXPECT_EQ(typeInto(rate, id, "256").bits, unsigned(Accepted | Normalised | Changed | VersionChanged));

    CAnalogCfg& input = builder.analog("Va");
    cGridi1HarNumber harmonic(0, 1, {},
                              member<CAnalogCfg>(
                                  "S_HARM_NUM", [](CAnalogCfg & a) -> auto& { return a.harmonicNumber; }),
                              1, 0);
    const QStringList choices = *harmonic.GetChoiceList(input, &input);
    ASSERT_FALSE(choices.isEmpty());
    EXPECT_EQ(choices.front(), "2");
    for (const QString& choice : choices)
        EXPECT_TRUE(typeInto(harmonic, input, choice).bits & Accepted) << qPrintable(choice);
    EXPECT_EQ(typeInto(harmonic, input, "1").bits & Accepted, 0u);
}

} // namespace
} // namespace zek::cfgedit

namespace zek::cfgedit {
namespace {

TEST(ScaledCells, AThresholdIsShownInPrimaryUnitsThroughTheInputsScale)
{
    ConfigurationBuilder builder;
    CAnalogCfg& input = builder.analog("Va");
    input.scale.pri1 = 13.8f;
    input.scale.sec1 = 69;
    input.scale.pri2 = -13.8f;
    input.scale.sec2 = -69;
    input.scale.priUnit = "kV";
    input.levels.high.threshold = 75;
    cGridScale scale(0, 12005, {}, MemberRef("SCALE"), 1356, 0);
    EXPECT_EQ(textOf(scale, input), "0.2 kV/V");

    cGridfScaledFloat high(12009, 12010, {},
                           member<CAnalogCfg>(
                               "H_MAG_T", [](CAnalogCfg & a) -> auto& { return a.levels.high.threshold; }),
                           1037, GridBlock);
    cGridstrScaledUnit unit(0, unitCaption, {}, MemberRef("PRI_UNIT"), 0, GridBlock);
    QString shown = textOf(high, input);
    QString unitText = textOf(unit, input);
    EXPECT_EQ(unitText, "V");
    EXPECT_EQ(high.ConvertUnits(input, input.scale, shown, PrimaryUnits), unsigned(Changed));
    EXPECT_EQ(shown, "15");
    EXPECT_EQ(unit.ConvertUnits(input, input.scale, unitText, PrimaryUnits), unsigned(Changed));
    EXPECT_EQ(unitText, "kV");
    EXPECT_EQ(high.ConvertUnits(input, input.scale, shown, SecondaryUnits), unsigned(Changed));
    EXPECT_EQ(shown, "75");
    EXPECT_EQ(input.levels.high.threshold, 75);

    // A cell refreshed by a linked edit while primary units are shown shows its value in primary units too, so
    // that going back to secondary units before the save gives the stored value again.
    cGridfScaledFloat nominal(0, 12023, {},
                              member<CAnalogCfg>(
                                  "NOM_VALUE", [](CAnalogCfg & a) -> auto& { return a.nominalValue; }),
                              1501, AcVoltagesOnly);
    input.nominalValue = 69;
    QString nominalText = textOf(nominal, input);
    ASSERT_EQ(nominal.ConvertUnits(input, input.scale, nominalText, PrimaryUnits), unsigned(Changed));
    EXPECT_EQ(nominalText, "13.8");
    unsigned state = 0;
    nominal.Refresh(input, nominalText, state);
    EXPECT_EQ(nominalText, "13.8");
    EXPECT_EQ(nominal.ConvertUnits(input, input.scale, nominalText, SecondaryUnits), unsigned(Changed));
    EXPECT_EQ(nominalText, "69");
    EXPECT_EQ(nominal.SetText(input, nominalText, &input) & Changed, 0u);
    EXPECT_EQ(input.nominalValue, 69);
    // The same for a value the user has just typed in primary units.
    ASSERT_EQ(nominal.ConvertUnits(input, input.scale, nominalText, PrimaryUnits), unsigned(Changed));
    nominalText = "14";
    nominal.SetText(input, nominalText, &input);
    nominal.Refresh(input, nominalText, state);
    EXPECT_EQ(nominal.ConvertUnits(input, input.scale, nominalText, SecondaryUnits), unsigned(Changed));
    EXPECT_EQ(nominalText, "70");
    // A value that becomes applicable again appears in the units shown.
    nominalText.clear();
    nominal.SetUnitsMode(PrimaryUnits);
    input.nominalValue = 69;
    nominal.Refresh(input, nominalText, state);
    EXPECT_EQ(nominalText, "13.8");
}

} // namespace
} // namespace zek::cfgedit
