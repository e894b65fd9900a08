// A save that the recorder refuses loses none of the user's values, on any page and however it was asked for.
#include "plugins/utilities/page_texts.h"
#include "plugins/utilities/zone_offset_box.h"

#include "settings_page_fixture.h"
#include "support/waiting_user.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTreeWidget>

#include <algorithm>
#include <string_view>

namespace zek::toolhall {
namespace {

using prompts::Answer;
using zek::test::ReplyFault;
using zek::test::sandbox;

struct PageCase {
    const char* name;
    UtilityPage page;
    int commVersion;
    /// The user's change on the page.
    std::function<void(test::SettingsPage&)> edit;
    /// The recorder refuses the next send of that page.
    std::function<void(zek::test::SimRecorder&)> refuse;
    /// The change is on the page.
    std::function<bool(const test::SettingsPage&)> shown;
};

void pickBaud(test::SettingsPage& page)
{
    QComboBox& list = page.control<QComboBox>("port1Baud");
    list.setCurrentIndex(list.findText("9600"));
    emit list.activated(list.currentIndex());
}

void refuseCode(zek::test::SimRecorder& recorder, const char* code)
{
    recorder.planFault(code, ReplyFault::Refuse);
}

const PageCase pageCases[] = {
    {"Identification", UtilityPage::Identification, 204,
     [](test::SettingsPage& page) { page.type("stationName", "Southgate"); },
     [](zek::test::SimRecorder& recorder) { refuseCode(recorder, "CNFGSUID"); },
     [](const test::SettingsPage& page) { return page.control("stationName").text() == "Southgate"; }},
    {"Communication", UtilityPage::Communication, 202, pickBaud,
     [](zek::test::SimRecorder& recorder) { refuseCode(recorder, "CNFGSSPS"); },
     [](const test::SettingsPage& page) { return page.control<QComboBox>("port1Baud").currentText() == "9600"; }},
    {"CommunicationPmu", UtilityPage::CommunicationPmu, 204, pickBaud,
     [](zek::test::SimRecorder& recorder) { refuseCode(recorder, "CNFGSSPS"); },
     [](const test::SettingsPage& page) { return page.control<QComboBox>("port1Baud").currentText() == "9600"; }},
    {"Recording", UtilityPage::Recording, 204, [](test::SettingsPage& page) { page.typeAndLeave("preTrigger", "0.5"); },
     [](zek::test::SimRecorder& recorder) { refuseCode(recorder, "CNFGSRTP"); },
     [](const test::SettingsPage& page) { return page.control("preTrigger").text() == "0.5"; }},
    {"Time", UtilityPage::Time, 204,
     [](test::SettingsPage& page) { page.control<cZoneOffsetBox>("utcOffset").stepUp(); },
     [](zek::test::SimRecorder& recorder) { refuseCode(recorder, "TIMESTCS"); },
     [](const test::SettingsPage& page) { return page.control<cZoneOffsetBox>("utcOffset").hours() == -5.5f; }},
    {"Notify", UtilityPage::Notify2, 204, [](test::SettingsPage& page) { page.type("maxAttempts", "7"); },
     [](zek::test::SimRecorder& recorder) { refuseCode(recorder, "CNFGSNFI"); },
     [](const test::SettingsPage& page) { return page.control("maxAttempts").text() == "7"; }},
    {"Passwords", UtilityPage::Passwords, 204,
     [](test::SettingsPage& page) {
         page.control<QRadioButton>("changeGuarded").click();
         page.type("changePassword", "NewChange");
     },
     [](zek::test::SimRecorder& recorder) { recorder.planUploadFault("PASSWORD", zek::test::DownloadFault::Refuse); },
     [](const test::SettingsPage& page) {
         return page.control<QRadioButton>("changeGuarded").isChecked() &&
                page.control("changePassword").text() == "NewChange";
     }},
    {"Calibration", UtilityPage::Calibration, 204,
     [](test::SettingsPage& page) {
         auto& list = page.control<QTreeWidget>("channelList");
         list.topLevelItem(0)->setSelected(true);
         page.button("calibrate").click();
     },
     [](zek::test::SimRecorder& recorder) { refuseCode(recorder, "CALBSCAL"); },
     [](const test::SettingsPage& page) {
         // A page that could not read the recorder lists no input.
         const QTreeWidgetItem* row = page.control<QTreeWidget>("channelList").topLevelItem(0);
         return row && row->text(3) == "GAIN OK";
     }},
};

const struct {
    const char* name;
    const char* code;
} heldCases[] = {{"Identification", "CNFGSUID"}, {"Recording", "CNFGSRTP"}, {"Time", "TIMESTCS"}};

/// The request that carries each page's settings to the recorder, and the name of what it saves.
const struct {
    const char* name;
    const char* code;
    const char* group;
} sendCodes[] = {
    {"Identification", "CNFGSUID", "Unit Identification"}, {"Communication", "CNFGSSPS", "Commport Settings"},
    {"CommunicationPmu", "CNFGSSPS", "Commport Settings"}, {"Recording", "CNFGSRTP", "Recording Settings"},
    {"Time", "TIMESTCS", "IRIG Time Signal Properties"},   {"Notify", "CNFGSNFI", "Notify Settings"}};

const auto* sendOf(const PageCase& each)
{
    const auto* send = std::find_if(std::begin(sendCodes), std::end(sendCodes),
                                    [&](const auto& c) { return std::string_view(c.name) == each.name; });
    return send == std::end(sendCodes) ? nullptr : send;
}

/// How the user asks for the save that the recorder refuses.
enum class Asked { SaveButton, YesOnLeaving, YesOnClosing };

struct RefusedSave : test::SettingsPage, testing::WithParamInterface<std::tuple<PageCase, Asked>> {
    RefusedSave()
    {
        // An input that the Calibration page can calibrate, to a gain and offset that the recorder does not hold
        // yet: values that it holds already would read back the same whether it took them or not.
        prepare = [](zek::test::SimRecorder& sim) {
            sim.setInputs({{.name = "Line 1:Va", .range = 150, .nominal = 100, .baseGain = 0.8}});
            sim.setUncalibratedReading(0, 101.0 / 150, 1.5 / 150);
        };
    }

    const PageCase& pageCase() const { return std::get<0>(GetParam()); }

    cUtilityRHSView* pageOf(UtilityPage kind) const
    {
        for (int index = 0; index < frame->tabView()->GetTabCount(); ++index) {
            auto* page = qobject_cast<cUtilityRHSView*>(frame->tabView()->GetTab(index));
            if (page && page->page() == kind)
                return page;
        }
        return nullptr;
    }

    /// Connects again and brings the case's page to the front, which reads the recorder.
    void reopen(const PageCase& each)
    {
        connectAndOpen(each.commVersion);
        frame->tabView()->ActivateTab(pageOf(each.page));
        QApplication::processEvents();
    }

    /// Opens the utility manager on the case's page and makes the user's change there; null when the page is missing.
    cUtilityRHSView* openAndEdit(const PageCase& each)
    {
        open(each.commVersion);
        cUtilityRHSView* page = pageOf(each.page);
        if (!page)
            return nullptr;
        frame->tabView()->ActivateTab(page);
        QApplication::processEvents();
        each.edit(*this);
        return page;
    }
};

TEST_P(RefusedSave, KeepsTheUsersValuesOnThePageWithSave)
{
    const PageCase& each = pageCase();
    cUtilityRHSView* page = openAndEdit(each);
    ASSERT_TRUE(page);
    ASSERT_TRUE(each.shown(*this));
    ASSERT_TRUE(button("save").isEnabled());
    each.refuse(*recorder);

    sandbox().prompts.answers = {Answer::Yes};
    switch (std::get<1>(GetParam())) {
    case Asked::SaveButton:
        button("save").click();
        break;
    case Asked::YesOnLeaving:
        frame->tabView()->ActivateTab(page == frame->tabView()->GetTab(0) ? 1 : 0);
        break;
    case Asked::YesOnClosing:
        button("close").click();
        break;
    }
    QApplication::processEvents();
    QApplication::processEvents();

    ASSERT_FALSE(sandbox().prompts.messages.empty());
    ASSERT_TRUE(frame) << "the utility manager closed";
    EXPECT_FALSE(frame->isClosed());
    EXPECT_EQ(frame->activePage(), page);
    EXPECT_TRUE(each.shown(*this));
    EXPECT_TRUE(button("save").isEnabled());

    // The user may still give them up, and then the utility manager closes.
    sandbox().prompts.answers = {Answer::No, Answer::No, Answer::No};
    button("close").click();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !frame || frame->isClosed(); }, 3000));
}

std::string caseName(const testing::TestParamInfo<RefusedSave::ParamType>& info)
{
    static const char* ways[] = {"SaveButton", "YesOnLeaving", "YesOnClosing"};
    return std::string(std::get<0>(info.param).name) + "_" + ways[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EveryPage, RefusedSave,
                         testing::Combine(testing::ValuesIn(pageCases),
                                          testing::Values(Asked::SaveButton, Asked::YesOnLeaving, Asked::YesOnClosing)),
                         caseName);

struct HeldSave : RefusedSave {};

TEST_P(HeldSave, HoldsTheMainWindowWhileTheRecorderTakesTheSettings)
{
    const PageCase& each = pageCase();
    ASSERT_TRUE(openAndEdit(each));
    ASSERT_TRUE(button("save").isEnabled());
    const auto* held = std::find_if(std::begin(heldCases), std::end(heldCases),
                                    [&](const auto& c) { return std::string_view(c.name) == each.name; });
    ASSERT_NE(held, std::end(heldCases));
    recorder->planFault(held->code, ReplyFault::Delay, 600);
    const auto* send = sendOf(each);
    ASSERT_TRUE(send);
    zek::test::WaitingUser user(QString("Save %1 to Bay 4").arg(send->group), "never");

    EXPECT_TRUE(test::isHeldWhile(workbook, [this] { button("save").click(); }));
    EXPECT_TRUE(user.seen.isEmpty()) << "a quick save shows no wait window";
    EXPECT_TRUE(workbook.isEnabled());
    EXPECT_FALSE(button("save").isEnabled()) << "the recorder took the settings";
}

std::string heldName(const testing::TestParamInfo<RefusedSave::ParamType>& info)
{
    return std::get<0>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(PagesThatHoldIt, HeldSave,
                         testing::Combine(testing::Values(pageCases[0], pageCases[3], pageCases[4]),
                                          testing::Values(Asked::SaveButton)),
                         heldName);

struct UnansweredSave : RefusedSave {
    /// Brings the case's page to the front of the manager just opened, which reads the recorder.
    cUtilityRHSView* front(const PageCase& each)
    {
        cUtilityRHSView* page = pageOf(each.page);
        if (page)
            frame->tabView()->ActivateTab(page);
        QApplication::processEvents();
        return page;
    }

    /// The link ends, and nothing of the case is left for the next one.
    void endCase(const PageCase& each)
    {
        sandbox().prompts.answers = {Answer::No, Answer::No, Answer::No};
        sandbox().prompts.messages.clear();
        loseLink();
        // What the lost link kept of the values that came back is no other case's.
        cKeptEdits::take(document.GetcIEDDef(), each.page);
        recorder.reset(); // the next case's recorder takes its port
    }
};

TEST_P(UnansweredSave, SaysThatTheRecorderMayHaveTakenItAndTellsAtTheNextReadWhetherItDid)
{
    const PageCase& each = pageCase();
    const auto* send = sendOf(each);
    ASSERT_TRUE(send);
    // Late: carried out at once, and answered only after the link's time-out. Silent: never carried out. The user
    // waits out the time-out, which loses the link, or cancels the wait, which leaves it serving.
    for (const bool cancelled : {false, true}) {
        for (const ReplyFault fault : {ReplyFault::Late, ReplyFault::Silent}) {
            const bool taken = fault == ReplyFault::Late;
            SCOPED_TRACE(std::string(taken ? "Late" : "Silent") + (cancelled ? ", cancelled" : ", waited out"));
            ASSERT_TRUE(openAndEdit(each));
            sandbox().speedUpClock(20);
            recorder->planFault(send->code, fault);
            const int unanswered = linkwell::cCommBase::UnansweredCount();
            zek::test::WaitingUser user(QString("Save %1 to Bay 4").arg(send->group),
                                        cancelled ? "Waiting for the IED to answer, 5 s" : "never");
            QElapsedTimer clock;
            clock.start();
            button("save").click();
            QApplication::processEvents();
            user.stop();
            // Counting from 3 s; a busy machine may skip a second.
            EXPECT_FALSE(
                user.seen.filter("Sending the settings to the IED\n\nWaiting for the IED to answer, ").isEmpty())
                << user.seen.join('|').toStdString();
            EXPECT_EQ(messageTexts(), QStringList{cancelled ? cancelledText : unconfirmedText});
            EXPECT_EQ(sandbox().prompts.messages.front().caption,
                      QString("Save %1 to Bay 4 Not Confirmed...").arg(send->group));

            if (cancelled) {
                // Well within the link's 20 s, on the test's clock, and the link stays.
                EXPECT_LT(clock.elapsed(), 12'000 / 20);
                EXPECT_EQ(linkwell::cCommBase::UnansweredCount(), unanswered) << "a cancel is no lost link";
                ASSERT_TRUE(frame) << "the utility manager closed";
                EXPECT_TRUE(each.shown(*this));
                EXPECT_TRUE(button("save").isEnabled());
                // The user leaves the values; the manager opened again reads the recorder on the same link.
                if (taken)
                    recorder->resume();
                ASSERT_TRUE(closeManager());
                sandbox().prompts.answers = {Answer::Yes};
                openManager();
            } else {
                loseLink();
                if (taken)
                    recorder->resume();
                sandbox().prompts.messages.clear();
                sandbox().prompts.answers = {Answer::Yes};
                connectAndOpen(each.commVersion);
            }
            ASSERT_TRUE(front(each));
            // The page kept what it sent, read the recorder again, and says whether the recorder holds it; the
            // values that it did not take come back on Yes, with Save.
            EXPECT_EQ(messageTexts(), QStringList{taken ? unconfirmedTakenText : unconfirmedNotTakenText});
            EXPECT_TRUE(each.shown(*this));
            EXPECT_EQ(button("save").isEnabled(), !taken);
            if (cancelled) {
                EXPECT_EQ(linkwell::cCommBase::UnansweredCount(), unanswered);
            }
            // Neither the late answer nor the read-back sends the change again.
            EXPECT_EQ(recorder->requestData(send->code).size(), 1);
            endCase(each);
        }
    }
}

TEST_P(UnansweredSave, ThatTheUserCancelledAndThenSavedAgainIsNotToldAtTheNextRead)
{
    const PageCase& each = pageCase();
    const auto* send = sendOf(each);
    ASSERT_TRUE(send);
    ASSERT_TRUE(openAndEdit(each));
    sandbox().speedUpClock(20);
    recorder->planFault(send->code, ReplyFault::Silent);
    {
        zek::test::WaitingUser user(QString("Save %1 to Bay 4").arg(send->group), "Waiting for the IED to answer, 4 s");
        button("save").click();
        QApplication::processEvents();
    }
    EXPECT_EQ(messageTexts(), QStringList{cancelledText});
    sandbox().prompts.messages.clear();
    // The same values again, which the recorder confirms this time.
    button("save").click();
    QApplication::processEvents();
    EXPECT_FALSE(button("save").isEnabled()) << messageTexts().join('|').toStdString();
    EXPECT_EQ(recorder->requestData(send->code).size(), 2);
    ASSERT_TRUE(closeManager());
    openManager();
    ASSERT_TRUE(front(each));
    EXPECT_EQ(messageTexts(), QStringList{}) << "the recorder confirmed what it holds";
    EXPECT_TRUE(each.shown(*this));
    endCase(each);
}

struct CancelledSave : UnansweredSave {};

TEST_P(CancelledSave, AndEditedFurtherIsKeptAsTheUserLeftItWhenTheLinkIsLostAfterwards)
{
    const PageCase& each = pageCase();
    ASSERT_TRUE(openAndEdit(each));
    sandbox().speedUpClock(20);
    recorder->planFault("CNFGSUID", ReplyFault::Silent);
    {
        zek::test::WaitingUser user("Save Unit Identification to Bay 4", "Waiting for the IED to answer, 4 s");
        button("save").click();
        QApplication::processEvents();
    }
    EXPECT_EQ(messageTexts(), QStringList{cancelledText});
    // The user goes on typing, and then the link is lost.
    type("stationName", "Eastgate");
    loseLink();
    sandbox().prompts.messages.clear();
    sandbox().prompts.answers = {Answer::Yes};
    connectAndOpen(each.commVersion);
    ASSERT_TRUE(front(each));
    EXPECT_EQ(messageTexts(), QStringList{unconfirmedNotTakenText});
    EXPECT_EQ(control("stationName").text(), "Eastgate");
    endCase(each);
}

INSTANTIATE_TEST_SUITE_P(Identification, CancelledSave,
                         testing::Combine(testing::Values(pageCases[0]), testing::Values(Asked::SaveButton)), heldName);

INSTANTIATE_TEST_SUITE_P(PagesThatSendAMessage, UnansweredSave,
                         testing::Combine(testing::Values(pageCases[0], pageCases[1], pageCases[2], pageCases[3],
                                                          pageCases[4], pageCases[5]),
                                          testing::Values(Asked::SaveButton)),
                         heldName);

struct UnsavedThroughLostLink : RefusedSave {};

TEST_P(UnsavedThroughLostLink, WaitForTheUserWhoGivesThemUpOnNoOrTakesThemBackOnYes)
{
    const PageCase& each = pageCase();
    ASSERT_TRUE(openAndEdit(each));
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(answer == Answer::Yes ? "Yes" : "No");
        if (answer == Answer::Yes) {
            reopen(each);
            each.edit(*this);
        }
        ASSERT_TRUE(each.shown(*this));

        loseLink();
        sandbox().prompts.messages.clear();
        sandbox().prompts.answers = {answer};
        connectAndOpen(each.commVersion);
        cUtilityRHSView* page = pageOf(each.page);
        ASSERT_TRUE(page);
        frame->tabView()->ActivateTab(page);
        QApplication::processEvents();
        EXPECT_EQ(messageTexts(), QStringList{unsavedDifferText});
        EXPECT_EQ(each.shown(*this), answer == Answer::Yes);
        EXPECT_EQ(button("save").isEnabled(), answer == Answer::Yes);
        if (answer == Answer::No) {
            // Asked once only: the values given up do not come back with the next lost link.
            loseLink();
            sandbox().prompts.messages.clear();
            reopen(each);
            EXPECT_EQ(messageTexts(), QStringList{});
            EXPECT_FALSE(each.shown(*this));
            loseLink();
        }
    }
    // The values that came back go with the manager that the user closes.
    sandbox().prompts.answers = {Answer::No, Answer::No, Answer::No};
    button("close").click();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !frame; }, 3000));
    EXPECT_FALSE(cKeptEdits::take(document.GetcIEDDef(), each.page));
}

INSTANTIATE_TEST_SUITE_P(EveryPageThatKeepsValues, UnsavedThroughLostLink,
                         testing::Combine(testing::Values(pageCases[0], pageCases[1], pageCases[2], pageCases[3],
                                                          pageCases[4], pageCases[5], pageCases[6], pageCases[7]),
                                          testing::Values(Asked::SaveButton)),
                         heldName);

TEST_P(UnsavedThroughLostLink, AreOfferedOnlyForTheRecorderThatTheyWereTypedFor)
{
    const PageCase& each = pageCase();
    document.mCurrentIED.linkType = keelson::NetworkLink;
    document.mCurrentIED.ipAddress = 0x0A000104;
    const auto expectNothingOffered = [&] {
        sandbox().prompts.messages.clear();
        sandbox().prompts.answers = {Answer::Yes};
        reopen(each);
        EXPECT_EQ(messageTexts(), QStringList{});
        EXPECT_FALSE(each.shown(*this));
        loseLink();
    };
    ASSERT_TRUE(openAndEdit(each));
    loseLink();
    // Another recorder on the same address first: it is offered nothing.
    document.mCurrentIED.name = "Bay 5";
    expectNothingOffered();
    // The recorder that they were typed for: the values come back.
    document.mCurrentIED.name = "Bay 4";
    reopen(each);
    EXPECT_EQ(messageTexts(), QStringList{unsavedDifferText});
    EXPECT_TRUE(each.shown(*this));
    loseLink();
    // "Bay 4" deleted and defined again, for the recorder at another address: they went with the old definition, so
    // the first address brings nothing back either.
    document.mCurrentIED.ipAddress = 0x0A000105;
    expectNothingOffered();
    document.mCurrentIED.ipAddress = 0x0A000104;
    expectNothingOffered();
}

} // namespace
} // namespace zek::toolhall
