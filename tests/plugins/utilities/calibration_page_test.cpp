#include "plugins/utilities/calibration_page.h"
#include "plugins/utilities/calibration_rules.h"
#include "plugins/utilities/page_texts.h"

#include "platform/core/bytes.h"
#include "settings_page_fixture.h"
#include "support/waiting_user.h"

#include <QGroupBox>
#include <QTreeWidget>

namespace zek::toolhall {
namespace {

using prompts::Answer;
using zek::test::ReplyFault;
using zek::test::sandbox;
using zek::test::SimInput;

sHwAnlgChanDef input(int kind, float range, float nominal, float second = 0)
{
    sHwAnlgChanDef channel;
    channel.kind = std::uint16_t(kind);
    channel.range = range;
    channel.nominalLevel = nominal;
    channel.secondLevel = second;
    channel.baseGain = 2;
    channel.units = "V";
    return channel;
}

TEST(CalibrationRules, ChecksAcReadingsAndWorksOutGainAndOffset)
{
    const sHwAnlgChanDef ac = input(sHwAnlgChanDef::Ac, 150, 100);
    const sCalValue present{.gain = 3, .offset = 0};
    struct Case {
        float applied, reading, offset;
        bool gainOk, offsetOk, stored;
    };
    for (const Case& c : {Case{100, 100, 0, true, true, true}, Case{100, 121, 0, false, true, false},
                          Case{100, 79, 0, false, true, false}, Case{100, 100, 0.3f * 150, true, false, false},
                          Case{100, 100, -0.3f * 150, true, false, false}, Case{100, NAN, 0, false, true, false}}) {
        const CalCheck check = calibrateAc(ac, c.applied, c.reading / 150, c.offset / 150, present);
        EXPECT_EQ(check.gainOk, c.gainOk) << c.reading;
        EXPECT_EQ(check.offsetOk, c.offsetOk) << c.offset;
        EXPECT_EQ(check.value.has_value(), c.stored) << c.reading << " " << c.offset;
    }
    EXPECT_EQ(calibrateAc(ac, 100, 121.0f / 150, 0, present).gainText,
              "Uncalibrated reading was 121.00, must be within the range  80.00 to 120.00.");
    EXPECT_EQ(calibrateAc(ac, 131, 1, 0, present).rangeText,
              "Applied Signal (131.00) is out of range, must be between  10.00 and 130.00");

    const CalCheck good = calibrateAc(ac, 100, 101.0f / 150, 1.5f / 150, present);
    ASSERT_TRUE(good.value);
    EXPECT_NEAR(good.value->gain, 2 * 100.0 / 101, 1e-5);
    EXPECT_NEAR(good.value->offset, -1.5 * 100.0 / 101, 1e-5);

    // Too little signal for a gain: the channel keeps the gain it has, and only its offset changes.
    const sHwAnlgChanDef small = input(sHwAnlgChanDef::Ac, 1, 0.5f);
    const CalCheck offsetOnly = calibrateAc(small, 0.05f, 0, 0.1f, present);
    EXPECT_FALSE(offsetOnly.gainOk);
    ASSERT_TRUE(offsetOnly.value);
    EXPECT_FLOAT_EQ(offsetOnly.value->gain, 3);
    EXPECT_FLOAT_EQ(offsetOnly.value->offset, -1.5f * 0.1f);
}

TEST(CalibrationRules, TakesDcChannelsByTwoPoints)
{
    const sHwAnlgChanDef dc = input(sHwAnlgChanDef::Dc, 10, 4, -4);
    EXPECT_TRUE(checkDcPoint(dc, 4, 10.9f / 10).ok());
    EXPECT_EQ(checkDcPoint(dc, 4, 11.1f / 10).readingText,
              "Uncalibrated reading was  11.10, must be within the range  -3.00 to  11.00.");
    EXPECT_FALSE(checkDcPoint(dc, 10.5f, 0).rangeText.isEmpty());

    const CalCheck line = twoPointCal(dc, 4, 4.2f, -4, -3.8f);
    ASSERT_TRUE(line.value);
    EXPECT_FLOAT_EQ(line.value->gain, 2 * 1.0f);
    EXPECT_NEAR(line.value->offset, -0.2, 1e-5);
    EXPECT_TRUE(twoPointCal(dc, 4, 4, -4, -2).value); // a gain of exactly 4/3... within 0.5 to 1.5
    for (const CalCheck& flat : {twoPointCal(dc, 4, 4, 4, 5), twoPointCal(dc, 4, 4, -4, 4)}) {
        EXPECT_FALSE(flat.gainOk);
        EXPECT_FALSE(flat.offsetOk);
        EXPECT_FALSE(flat.value);
    }

    const sHwAnlgChanDef other = input(sHwAnlgChanDef::Dc, 10, 4, -4);
    sHwAnlgChanDef amps = other;
    amps.units = "A";
    const sHwAnlgChanDef ac = input(sHwAnlgChanDef::Ac, 150, 100);
    const Selection selection = selectionLimits({&dc, &amps, &ac, nullptr, &other});
    EXPECT_EQ(selection.deselected, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(selection.limits.maximum, 9);
    EXPECT_FLOAT_EQ(selection.limits.minimum2, -9);

    EXPECT_EQ(channelCount(40, 40, 4, 96), 36);
    EXPECT_EQ(channelCount(40, 40, 3, 96), 18);
    EXPECT_EQ(channelCount(40, 40, 4, 384), 9);
    EXPECT_EQ(channelCount(40, 40, 3, 256), 18);
    EXPECT_EQ(channelCount(3, 3, 4, 96), 3);
}

struct CalibrationPage : test::SettingsPage {
    void openPage()
    {
        prepare = [](zek::test::SimRecorder& sim) {
            sim.setInputs({{.name = "Line 1:Va", .range = 150, .nominal = 100, .baseGain = 0.8},
                           {.name = "Line 1:Vb", .range = 150, .nominal = 100, .baseGain = 0.9},
                           {.name = "Battery", .kind = SimInput::dc, .range = 10, .nominal = 4, .second = -4}});
        };
        open();
        page = show<cCalibrationView>();
        ASSERT_TRUE(page);
        list = &control<QTreeWidget>("channelList");
        ASSERT_EQ(list->topLevelItemCount(), 3);
    }
    void select(int row)
    {
        list->clearSelection();
        list->topLevelItem(row)->setSelected(true);
    }
    QString status(int row, int column) const { return list->topLevelItem(row)->text(column); }
    /// Gain and offset of each input, in the inputs' order.
    std::vector<std::pair<float, float>> table()
    {
        const QByteArray bytes = recorder->calibrationTable();
        ByteReader reader(bytes);
        const int count = reader.u16();
        std::vector<std::pair<float, float>> values(static_cast<std::size_t>(count));
        for (int index = 0; index < count; ++index) {
            const float gain = reader.f32();
            values[std::size_t(count - 1 - index)] = {gain, reader.f32()};
        }
        return values;
    }

    cCalibrationView* page = nullptr;
    QTreeWidget* list = nullptr;
};

TEST_F(CalibrationPage, CalibratesAnAcChannelAndSendsTheTableOnlyOnSave)
{
    openPage();
    EXPECT_EQ(status(0, 0), "Ch 1");
    EXPECT_EQ(status(0, 1), "Line 1:Va");
    select(0);
    EXPECT_EQ(control("appliedSignal").text(), "100");
    EXPECT_EQ(label("appliedRange"), "10 to 130");
    EXPECT_EQ(control<QGroupBox>("firstPoint").title(), "Calibrate AC channel");
    typeAndLeave("appliedSignal", "140");
    EXPECT_EQ(control("appliedSignal").text(), "130");
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].text, "The maximum Applied Signal for the selected channel(s) is 130 V.\n"
                                                  "Adjusting the Applied Signal field to that value.");

    typeAndLeave("appliedSignal", "100");
    recorder->setUncalibratedReading(0, 121.0 / 150, 0);
    button("calibrate").click();
    EXPECT_EQ(status(0, 3), "GAIN NO");
    EXPECT_EQ(status(0, 2), "OFFSET OK");
    ASSERT_EQ(sandbox().prompts.messages.size(), 2u);
    EXPECT_EQ(sandbox().prompts.messages[1].caption, "Calibration Error ...");
    EXPECT_FALSE(button("save").isEnabled());

    recorder->setUncalibratedReading(0, 101.0 / 150, 1.5 / 150);
    button("calibrate").click();
    EXPECT_EQ(status(0, 3), "GAIN OK");
    EXPECT_EQ(status(0, 2), "OFFSET OK");
    EXPECT_TRUE(recorder->requestData("CALBSCAL").isEmpty());
    ASSERT_TRUE(button("save").isEnabled());
    button("save").click();
    EXPECT_EQ(recorder->requestData("CALBSCAL").size(), 1);
    const auto values = table();
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[0].first, 0.9901 * 0.8, 1e-4);
    EXPECT_NEAR(values[0].second, -1.485, 1e-3);
    EXPECT_FLOAT_EQ(values[1].first, 0.9f);
    EXPECT_FLOAT_EQ(values[1].second, 0);
    EXPECT_FLOAT_EQ(values[2].first, 1);
    EXPECT_FALSE(button("save").isEnabled());
    EXPECT_TRUE(document.mSettingsSaved);
    EXPECT_EQ(sandbox().prompts.messages.size(), 2u);
}

TEST_F(CalibrationPage, ARefusedLoadKeepsSaveAndAMissingReadingIsTold)
{
    openPage();
    select(1);
    button("calibrate").click();
    ASSERT_TRUE(button("save").isEnabled());
    recorder->planFault("CALBSCAL", ReplyFault::Refuse);
    button("save").click();
    ASSERT_FALSE(sandbox().prompts.messages.empty());
    EXPECT_EQ(sandbox().prompts.messages.back().text, "Unable to save, possible cause:  communication failure");
    EXPECT_EQ(sandbox().prompts.messages.back().caption, "Save Calibration to Bay 4 Has Failed...");
    EXPECT_TRUE(button("save").isEnabled());

    recorder->planFault("CALBUCAL", ReplyFault::Refuse);
    const auto before = sandbox().prompts.messages.size();
    button("calibrate").click();
    ASSERT_GT(sandbox().prompts.messages.size(), before);
    EXPECT_EQ(sandbox().prompts.messages.back().text, "Unable to get the Uncalibrated reading");
}

// A reading that the recorder keeps waiting is counted in the link's window; its Cancel tells nothing, leaves the
// channel's marks and the link as they were, and after resuming the reading is taken.
TEST_F(CalibrationPage, AReadingThatTheRecorderKeepsWaitingIsCountedAndACancelTellsNothing)
{
    openPage();
    select(0);
    const int unanswered = linkwell::cCommBase::UnansweredCount();
    recorder->planFault("CALBUCAL", ReplyFault::Hang);
    sandbox().speedUpClock(20);
    {
        zek::test::WaitingUser user("Bay 4", "Waiting for the IED to answer, 4 s");
        button("calibrate").click();
        EXPECT_TRUE(user.sawCountTo("Getting Reading\n\nWaiting for the IED to answer, 4 s"))
            << user.seen.join('|').toStdString();
    }
    sandbox().speedUpClock(1);
    EXPECT_THAT(sandbox().prompts.texts(), testing::IsEmpty());
    EXPECT_EQ(linkwell::cCommBase::UnansweredCount(), unanswered) << "a cancel is no lost link";
    EXPECT_EQ(status(0, 2), "");
    EXPECT_FALSE(button("save").isEnabled());

    recorder->resume();
    recorder->setUncalibratedReading(0, 101.0 / 150, 1.5 / 150);
    button("calibrate").click();
    EXPECT_EQ(status(0, 2), "OFFSET OK");
    EXPECT_EQ(status(0, 3), "GAIN OK");
}

TEST_F(CalibrationPage, ALostLinkLeavesTheFieldBeingTypedAndItsButtonDisabled)
{
    openPage();
    select(0);
    QLineEdit& field = control("appliedSignal");
    field.setFocus();
    QApplication::processEvents();
    field.selectAll();
    QTest::keyClicks(&field, "95");
    ASSERT_TRUE(button("calibrate").isEnabled());

    document.mConnected = false;
    document.UpdateAllViews(nullptr, Hint(keelson::HintDisconnected));
    EXPECT_FALSE(field.isEnabled());
    EXPECT_FALSE(button("calibrate").isEnabled());
}

TEST_F(CalibrationPage, TheMainWindowWaitsWhileTheRecorderLoadsTheTable)
{
    openPage();
    select(0);
    recorder->setUncalibratedReading(0, 100.0 / 150, 0);
    button("calibrate").click();
    ASSERT_TRUE(button("save").isEnabled());
    recorder->planFault("CALBSCAL", ReplyFault::Delay, 600);
    EXPECT_TRUE(test::isHeldWhile(workbook, [this] { button("save").click(); }));
    EXPECT_TRUE(workbook.isEnabled());
    EXPECT_EQ(recorder->requestData("CALBSCAL").size(), 1);
}

TEST_F(CalibrationPage, NoOnLeavingDropsTheNewValuesAndNewSettingsDropTheTable)
{
    openPage();
    select(0);
    button("calibrate").click();
    ASSERT_TRUE(button("save").isEnabled());
    sandbox().prompts.answers = {Answer::No};
    page->OnShowWindow(false);
    page->OnShowWindow(true);
    EXPECT_FALSE(button("save").isEnabled());
    EXPECT_EQ(recorder->requestData("CNFGGHCD").size(), 2); // the table was read again

    select(2);
    EXPECT_EQ(control<QGroupBox>("firstPoint").title(), "First Calibration Point for DC");
    EXPECT_EQ(control("appliedSignal2").text(), "-4");
    recorder->setUncalibratedReading(2, 0, 0.41);
    button("calibrate").click();
    EXPECT_EQ(status(2, 2), "POINT 1 OK");
    document.UpdateAllViews(nullptr, Hint(keelson::HintLoadingSettings));
    EXPECT_FALSE(button("save").isEnabled());
    page->OnClose(); // nothing left half done: no question, no two-point reminder
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].caption, "Calibration of Bay 4 Has Changed...");
}

TEST_F(CalibrationPage, ADcInputTakesTwoPointsAndClosingWithOneRemindsOfTheOther)
{
    openPage();
    select(2);
    recorder->setUncalibratedReading(2, 0, 0.42);
    button("calibrate").click();
    EXPECT_EQ(status(2, 2), "POINT 1 OK");
    recorder->setUncalibratedReading(2, 0, -0.38);
    button("calibratePoint2").click();
    EXPECT_EQ(status(2, 2), "POINT 1 OK");
    EXPECT_EQ(status(2, 3), "POINT 2 OK");
    ASSERT_TRUE(button("save").isEnabled());
    button("save").click();
    const auto values = table();
    ASSERT_EQ(values.size(), 3u);
    // The line through (4, 4.2) and (-4, -3.8): gain 1, offset -0.2.
    EXPECT_NEAR(values[2].first, 1, 1e-4);
    EXPECT_NEAR(values[2].second, -0.2, 1e-4);
    EXPECT_TRUE(sandbox().prompts.messages.empty());

    // A first point outside the reading window is lost, and the input is left with one point.
    recorder->setUncalibratedReading(2, 0, 1.5);
    button("calibrate").click();
    EXPECT_EQ(status(2, 2), "POINT 1 NO");
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].caption, "Calibration Error ...");
    page->OnClose();
    ASSERT_EQ(sandbox().prompts.messages.size(), 2u);
    EXPECT_EQ(sandbox().prompts.messages[1].caption, "Closing Calibration Utility");
}

TEST_F(CalibrationPage, ASaveThatGetsNoAnswerIsReadBackFromTheRecorderAfterTheNextConnect)
{
    // Late: carried out at once, and answered only after the link's time-out. Silent: never carried out.
    for (const ReplyFault fault : {ReplyFault::Late, ReplyFault::Silent}) {
        const bool taken = fault == ReplyFault::Late;
        SCOPED_TRACE(taken ? "Late" : "Silent");
        openPage();
        const auto before = table();
        select(0);
        // A gain and an offset that the recorder does not hold yet.
        recorder->setUncalibratedReading(0, 101.0 / 150, 1.5 / 150);
        button("calibrate").click();
        ASSERT_TRUE(button("save").isEnabled());
        EXPECT_EQ(saveUnanswered("CALBSCAL", fault), QStringList{unconfirmedText});
        sandbox().speedUpClock(1);
        const auto held = table();
        EXPECT_EQ(held != before, taken);
        sandbox().prompts.messages.clear();
        sandbox().prompts.answers = {Answer::Yes};
        const qsizetype sent = recorder->requestData("CALBSCAL").size();
        connectAndOpen();
        page = show<cCalibrationView>();
        ASSERT_TRUE(page);
        list = &control<QTreeWidget>("channelList");
        EXPECT_EQ(messageTexts(), QStringList{taken ? unconfirmedTakenText : unconfirmedNotTakenText});
        EXPECT_EQ(button("save").isEnabled(), !taken);
        // Nothing goes to the recorder before Save, not even the values that came back.
        EXPECT_EQ(recorder->requestData("CALBSCAL").size(), sent);
        EXPECT_EQ(table(), held);
        if (!taken) {
            EXPECT_EQ(status(0, 3), "GAIN OK");
            sandbox().prompts.messages.clear();
            button("save").click();
            EXPECT_EQ(recorder->requestData("CALBSCAL").size(), sent + 1);
            EXPECT_NEAR(table()[0].first, 0.9901 * 0.8, 1e-4);
            EXPECT_NEAR(table()[0].second, -1.485, 1e-3);
            EXPECT_FALSE(button("save").isEnabled());
        }
        sandbox().prompts.answers = {Answer::No, Answer::No, Answer::No};
        sandbox().prompts.messages.clear();
        loseLink();
        cKeptEdits::take(document.GetcIEDDef(), UtilityPage::Calibration);
        recorder.reset();
    }
}

} // namespace
} // namespace zek::toolhall
