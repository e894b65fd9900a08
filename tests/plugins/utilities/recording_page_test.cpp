#include "plugins/utilities/recording_page.h"
#include "plugins/utilities/recording_rules.h"

#include "device_comms/services/ied_config.h"
#include "platform/core/bytes.h"
#include "settings_page_fixture.h"

#include <QComboBox>
#include <QRadioButton>

namespace zek::toolhall {
namespace {

using prompts::Answer;
using test::PassingBoxes;
using test::word;
using zek::test::ReplyFault;
using zek::test::sandbox;

// Where the combined block that the recorder gets holds its lengths.
constexpr int highMinimum = 36;
constexpr int highPreTrigger = 44;
constexpr int lowNormal = 62;
constexpr int lowMinimum = 66;

struct RecordingPage : test::SettingsPage {
    cRecordingSettingView* openPage(int commVersion = 204)
    {
        open(commVersion);
        return show<cRecordingSettingView>();
    }
    QByteArrayList sent() { return recorder->requestData("CNFGSRTP"); }
};

TEST(RecordingRules, ConvertsAtTheHighSpeedRateAndCountsTwoSamplesAsAChange)
{
    RecordingRate rate{.frequency = 60};
    rate.follow(5760);
    EXPECT_EQ(rate.samplesPerCycle, 96);
    EXPECT_EQ(rate.toSamples(0.5), 2880u);
    EXPECT_EQ(rate.toSamples(10), 57600u);
    EXPECT_EQ(rate.toSamples(0.5 / 5760), 1u); // half a sample goes up
    EXPECT_DOUBLE_EQ(rate.toSeconds(2880), 0.5);

    linkwell::sICRecTrendParams recorder;
    recorder.highSpeed.preTrigger = 2880;
    linkwell::sICRecTrendParams edits = recorder;
    edits.highSpeed.preTrigger = 2881;
    EXPECT_FALSE(recordingDiffers(edits, recorder));
    edits.highSpeed.preTrigger = 2882;
    EXPECT_TRUE(recordingDiffers(edits, recorder));
    edits = recorder;
    edits.lowSpeed.postTrigger = 2;
    EXPECT_TRUE(recordingDiffers(edits, recorder));

    EXPECT_EQ(contactText(0), "--");
    EXPECT_EQ(contactText(2), "3");
    EXPECT_EQ(contactText(99), "--");
    EXPECT_EQ(storageStatus(1, 1, 0, "INACTIVE"), "STOPPED");
    EXPECT_EQ(storageStatus(1, 1, 1, "INACTIVE"), "ACTIVE");
    EXPECT_EQ(storageStatus(0, 1, 1, "INACTIVE"), "INACTIVE");
}

TEST_F(RecordingPage, SendsTheLengthsAsSamplesAndConfirms)
{
    ASSERT_TRUE(openPage());
    EXPECT_EQ(label("highSpeedRate"), "5760");
    EXPECT_EQ(label("continuousStatus"), "ACTIVE");
    EXPECT_EQ(control("lowNormalLength").text(), "10.4167"); // 60000 samples
    EXPECT_FALSE(button("save").isEnabled());                // filling the page changes nothing
    typeAndLeave("preTrigger", "0.5");
    typeAndLeave("lowNormalLength", "10");
    ASSERT_TRUE(button("save").isEnabled());
    PassingBoxes boxes;
    button("save").click();

    ASSERT_EQ(sent().size(), 1);
    const QByteArray block = sent()[0];
    ASSERT_EQ(block.size(), 110);
    EXPECT_EQ(word(block, highPreTrigger), 2880u);
    EXPECT_EQ(word(block, lowNormal), 57600u);
    EXPECT_EQ(word(block, lowMinimum), 57600u); // the normal lengths double as the minimum ones
    EXPECT_EQ(word(block, highMinimum), 1440u); // the recorder's normal length, a quarter of a second
    EXPECT_TRUE(boxes.texts.contains("Save Settings to IED successful."));
    EXPECT_EQ(messageTexts().join("|").toStdString(), "");
    EXPECT_FALSE(button("save").isEnabled());
    EXPECT_TRUE(document.mSettingsSaved);
}

TEST_F(RecordingPage, LeavingALengthKeepsItWithinWhatTheOthersAllow)
{
    ASSERT_TRUE(openPage());
    control<QRadioButton>("edgeMode").click();
    EXPECT_EQ(label("lengthLabel"), "Normal Record Length:");
    typeAndLeave("length", "0.5");
    typeAndLeave("preTrigger", "0.8");
    EXPECT_EQ(control("preTrigger").text(), "0.5");
    typeAndLeave("lowNormalLength", "2000");
    EXPECT_EQ(control("lowNormalLength").text(), "900"); // long records from version 201
    EXPECT_EQ(messageTexts().join("|").toStdString(), "");
}

TEST_F(RecordingPage, ARefusedSaveKeepsTheEditsAndCancelBringsBackTheRecordersValues)
{
    ASSERT_TRUE(openPage());
    const QString recorders = control("preTrigger").text();
    typeAndLeave("preTrigger", "0.5");

    // The recorder answers, and its words name the part that it refused.
    recorder->planReply("CNFGSRTP", QByteArray::fromHex("0000000005000000"));
    button("save").click();
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].caption, "Save Low Speed Recording Settings failed ...");
    EXPECT_EQ(sandbox().prompts.messages[0].text,
              "Failed to save settings to Bay 4.  Possible cause:  communication failure.");
    EXPECT_EQ(control("preTrigger").text(), "0.5");
    EXPECT_TRUE(button("save").isEnabled());

    recorder->planFault("CNFGSRTP", ReplyFault::Refuse);
    button("save").click();
    ASSERT_EQ(sandbox().prompts.messages.size(), 2u);
    EXPECT_EQ(sandbox().prompts.messages[1].text, "Unable to communicate settings to IED");
    EXPECT_TRUE(button("save").isEnabled());
    EXPECT_FALSE(document.mSettingsSaved);

    button("cancel").click();
    EXPECT_EQ(control("preTrigger").text(), recorders);
    EXPECT_FALSE(button("save").isEnabled());
}

TEST_F(RecordingPage, ABadValueStopsTheSaveAndNoOnLeavingDropsTheEdits)
{
    auto* page = openPage();
    ASSERT_TRUE(page);
    const QString recorders = control("lowNormalLength").text();
    type("lowNormalLength", "5"); // not left, so not yet put right
    button("save").click();
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].text, "Please enter a number between 10 and 900.");
    EXPECT_TRUE(sent().isEmpty());

    typeAndLeave("lowNormalLength", "11");
    sandbox().prompts.answers = {Answer::No};
    page->OnShowWindow(false);
    ASSERT_EQ(sandbox().prompts.messages.size(), 2u);
    EXPECT_EQ(sandbox().prompts.messages[1].caption, "Recording Settings has Changed ...");
    page->OnShowWindow(true);
    EXPECT_EQ(control("lowNormalLength").text(), recorders);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(RecordingPage, OlderRecordersSendEachGroupApartAndHaveNoStorageGroup)
{
    ASSERT_TRUE(openPage(7));
    EXPECT_FALSE(control<QComboBox>("storageMode").isEnabled());
    EXPECT_EQ(control<QComboBox>("storageMode").currentText(), "Recycle");
    EXPECT_EQ(control("storageLimit").text(), "80");
    EXPECT_FALSE(control<QLabel>("contactHeading").isVisible());
    EXPECT_EQ(label("continuousStatus"), "N/A");
    typeAndLeave("lowNormalLength", "200");
    EXPECT_EQ(control("lowNormalLength").text(), "120");
    button("save").click();
    EXPECT_EQ(recorder->requestData("CNFGSPAR").size(), 2);
    EXPECT_EQ(recorder->requestData("CNFGSTRS").size(), 1);
    EXPECT_EQ(messageTexts().join("|").toStdString(), "");
}

TEST_F(RecordingPage, TheFirstRecordersHaveNoDurationModeAndNoTrends)
{
    ASSERT_TRUE(openPage(3));
    EXPECT_FALSE(control<QRadioButton>("durationMode").isEnabled());
    EXPECT_EQ(label("trendStatus"), "UNAVAILABLE");
    EXPECT_FALSE(control<QComboBox>("trendMode").isEnabled());
    typeAndLeave("lowNormalLength", "12");
    button("save").click();
    const QByteArrayList sent = recorder->requestData("CNFGSPAR");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].size(), 26); // the speed, then the short block of these recorders
    EXPECT_TRUE(recorder->requestData("CNFGSTRS").isEmpty());
    EXPECT_EQ(messageTexts().join("|").toStdString(), "");
}

TEST_F(RecordingPage, LeavingOrClosingItUntouchedChecksNoneOfTheRecordersOwnLengths)
{
    struct Case {
        const char* kind;
        std::function<void(linkwell::sRecordingParams&)> recorderHolds;
    };
    const Case cases[] = {
        {"the simulated recorder's own", [](linkwell::sRecordingParams&) {}},
        // Below the 1 s that the page lets the user type in duration mode.
        {"a maximum of 0.35 s", [](linkwell::sRecordingParams& high) { high.maximumLength = 2000; }},
        // Below the 0.2 s that the page lets the user type in edge mode.
        {"an edge-mode normal length of 0.17 s",
         [](linkwell::sRecordingParams& high) {
             high.triggerMode = 0;
             high.normalLength = 1000;
         }},
    };
    for (const Case& each : cases) {
        open();
        linkwell::cIEDconfig service("Bay 4");
        linkwell::sICRecTrendParams held;
        ASSERT_EQ(service.GetRecTrendSettings(held), 0) << each.kind;
        each.recorderHolds(held.highSpeed);
        ASSERT_EQ(service.SetRecTrendSettings(held), 0) << each.kind;
        recorder->forgetTraffic();
        sandbox().prompts.messages.clear();

        auto* page = show<cRecordingSettingView>();
        ASSERT_TRUE(page) << each.kind;
        EXPECT_FALSE(button("save").isEnabled()) << each.kind;
        page->OnShowWindow(false);
        page->OnShowWindow(true);
        button("close").click();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !frame; }, 3000)) << each.kind << ": the page keeps the user";
        EXPECT_EQ(messageTexts().join("|").toStdString(), "") << each.kind;
        EXPECT_TRUE(sent().isEmpty()) << each.kind;
        connection.Disconnect();
        // The next recorder listens where this one did.
        recorder.reset();
    }
}

} // namespace
} // namespace zek::toolhall
