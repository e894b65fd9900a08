#include "plugins/utilities/identification_page.h"
#include "plugins/utilities/page_texts.h"
#include "plugins/utilities/tab_view.h"
#include "plugins/utilities/utility_frame.h"

#include "console_framework/ui/bridgedeck_doc_base.h"
#include "device_comms/services/ied_connection.h"
#include "platform/ui/workbook.h"
#include "support/modal_visitor.h"
#include "support/running_skiffer.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"

#include "pasted_text.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace zek::toolhall {
namespace {

using prompts::Answer;
using test::ReplyFault;
using test::sandbox;

constexpr int stationNameOffset = 21; // the second 21-byte text of the unit identification

/// The utility manager on a simulated recorder, opened on its identification page.
struct IdentificationPage : testing::Test {
    IdentificationPage()
    {
        document.mCurrentIED.name = "Bay 4";
        document.mCurrentIED.generation = keelson::R3With36Channels;
        workbook.resize(1000, 700);
        workbook.show();
    }

    void open(bool connected = true)
    {
        if (connected) {
            ASSERT_TRUE(connection.Connect(linkwell::eConnectMode::Network, nullptr, recorder.address(), nullptr));
            document.mConnected = true;
            // What the console's document has read of the recorder at connecting.
            keelson::sIED_Identification identification;
            identification.modelNumber = 3000;
            identification.modelSuffix = "-SIM";
            identification.serialNumber = "VORAN-SIM-0001";
            identification.requiredSettingsVersion = 203;
            identification.commVersion = 204;
            document.SetIED_Identification(identification);
        }
        frame = static_cast<cUtilityMgrFrame*>(keelson::cBridgedeckWorksheet::open(
            std::make_unique<cUtilityMgrFrame>(), keelson::viewClass<cUtilityMgrRHSView>(), workbook));
        ASSERT_TRUE(frame);
        QApplication::processEvents();
        page = frame->findChild<cIEDIdentificationView*>();
        ASSERT_TRUE(page);
    }

    QLineEdit& edit(const char* name) const { return test::control<QLineEdit>(*frame, name); }
    QString label(const char* name) const { return test::control<QLabel>(*frame, name).text(); }
    QPushButton& button(const char* name) const { return test::control<QPushButton>(*frame, name); }
    int reads() { return int(recorder.requestData("CNFGGUID").size()); }
    void type(const char* name, const QString& text)
    {
        QLineEdit& field = edit(name);
        field.selectAll();
        QTest::keyClicks(&field, text);
    }
    QString sentStationName()
    {
        const QByteArrayList sent = recorder.requestData("CNFGSUID");
        return sent.isEmpty() ? QString("(nothing sent)") : keelson::sUnitIdent::fromBytes(sent.back()).stationName;
    }

    test::RunningSkiffer skiffer;
    test::SimRecorder recorder;
    keelson::cBridgedeckDocBase document;
    linkwell::cIEDConnection connection{"Bay 4"};
    Workbook workbook;
    QPointer<cUtilityMgrFrame> frame;
    cIEDIdentificationView* page = nullptr;
};

TEST_F(IdentificationPage, ShowsWhatTheRecorderReportsAndReadsItOncePerShowing)
{
    open();
    EXPECT_EQ(frame->findChild<cUtilityMgrRHSView*>()->GetTab(0), page);
    EXPECT_EQ(label("model"), "3000-SIM");
    EXPECT_EQ(label("serialNumber"), "VORAN-SIM-0001");
    EXPECT_EQ(edit("unitId").text(), "Recorder 1");
    EXPECT_EQ(label("firmwareVersion"), "v2.4");
    EXPECT_EQ(label("settingsVersion"), "203");
    EXPECT_EQ(label("commVersion"), "204");
    EXPECT_EQ(label("frequency"), "60");
    EXPECT_EQ(edit("stationName").text(), "Northfield");
    EXPECT_EQ(edit("stationNumber").text(), "12");
    EXPECT_EQ(edit("location").text(), "Bay 4");
    EXPECT_EQ(label("pmuCaption"), "Version :");
    EXPECT_EQ(label("pmuVersion"), "v2.3");
    EXPECT_FALSE(button("save").isEnabled());
    EXPECT_EQ(reads(), 1);

    page->OnShowWindow(true);
    EXPECT_EQ(reads(), 1);
    page->OnShowWindow(false);
    page->OnShowWindow(true);
    EXPECT_EQ(reads(), 2);
    EXPECT_TRUE(sandbox().prompts.messages.empty());
}

TEST_F(IdentificationPage, SavesTheEditsCutToTwentyCharacters)
{
    open();
    type("stationName", "A station name of thirty chars");
    EXPECT_EQ(edit("stationName").text(), "A station name of th");
    EXPECT_TRUE(button("save").isEnabled());
    button("save").click();

    const QByteArrayList sent = recorder.requestData("CNFGSUID");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].mid(stationNameOffset, 21), QByteArray("A station name of th") + '\0');
    EXPECT_EQ(keelson::sUnitIdent::fromBytes(sent[0]).unitId, "Recorder 1");
    EXPECT_FALSE(button("save").isEnabled());
    EXPECT_TRUE(document.mSettingsSaved);
    ASSERT_EQ(sandbox().prompts.messages.size(), 0u); // the confirmation is a passing window, not a message box

    // What the recorder now holds comes back on the next showing.
    page->OnShowWindow(false);
    page->OnShowWindow(true);
    EXPECT_EQ(edit("stationName").text(), "A station name of th");
}

TEST_F(IdentificationPage, ARefusedSaveKeepsTheEditsAndCancelShowsTheRecordersValues)
{
    open();
    type("stationName", "Southgate");
    recorder.planFault("CNFGSUID", ReplyFault::Refuse);
    button("save").click();

    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].text,
              "Fail to save IED Identification to IED, possible cause:  communication to IED failed.");
    EXPECT_EQ(edit("stationName").text(), "Southgate");
    EXPECT_TRUE(button("save").isEnabled());
    EXPECT_FALSE(document.mSettingsSaved);

    button("cancel").click();
    EXPECT_EQ(edit("stationName").text(), "Northfield");
    EXPECT_FALSE(button("save").isEnabled());
    EXPECT_EQ(sentStationName(), "Southgate"); // the one refused send, and nothing since
}

TEST_F(IdentificationPage, ASaveThatGetsNoAnswerMayHaveBeenTakenAndIsReadBackAfterTheNextConnect)
{
    sandbox().speedUpClock(20);
    const struct {
        const char* kind;
        ReplyFault fault;
        const char* held; ///< by the recorder, once it has come back
        const char* told; ///< after the next connect
        bool saveOffered;
    } cases[] = {
        {"never carried out", ReplyFault::Silent, "Northfield", unconfirmedNotTakenText, true},
        {"carried out, answered too late", ReplyFault::Late, "Northfield East", unconfirmedTakenText, false},
    };
    for (const auto& each : cases) {
        open();
        type("stationName", "Northfield East");
        recorder.planFault("CNFGSUID", each.fault);
        button("save").click();
        EXPECT_EQ(sandbox().prompts.texts(), QStringList{unconfirmedText}) << each.kind;
        EXPECT_EQ(sandbox().prompts.messages.at(0).caption, "Save Unit Identification to Bay 4 Not Confirmed...");
        EXPECT_EQ(edit("stationName").text(), "Northfield East") << each.kind;

        // The lost link's clean-up: the link ends and the utility manager closes with it.
        document.mConnected = false;
        connection.Disconnect();
        button("close").click();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !frame; }, 3000));
        recorder.resume();
        sandbox().prompts.messages.clear();

        sandbox().prompts.answers = {Answer::Yes};
        open();
        keelson::sUnitIdent held;
        ASSERT_EQ(connection.GetUnitID(held, linkwell::AccessCheck::Skip), 0);
        EXPECT_EQ(held.stationName, each.held) << each.kind;
        EXPECT_EQ(sandbox().prompts.texts(), QStringList{each.told}) << each.kind;
        // Either the recorder shows the change, or the user has the values back to save again.
        EXPECT_EQ(edit("stationName").text(), "Northfield East") << each.kind;
        EXPECT_EQ(button("save").isEnabled(), each.saveOffered) << each.kind;

        sandbox().prompts.answers = {Answer::No};
        button("close").click();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !frame; }, 3000));
        connection.Disconnect();
        sandbox().prompts.messages.clear();
    }
}

TEST_F(IdentificationPage, LeavingWithEditsAsksAndNoGivesTheRecordersValuesBack)
{
    open();
    type("location", "Yard");
    sandbox().prompts.answers = {Answer::No};
    page->OnShowWindow(false);
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].caption, "Unit Identification has Changed ...");
    EXPECT_EQ(edit("location").text(), "Bay 4");
    EXPECT_TRUE(recorder.requestData("CNFGSUID").isEmpty());

    page->OnShowWindow(true);
    type("location", "Yard");
    sandbox().prompts.answers = {Answer::Yes};
    page->OnShowWindow(false);
    ASSERT_EQ(recorder.requestData("CNFGSUID").size(), 1);
    EXPECT_EQ(keelson::sUnitIdent::fromBytes(recorder.requestData("CNFGSUID")[0]).location, "Yard");
}

TEST_F(IdentificationPage, NoOnLeavingGivesTheEditsUpEvenWhenTheRecorderCannotBeReadAgain)
{
    open();
    type("location", "Yard");
    recorder.planFault("CNFGGUID", ReplyFault::Refuse);
    sandbox().prompts.answers = {Answer::No};
    page->OnShowWindow(false);
    EXPECT_EQ(sandbox().prompts.texts(), QStringList({"You have changed Unit Identification.  Would you like to save "
                                                      "the changes to Bay 4?",
                                                      "Query failure, possible cause:  no connection to IED"}));
    EXPECT_EQ(edit("location").text(), "Bay 4") << "the values last read";

    // Asked once: the close that follows has nothing to ask about, and nothing is sent.
    sandbox().prompts.messages.clear();
    button("close").click();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !frame; }, 3000));
    EXPECT_EQ(sandbox().prompts.texts(), QStringList());
    EXPECT_EQ(sentStationName(), "(nothing sent)");
}

TEST_F(IdentificationPage, AnEmptyUnitIdIsOfferedTheDevicesName)
{
    keelson::sUnitIdent unit;
    unit.stationName = "Northfield";
    unit.systemFrequency = 50;
    recorder.planReply("CNFGGUID", unit.toBytes());
    open();
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].text, "Inserting your IED name as the Unit ID field");
    EXPECT_EQ(edit("unitId").text(), "Bay 4");
    EXPECT_EQ(label("frequency"), "50");
    EXPECT_TRUE(button("save").isEnabled());
    EXPECT_TRUE(button("cancel").isEnabled());
}

TEST_F(IdentificationPage, TypingKeepsTheUnitIdAValidName)
{
    open();
    QLineEdit& unitId = edit("unitId");
    unitId.clear();
    QTest::keyClicks(&unitId, " Bay");
    EXPECT_EQ(unitId.text(), "Bay");
    QTest::keyClicks(&unitId, "#4");
    EXPECT_EQ(unitId.text(), "Bay4");
    EXPECT_EQ(sandbox().prompts.beeps, 1);
}

TEST_F(IdentificationPage, ACharacterTheRecorderCannotKeepIsTakenOutWhereItIsTyped)
{
    open();
    // The Western European letters stay, the others would reach the recorder as '?'.
    test_support::expectPasteTakenOut(edit("stationName"), QString::fromUtf8("\u0141\u00f3d\u017a \u20ac"),
                                      QString::fromUtf8("\u00f3d \u20ac"), "Unit Identification",
                                      QString::fromUtf8("\u0141\u017a"));

    button("save").click();
    const QByteArrayList sent = recorder.requestData("CNFGSUID");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].mid(stationNameOffset, 6), QByteArray("\xf3"
                                                            "d \x80") +
                                                     '\0' + '\0');
}

TEST_F(IdentificationPage, WithoutAConnectionTheEditsAreDisabled)
{
    open(false);
    EXPECT_FALSE(edit("stationName").isEnabled());
    EXPECT_EQ(label("settingsVersion"), "Unknown");
    EXPECT_EQ(label("frequency"), "XX");
    EXPECT_FALSE(button("save").isEnabled());
    EXPECT_EQ(reads(), 0);
}

TEST_F(IdentificationPage, CloseAsksAboutUnsavedEditsBeforeTheFrameGoes)
{
    open();
    type("stationName", "Southgate");
    sandbox().prompts.answers = {Answer::No};
    button("close").click();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !frame; }, 3000));
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].caption, "Unit Identification has Changed ...");
    EXPECT_EQ(sentStationName(), "(nothing sent)");

    sandbox().prompts.messages.clear();
    frame = static_cast<cUtilityMgrFrame*>(keelson::cBridgedeckWorksheet::open(
        std::make_unique<cUtilityMgrFrame>(), keelson::viewClass<cUtilityMgrRHSView>(), workbook));
    ASSERT_TRUE(frame);
    QApplication::processEvents();
    type("stationName", "Southgate");
    sandbox().prompts.answers = {Answer::Yes};
    button("close").click();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !frame; }, 3000));
    EXPECT_EQ(sentStationName(), "Southgate");
    // The page's close takes back the saved mark, and the recorder's identification is read again.
    EXPECT_FALSE(document.mSettingsSaved);
}

} // namespace
} // namespace zek::toolhall
