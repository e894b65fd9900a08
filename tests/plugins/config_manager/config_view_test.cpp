#include "plugins/config_manager/config_frame.h"
#include "plugins/config_manager/config_view.h"

#include "console_framework/ui/bridgedeck_doc_base.h"
#include "console_framework/ui/console_notice.h"
#include "console_framework/ui/dialogs/progress_dlg.h"
#include "device_comms/blocks/settings_blocks.h"
#include "device_comms/services/ied_connection.h"
#include "platform/core/files.h"
#include "platform/core/profile.h"
#include "platform/ui/in_place_edit.h"
#include "platform/ui/workbook.h"
#include "support/configuration/configuration_builder.h"
#include "support/lost_link.h"
#include "support/modal_visitor.h"
#include "support/running_skiffer.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"
#include "support/waiting_user.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace zek::setkeeper {
namespace {

using prompts::Answer;
using test::contentsOf;
using test::sandbox;

struct CountingDocument : keelson::cBridgedeckDocBase {
    void UpdateAllViews(View* sender, const Hint& hint) override
    {
        if (hint.id() == keelson::HintLoadingSettings)
            ++settingsHints;
        keelson::cBridgedeckDocBase::UpdateAllViews(sender, hint);
    }

    /// What the console's document reads of a recorder once it is connected.
    void learnFrom(linkwell::cCommBase& link)
    {
        keelson::sUnitIdent unit;
        keelson::sIED_Identification identification;
        ASSERT_EQ(link.GetUnitID(unit), linkwell::result::Ok);
        ASSERT_EQ(link.GetIED_Identification(identification), linkwell::result::Ok);
        mUnitIdent = unit;
        mIEDIdentification = identification;
    }

    void LaunchVoranConfigView(const QString& file, bool fromIED) override { launched.push_back({file, fromIED}); }

    int settingsHints = 0;
    std::vector<std::pair<QString, bool>> launched;
};

QByteArray configurationBytes(int version, int generation, int frequency = 60,
                              int sampleRate = voran::defaultSampleRate)
{
    test::ConfigurationBuilder builder(
        {.version = version, .generation = generation, .systemFrequency = frequency, .sampleRate = sampleRate});
    builder.threePhase("V");
    return builder.bytes();
}

/// A version-7 recorder with two channel groups at 60 Hz, and a user who accepts every dialog.
struct ConfigManager : testing::Test {
    explicit ConfigManager(int commVersion = 7) : recorder({.commVersion = commVersion})
    {
        document.mCurrentIED.name = "Bay 4";
        document.mCurrentIED.configsFolder = sandbox().path("Configs");
        QDir().mkpath(document.mCurrentIED.configsFolder);
        workbook.resize(1000, 700);
        workbook.show();
        user.callOnTimeout([] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->accept();
        });
        user.start(2ms);
    }

    void open()
    {
        ASSERT_TRUE(connection.Connect(linkwell::eConnectMode::Network, nullptr, recorder.address(), nullptr));
        document.learnFrom(connection);
        frame = static_cast<cConfigMgrFrame*>(cConfigMgrFrame::open(std::make_unique<cConfigMgrFrame>(),
                                                                    keelson::viewClass<cConfigMgrLHSView>(), workbook));
        ASSERT_TRUE(frame && frame->configView());
    }
    cConfigMgrLHSView& view() const { return *frame->configView(); }
    QString file(const QString& name, const QByteArray& contents) const
    {
        return sandbox().write("Configs/" + name, contents);
    }
    /// Selects a saved file and starts the edit of its name with F2, its text selected; null when no editor opens.
    QLineEdit* startRename(const QString& shown) const
    {
        select(shown);
        view().tree()->setFocus();
        QTest::keyClick(view().tree(), Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (editor)
            editor->selectAll();
        return editor;
    }
    /// Opens on three saved files, a, b and c, types a new name for a and ends the edit with a click on another row.
    void renameAndClick(const QString& typed, int row)
    {
        file("a.vrs", configurationBytes(7, 2));
        file("b.vrs", configurationBytes(7, 2, 50));
        file("c.vrs", configurationBytes(7, 2, 60));
        open();
        workbook.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&workbook));
        QLineEdit* editor = startRename("a");
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, typed);
        QTreeWidget* tree = view().tree();
        const QTreeWidgetItem* clicked = view().savedItem()->child(row);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(clicked).center());
        QTest::qWait(50);
    }
    /// The row is the one chosen alone, and Edit opens its file.
    void expectChosenAndEdited(const QString& shown)
    {
        QTreeWidget* tree = view().tree();
        ASSERT_NE(tree->currentItem(), nullptr);
        EXPECT_EQ(tree->currentItem()->text(0), shown);
        EXPECT_EQ(tree->selectedItems().size(), 1);
        view().button(ConfigCommand::Edit)->click();
        ASSERT_EQ(document.launched.size(), 1u);
        EXPECT_TRUE(document.launched.front().first.endsWith("/" + shown + ".vrs"))
            << document.launched.front().first.toStdString();
    }
    void select(const QString& shown) const
    {
        QTreeWidgetItem* saved = view().savedItem();
        for (int row = 0; row < saved->childCount(); ++row)
            if (saved->child(row)->text(0) == shown) {
                view().tree()->clearSelection();
                view().tree()->setCurrentItem(saved->child(row));
                return;
            }
        FAIL() << "no row " << shown.toStdString();
    }
    QStringList savedRows() const
    {
        QStringList rows;
        for (int row = 0; row < view().savedItem()->childCount(); ++row)
            rows << view().savedItem()->child(row)->text(0);
        return rows;
    }
    QByteArray recorderSettings() { return contentsOf(recorder.localPath("/system/active.vcs")); }
    /// The manager open on "seven", whose "use new settings" the recorder carries out and answers only after
    /// `resume`; the file's path.
    QString openForALateSend(const QByteArray& contents)
    {
        const QString sent = file("seven.vrs", contents);
        sandbox().speedUpClock(20);
        open();
        select("seven");
        recorder.planFault("CNFGLDST", test::ReplyFault::Late);
        return sent;
    }
    void closeAndDisconnect()
    {
        frame->IssueCloseCommand();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !frame || frame->isClosed(); }, 3000));
        connection.Disconnect();
    }

    test::RunningSkiffer skiffer;
    test::SimRecorder recorder;
    CountingDocument document;
    linkwell::cIEDConnection connection{"Bay 4"};
    Workbook workbook;
    QPointer<cConfigMgrFrame> frame;
    QTimer user;
};

TEST_F(ConfigManager, LoadConvertsAnOlderFileAndSendsExactlyWhatItSaved)
{
    const QString path = file("five.vrs", configurationBytes(5, 1));
    file("r3.vrs", configurationBytes(203, 4));
    open();
    select("r3");
    EXPECT_FALSE(view().button(ConfigCommand::Load)->isEnabled());
    select("five");
    ASSERT_TRUE(view().button(ConfigCommand::Load)->isEnabled());

    sandbox().prompts.answers = {Answer::Ok, Answer::Ok};
    view().button(ConfigCommand::Load)->click();

    const QStringList texts = sandbox().prompts.texts();
    ASSERT_GE(texts.size(), 2);
    EXPECT_TRUE(texts[0].startsWith("The IED indicates it contains 2 Channel Group(s);")) << texts[0].toStdString();
    EXPECT_TRUE(texts[1].startsWith("The IED requires a Settings Version of 7;")) << texts[1].toStdString();
    const Profile saved = Profile::load(path).value();
    EXPECT_EQ(saved.integer("ID", "SETTINGS_VERS"), 7);
    EXPECT_EQ(saved.integer("ID", "NUM_BANKS"), 2);
    EXPECT_EQ(recorderSettings(), contentsOf(path));
    EXPECT_EQ(document.settingsHints, 2);
    EXPECT_TRUE(view().button(ConfigCommand::Load)->isEnabled()) << "the buttons are back";
}

TEST_F(ConfigManager, ARefusedLoadOrAnotherFrequencyLeavesBothSidesAsTheyWere)
{
    const QByteArray seven = configurationBytes(7, 2);
    const QString path = file("seven.vrs", seven);
    file("fifty.vrs", configurationBytes(7, 2, 50));
    open();
    const QByteArray before = recorderSettings();

    select("fifty");
    view().button(ConfigCommand::Load)->click();
    EXPECT_TRUE(sandbox().prompts.texts().value(0).startsWith("The IED indicates it is configured for 60 Hz;"));
    EXPECT_EQ(recorderSettings(), before);

    recorder.planFault("CNFGLDST", test::ReplyFault::Refuse);
    select("seven");
    view().button(ConfigCommand::Load)->click();
    EXPECT_TRUE(sandbox().prompts.texts().contains("New settings upload failed\n"));
    EXPECT_EQ(contentsOf(path), seven);
    EXPECT_EQ(recorderSettings(), before);
}

TEST_F(ConfigManager, AnUploadThatTheRecorderRefusesIsAFailedLoad)
{
    file("seven.vrs", configurationBytes(7, 2));
    open();
    const QByteArray before = recorderSettings();
    recorder.planDownloadFault("new.vcs", test::DownloadFault::Refuse, 0);
    select("seven");
    view().button(ConfigCommand::Load)->click();
    EXPECT_TRUE(sandbox().prompts.texts().contains("New settings upload failed\n"));
    EXPECT_EQ(document.settingsHints, 1) << "nothing was taken into use";
    EXPECT_EQ(recorderSettings(), before);
}

TEST_F(ConfigManager, ASendThatGetsNoAnswerIsReadBackAfterTheNextConnect)
{
    file("seven.vrs", configurationBytes(7, 2));
    sandbox().speedUpClock(20);
    // Silent: never taken into use. Late: taken, and answered only after the link's time-out.
    for (const test::ReplyFault fault : {test::ReplyFault::Silent, test::ReplyFault::Late}) {
        const bool taken = fault == test::ReplyFault::Late;
        SCOPED_TRACE(taken ? "Late" : "Silent");
        open();
        ASSERT_NE(recorderSettings(), contentsOf(sandbox().path("Configs/seven.vrs")));
        select("seven");
        recorder.planFault("CNFGLDST", fault);
        sandbox().prompts.messages.clear();
        view().button(ConfigCommand::Load)->click();
        EXPECT_TRUE(sandbox().prompts.texts().contains(
            "The IED stopped answering before it confirmed the new settings: it may or may not have taken them. The "
            "configuration manager reads them back once the IED is connected again."))
            << qPrintable(sandbox().prompts.texts().join('\n'));

        // The lost link's clean-up closes the manager; the recorder comes back.
        ASSERT_TRUE(zek::test::cleanUpLostLink(document, frame, connection));
        if (taken) {
            recorder.resume();
            ASSERT_EQ(recorderSettings(), contentsOf(sandbox().path("Configs/seven.vrs")));
            // A recorder that writes its values in its own forms still holds them.
            QByteArray own = recorderSettings();
            own.replace("FULL_SCALE=138\r", "FULL_SCALE=138.0 \r").replace("TYPE=Va\r", "TYPE=VA\r");
            ASSERT_TRUE(replaceFile(recorder.localPath("/system/active.vcs"), own));
        }
        sandbox().prompts.messages.clear();
        open();
        EXPECT_EQ(sandbox().prompts.texts(),
                  QStringList(taken ? "The new settings that the IED did not confirm before the link was lost were "
                                      "taken: the IED holds them."
                                    : "The new settings that the IED did not confirm before the link was lost were "
                                      "not taken: the IED holds other settings. Load them again to send them."));
        if (!taken) {
            EXPECT_NE(recorderSettings(), contentsOf(sandbox().path("Configs/seven.vrs")));
        }
        frame->IssueCloseCommand();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !frame || frame->isClosed(); }, 3000));
        connection.Disconnect();
    }
}

TEST_F(ConfigManager, ASendWhoseLinkComesBackWhileTheManagerIsOpenIsReadBackThenAndToldOnce)
{
    const QString sent = file("seven.vrs", configurationBytes(7, 2));
    sandbox().speedUpClock(20);
    const QString takenText =
        "The new settings that the IED did not confirm before the link was lost were taken: the IED holds them.";
    const QString notTakenText = "The new settings that the IED did not confirm before the link was lost were not "
                                 "taken: the IED holds other settings. Load them again to send them.";
    // Silent, and the user answers No, then connects again later; Late, and the user answers Yes to reconnect.
    for (const test::ReplyFault fault : {test::ReplyFault::Silent, test::ReplyFault::Late}) {
        const bool taken = fault == test::ReplyFault::Late;
        SCOPED_TRACE(taken ? "Late, Yes" : "Silent, No");
        open();
        select("seven");
        recorder.planFault("CNFGLDST", fault);
        view().button(ConfigCommand::Load)->click();
        ASSERT_EQ(sandbox().prompts.texts().filter("it may or may not have taken them").size(), 1);

        // The console gives the link up; the manager stays open.
        document.UpdateAllViews(nullptr, keelson::HintDisconnected);
        connection.Disconnect();
        if (taken)
            recorder.resume();
        sandbox().prompts.messages.clear();
        QTest::qWait(50);
        ASSERT_TRUE(frame);
        EXPECT_EQ(sandbox().prompts.texts(), QStringList{}) << "nothing is told while the link is down";

        const auto reconnect = [this] {
            ASSERT_TRUE(connection.Connect(linkwell::eConnectMode::Network, nullptr, recorder.address(), nullptr));
            document.UpdateAllViews(nullptr, keelson::HintConnected);
        };
        reconnect();
        EXPECT_TRUE(QTest::qWaitFor([] { return !sandbox().prompts.texts().isEmpty(); }, 5000));
        EXPECT_EQ(sandbox().prompts.texts(), QStringList(taken ? takenText : notTakenText));
        EXPECT_EQ(recorderSettings() == contentsOf(sent), taken);

        // Said once: another loss and connect tell nothing more, and neither does the next opening.
        document.UpdateAllViews(nullptr, keelson::HintDisconnected);
        connection.Disconnect();
        reconnect();
        QTest::qWait(300);
        EXPECT_EQ(sandbox().prompts.texts().size(), 1);
        frame->IssueCloseCommand();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !frame || frame->isClosed(); }, 3000));
        open();
        QTest::qWait(100);
        EXPECT_EQ(sandbox().prompts.texts().size(), 1);
        frame->IssueCloseCommand();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !frame || frame->isClosed(); }, 3000));
        connection.Disconnect();
    }
}

TEST_F(ConfigManager, ThePresentSettingsShowTheRecordersDateAsItReadsAfterALoadAndEveryConnect)
{
    // The recorder gives the date of its settings as their file writes it: a wall-clock time with no zone. Both rows
    // show that time, in any zone of the console, however the row was filled.
    test::ConfigurationBuilder builder({.version = 7, .generation = 2});
    builder.threePhase("V");
    builder.configuration().identification.setDateText = "26 Dec 29 16:11:17";
    builder.configuration().identification.comments = "Northfield East send";
    const QString shown = "2026 Dec 29 16:11:17";
    const auto present = [this] { return view().presentItem()->text(1); };
    const auto reconnect = [this] {
        document.UpdateAllViews(nullptr, keelson::HintDisconnected);
        connection.Disconnect();
        ASSERT_TRUE(connection.Connect(linkwell::eConnectMode::Network, nullptr, recorder.address(), nullptr));
        document.UpdateAllViews(nullptr, keelson::HintConnected);
    };
    sandbox().speedUpClock(20);
    for (const char* zone : {"America/New_York", "Asia/Kolkata", "UTC"}) {
        SCOPED_TRACE(zone);
        sandbox().setTimeZone(zone);
        // Written in the zone, as the editor writes it.
        const QString path = file("northfield.vrs", builder.bytes());
        ASSERT_TRUE(contentsOf(path).contains("SET_DATE=26 Dec 29 16:11:17"));
        open();
        select("northfield");
        EXPECT_EQ(view().tree()->currentItem()->text(1), shown);
        EXPECT_EQ(view().tree()->currentItem()->text(2), "Northfield East send");

        // A load that is answered; in one zone, also one that is answered only after the link was given up and made
        // again, and read back.
        for (const bool late : {false, true}) {
            if (late && std::string_view(zone) != "America/New_York")
                continue;
            if (late)
                recorder.planFault("CNFGLDST", test::ReplyFault::Late);
            select("northfield");
            view().button(ConfigCommand::Load)->click();
            EXPECT_EQ(view().tree()->currentItem()->text(1), shown);
            if (late) {
                recorder.resume();
                reconnect();
                ASSERT_TRUE(QTest::qWaitFor(
                    [] { return sandbox().prompts.texts().filter("did not confirm before the link").size() > 0; },
                    5000));
            }
            ASSERT_EQ(recorderSettings(), contentsOf(path));
            EXPECT_EQ(present(), shown);
            EXPECT_EQ(view().presentItem()->text(2), "Northfield East send");
            reconnect();
            EXPECT_EQ(present(), shown);
        }

        // A later connect opens the manager afresh.
        frame->IssueCloseCommand();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !frame || frame->isClosed(); }, 3000));
        connection.Disconnect();
        open();
        EXPECT_EQ(present(), shown);
        select("northfield");
        EXPECT_EQ(view().tree()->currentItem()->text(1), shown);
        frame->IssueCloseCommand();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !frame || frame->isClosed(); }, 3000));
        connection.Disconnect();
        ASSERT_TRUE(replaceFile(recorder.localPath("/system/active.vcs"), "NoCh\r\n[END]\r\n"));
        sandbox().prompts.messages.clear();
    }
}

TEST_F(ConfigManager, ALinkGivenBackWhileTheSendStillWaitsIsReadBackOnceTheSendHasEnded)
{
    const QString sent = openForALateSend(configurationBytes(7, 2));
    // The link is given up and made again while the request that went unanswered is still on the stack.
    bool given = false;
    linkwell::cCommBase::SetUnansweredHandler([this, &given] {
        if (std::exchange(given, true))
            return;
        document.UpdateAllViews(nullptr, keelson::HintDisconnected);
        connection.Disconnect();
        recorder.resume();
        ASSERT_TRUE(connection.Connect(linkwell::eConnectMode::Network, nullptr, recorder.address(), nullptr));
        document.UpdateAllViews(nullptr, keelson::HintConnected);
    });
    const auto noHandler = qScopeGuard([] { linkwell::cCommBase::SetUnansweredHandler({}); });
    view().button(ConfigCommand::Load)->click();
    EXPECT_TRUE(QTest::qWaitFor([] { return sandbox().prompts.texts().size() >= 2; }, 5000));
    QTest::qWait(200);
    EXPECT_EQ(sandbox().prompts.texts(),
              QStringList({"The IED stopped answering before it confirmed the new settings: it may or may not have "
                           "taken them. The configuration manager reads them back once the IED is connected again.",
                           "The new settings that the IED did not confirm before the link was lost were taken: the "
                           "IED holds them."}));
    EXPECT_EQ(recorderSettings(), contentsOf(sent));
    closeAndDisconnect();
}

TEST_F(ConfigManager, ACancelledWaitForTheNewSettingsIsNoFailureAndTheyAreReadBackOnceTheLinkIsBack)
{
    const QString sent = openForALateSend(configurationBytes(7, 2));
    // The user waits out the line's own pauses, then cancels the counting window.
    QString counted;
    user.stop();
    QTimer cancel;
    cancel.callOnTimeout([&counted] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* wait = qobject_cast<keelson::cProgressDlg*>(window);
            if (wait && wait->isVisible() && !wait->isCancelled() && counted.isEmpty()) {
                const auto* label = wait->findChild<QLabel*>();
                if (label && label->text().contains("Waiting for the IED to answer")) {
                    counted = label->text();
                    wait->reject();
                }
            }
        }
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            dialog && !qobject_cast<keelson::cProgressDlg*>(dialog))
            dialog->accept();
    });
    cancel.start(2ms);
    view().button(ConfigCommand::Load)->click();
    cancel.stop();
    user.start(2ms);
    EXPECT_TRUE(counted.startsWith("Instructing IED to use new settings")) << qPrintable(counted);
    EXPECT_EQ(sandbox().prompts.texts().filter("New settings upload failed").size(), 0);
    EXPECT_EQ(sandbox()
                  .prompts.texts()
                  .filter("The wait for the IED was cancelled before it confirmed the new "
                          "settings: it may or may not have taken them.")
                  .size(),
              1)
        << qPrintable(sandbox().prompts.texts().join('\n'));

    // The recorder was only slow: it takes them, and the next connect reads them back.
    recorder.resume();
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorderSettings() == contentsOf(sent); }, 5000));
    document.UpdateAllViews(nullptr, keelson::HintDisconnected);
    connection.Disconnect();
    sandbox().prompts.messages.clear();
    ASSERT_TRUE(connection.Connect(linkwell::eConnectMode::Network, nullptr, recorder.address(), nullptr));
    document.UpdateAllViews(nullptr, keelson::HintConnected);
    EXPECT_TRUE(QTest::qWaitFor([] { return !sandbox().prompts.texts().isEmpty(); }, 5000));
    EXPECT_EQ(sandbox().prompts.texts(), QStringList("The new settings that the IED did not confirm before the "
                                                     "wait was cancelled were taken: the IED holds them."));
    closeAndDisconnect();
}

TEST_F(ConfigManager, TheEditorsSendLeftUnansweredIsReadBackAfterTheNextConnect)
{
    const QString sent = openForALateSend(configurationBytes(7, 2));
    closeAndDisconnect();
    // The editor opens the manager to send the file that it saved.
    document.mLaunchMode = 1;
    document.SetCurrentConfigFilename(sent);
    open();
    document.mLaunchMode = 0;
    ASSERT_TRUE(zek::test::cleanUpLostLink(document, frame, connection));
    recorder.resume();
    ASSERT_EQ(recorderSettings(), contentsOf(sent));
    sandbox().prompts.messages.clear();
    open();
    EXPECT_EQ(sandbox().prompts.texts(), QStringList("The new settings that the IED did not confirm before the link "
                                                     "was lost were taken: the IED holds them."));
    closeAndDisconnect();
}

TEST_F(ConfigManager, EditingThePresentSettingsAsksBeforeReplacingAnotherFileOfTheirName)
{
    const QString mine = file("active.vcs", configurationBytes(7, 2, 50));
    const QByteArray own = contentsOf(mine);
    ASSERT_TRUE(replaceFile(recorder.localPath("/system/active.vcs"), configurationBytes(7, 2)));
    open();
    ASSERT_NE(own, recorderSettings());
    view().tree()->setCurrentItem(view().presentItem());

    sandbox().prompts.answers = {Answer::Cancel};
    view().button(ConfigCommand::Edit)->click();
    EXPECT_EQ(sandbox().prompts.texts(),
              QStringList{"A configuration named active exists already.\nReplace existing file active?"});
    EXPECT_EQ(contentsOf(mine), own);
    EXPECT_TRUE(document.launched.empty());
    EXPECT_EQ(QDir(document.mCurrentIED.configsFolder).entryList(QDir::Files), QStringList{"active.vcs"});

    sandbox().prompts.answers = {Answer::Ok};
    view().button(ConfigCommand::Edit)->click();
    EXPECT_EQ(contentsOf(mine), recorderSettings());
    ASSERT_EQ(document.launched.size(), 1U);
    EXPECT_EQ(document.launched[0], std::make_pair(mine, true));
}

TEST_F(ConfigManager, EditingThePresentSettingsWithoutATemporaryFolderSaysWhy)
{
    open();
    view().tree()->setCurrentItem(view().presentItem());
    const QByteArray temporary = qgetenv("TMPDIR");
    const QString notAFolder = sandbox().write("not a folder", "x");
    qputenv("TMPDIR", notAFolder.toLocal8Bit());
    view().button(ConfigCommand::Edit)->click();
    qputenv("TMPDIR", temporary);
    EXPECT_EQ(sandbox().prompts.texts(), QStringList{"Could not make a folder to fetch the IED's settings into, in " +
                                                     notAFolder + ": Not a directory"});
    EXPECT_TRUE(document.launched.empty());
    EXPECT_EQ(contentsOf(notAFolder), "x");
}

TEST_F(ConfigManager, GetStoresTheRecordersFileUnderANewNameEachTime)
{
    open();
    view().tree()->setCurrentItem(view().presentItem());
    view().button(ConfigCommand::Get)->click();
    view().tree()->setCurrentItem(view().presentItem());
    view().button(ConfigCommand::Get)->click();
    const QStringList rows = savedRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_NE(rows[0], rows[1]);
    const QString fetched = document.mCurrentIED.configsFolder + "/" + rows[1] + ".vrs";
    EXPECT_EQ(contentsOf(fetched), recorderSettings());
    EXPECT_EQ(view().tree()->selectedItems().value(0), view().savedItem()->child(1));
}

TEST_F(ConfigManager, AnEmptyConfigurationsFolderIsRefusedByGetAndNew)
{
    document.mCurrentIED.configsFolder.clear();
    const QStringList before = QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    open();
    const QString refusal = "No configurations folder is set for this IED, so no configuration can be stored.";
    for (const ConfigCommand command : {ConfigCommand::Get, ConfigCommand::New}) {
        sandbox().prompts.messages.clear();
        view().tree()->setCurrentItem(command == ConfigCommand::Get ? view().presentItem() : view().savedItem());
        ASSERT_TRUE(view().button(command)->isEnabled());
        view().button(command)->click();
        EXPECT_THAT(sandbox().prompts.texts(), testing::ElementsAre(refusal));
    }
    EXPECT_THAT(savedRows(), testing::IsEmpty());
    EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
}

TEST_F(ConfigManager, EnterAtTheDeleteQuestionKeepsTheFile)
{
    const QString path = file("alpha.vrs", configurationBytes(7, 1));
    open();
    select("alpha");
    user.stop();
    bool asked = false;
    const test::ModalVisitor enter([&](QDialog& dialog) {
        asked = true;
        test::pressEnter(dialog);
    });
    QTest::keyClick(view().tree(), Qt::Key_Delete);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_THAT(savedRows(), testing::ElementsAre("alpha"));
}

TEST_F(ConfigManager, TypedCharactersStartNoSearchInTheTree)
{
    file("alpha.vrs", configurationBytes(7, 1));
    file("beta.vrs", configurationBytes(7, 1));
    open();
    select("alpha");
    QTreeWidgetItem* current = view().tree()->currentItem();
    for (const char* typed : {"b", "B", "p", "1"})
        QTest::keyClicks(view().tree(), typed);
    EXPECT_EQ(view().tree()->currentItem(), current);
    // The arrows still move.
    QTest::keyClick(view().tree(), Qt::Key_Down);
    EXPECT_NE(view().tree()->currentItem(), current);
}

TEST_F(ConfigManager, SortsByTheClickedHeadingAndDeletesTheSelection)
{
    file("a.vrs", "NoCh\r\n\r\n[ID]\r\nSET_DATE=08 Aug 14 17:12:33\r\n");
    file("b.vrs", "NoCh\r\n\r\n[ID]\r\nSET_DATE=10 Jan 01 00:00:00\r\n");
    file("c.vrs", "NoCh\r\n\r\n[ID]\r\n");
    open();
    EXPECT_EQ(savedRows(), (QStringList{"a", "b", "c"}));
    emit view().tree()->header()->sectionClicked(1);
    EXPECT_EQ(savedRows(), (QStringList{"b", "a", "c"}));

    // A fixed row clicked into a selection of files is left selected alone.
    select("a");
    view().tree()->setCurrentItem(view().presentItem(), 0, QItemSelectionModel::Select);
    EXPECT_EQ(view().tree()->selectedItems(), QList<QTreeWidgetItem*>{view().presentItem()});

    select("a");
    view().savedItem()->child(2)->setSelected(true);
    view().button(ConfigCommand::Delete)->click();
    EXPECT_EQ(savedRows(), QStringList{"b"});
    EXPECT_EQ(QDir(document.mCurrentIED.configsFolder).entryList(QDir::Files), QStringList{"b.vrs"});
}

TEST_F(ConfigManager, RenameInTheTreeNeverReplacesAFile)
{
    file("a.vrs", "NoCh\r\n\r\n[ID]\r\nCOMMENTS=a\r\n");
    file("b.vrs", "NoCh\r\n\r\n[ID]\r\nCOMMENTS=b\r\n");
    open();
    const auto renameFirstTo = [&](const QString& text) { view().savedItem()->child(0)->setText(0, text); };

    renameFirstTo("b");
    renameFirstTo("x/y");
    EXPECT_EQ(savedRows(), (QStringList{"a", "b"}));
    EXPECT_TRUE(sandbox().prompts.texts().last().startsWith("A Configuration filename cannot contain"));
    renameFirstTo("z");
    // Put in order from the event loop, once what ended the edit has acted.
    EXPECT_EQ(savedRows(), (QStringList{"z", "b"}));
    QCoreApplication::processEvents();
    EXPECT_EQ(savedRows(), (QStringList{"b", "z"}));
    EXPECT_EQ(QDir(document.mCurrentIED.configsFolder).entryList(QDir::Files), (QStringList{"b.vrs", "z.vrs"}));
    EXPECT_EQ(contentsOf(document.mCurrentIED.configsFolder + "/b.vrs"), "NoCh\r\n\r\n[ID]\r\nCOMMENTS=b\r\n");
}

TEST_F(ConfigManager, ANameTypedIntoTheTreeKeepsItsKeysUntilItsEditEnds)
{
    struct Rename {
        const char* typed;
        Qt::Key end;
        QStringList rows;
        const char* message; ///< the start of the box's text, or null for none
    };
    const Rename renames[] = {
        {"bad*name", Qt::Key_Return, {"a", "b"}, "A Configuration filename cannot contain"},
        {"bad:name", Qt::Key_Enter, {"a", "b"}, "A Configuration filename cannot contain"},
        {"gone", Qt::Key_Escape, {"a", "b"}, nullptr},
        {"z", Qt::Key_Return, {"b", "z"}, nullptr},
    };
    const QByteArray contents = configurationBytes(7, 2);
    file("a.vrs", contents);
    file("b.vrs", configurationBytes(7, 2, 50));
    open();
    workbook.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&workbook));
    for (const Rename& rename : renames) {
        SCOPED_TRACE(rename.typed);
        const qsizetype boxes = sandbox().prompts.texts().size();
        QLineEdit* editor = startRename("a");
        ASSERT_NE(editor, nullptr);
        // Delete and F5 are the editor's while it is open: nothing is deleted, nothing is listed again.
        QTest::keyClicks(editor, QString(rename.typed) + "x");
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClick(editor, Qt::Key_Home);
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClick(editor, Qt::Key_F5);
        QTest::keyClicks(editor, QString(rename.typed).left(1));
        QTest::keyClick(editor, rename.end);
        // The new name is taken from the event loop once the editor has closed; a refusal says so.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !rename.message || sandbox().prompts.texts().size() > boxes; }, 3000));
        QTest::qWait(50);
        EXPECT_EQ(savedRows(), rename.rows);
        EXPECT_TRUE(document.launched.empty()) << "Enter ended the edit and edited nothing";
        EXPECT_EQ(QDir(document.mCurrentIED.configsFolder).entryList(QDir::Files).size(), 2);
        const QStringList texts = sandbox().prompts.texts();
        if (rename.message) {
            ASSERT_EQ(texts.size(), boxes + 1);
            EXPECT_TRUE(texts.last().startsWith(rename.message)) << texts.last().toStdString();
        } else {
            EXPECT_EQ(texts.size(), boxes);
        }
        EXPECT_FALSE(isEditingInPlace(*view().tree()));
    }
    EXPECT_EQ(contentsOf(document.mCurrentIED.configsFolder + "/z.vrs"), contents);
    // Enter on a row that is not being edited still edits it.
    select("z");
    QTest::keyClick(view().tree(), Qt::Key_Return);
    ASSERT_EQ(document.launched.size(), 1u);
    EXPECT_TRUE(document.launched.front().first.endsWith("/z.vrs"));
}

TEST_F(ConfigManager, AButtonChosenWhileANameIsTypedWorksOnTheRenamedFile)
{
    file("a.vrs", configurationBytes(7, 2));
    open();
    workbook.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&workbook));
    QLineEdit* editor = startRename("a");
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "z");
    // Pressed and released before the event loop runs again, as a quick click can be.
    QTest::mouseClick(view().button(ConfigCommand::Edit), Qt::LeftButton);
    ASSERT_EQ(document.launched.size(), 1u);
    EXPECT_TRUE(document.launched.front().first.endsWith("/z.vrs")) << document.launched.front().first.toStdString();
    EXPECT_EQ(QDir(document.mCurrentIED.configsFolder).entryList(QDir::Files), QStringList{"z.vrs"});
}

TEST_F(ConfigManager, ARenameEndedByAClickOnAnotherFileKeepsThatFileChosen)
{
    // A name that goes to the end of the list, so that the rows move once it is taken.
    renameAndClick("zz", 1);
    EXPECT_EQ(savedRows(), (QStringList{"b", "c", "zz"}));
    expectChosenAndEdited("b");
    EXPECT_EQ(QDir(document.mCurrentIED.configsFolder).entryList(QDir::Files),
              (QStringList{"b.vrs", "c.vrs", "zz.vrs"}));
}

// The listing that follows the opening waits while a name is typed, however often its timer comes round, and lists
// the folder once the rename has been stored.
TEST_F(ConfigManager, TheListingDueWhileANameIsTypedWaitsForTheEditsEnd)
{
    file("a.vrs", configurationBytes(7, 2));
    workbook.show();
    workbook.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&workbook));
    open();
    // Laid out, but before the timers run, so that the listing is still due.
    QCoreApplication::sendPostedEvents();
    startRename("a");
    // The window takes the focus back only from the event loop; the keys go to the editor itself.
    auto* editor = view().tree()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor && isEditingInPlace(*view().tree()));
    editor->selectAll();
    const QPointer<QLineEdit> open(editor);
    QTest::keyClicks(editor, "renamed");
    file("late.vrs", configurationBytes(7, 2, 50));
    QTest::qWait(700);
    ASSERT_TRUE(open && open->isVisible());
    EXPECT_EQ(open->text(), "renamed");
    EXPECT_EQ(savedRows(), QStringList{"a"});

    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return savedRows() == QStringList{"late", "renamed"};
        },
        3000))
        << savedRows().join(", ").toStdString();
    EXPECT_EQ(QDir(document.mCurrentIED.configsFolder).entryList(QDir::Files),
              (QStringList{"late.vrs", "renamed.vrs"}));
    EXPECT_TRUE(sandbox().prompts.texts().isEmpty());
}

// The refusal comes as a real box while the click's change of focus and row is going on: the editor has closed
// before it, it comes once, and once it is answered the row clicked is the one chosen and nothing was renamed.
TEST_F(ConfigManager, ARefusedRenameEndedByAClickOnAnotherFileSaysSoAndKeepsThatFileChosen)
{
    const test::RealPrompts boxes;
    user.stop();
    QStringList seen;
    bool editorOpenUnderTheBox = false;
    const test::ModalVisitor enter([&](QDialog& dialog) {
        // The opening's own dialogs are accepted, as the fixture's user does.
        const auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (!box) {
            dialog.accept();
            return;
        }
        seen << box->text();
        editorOpenUnderTheBox = editorOpenUnderTheBox || isEditingInPlace(*view().tree());
        test::pressEnter(dialog);
    });
    renameAndClick("bad*name", 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty(); }, 3000));
    QTest::qWait(50);
    ASSERT_EQ(seen.size(), 1) << seen.join('\n').toStdString();
    EXPECT_TRUE(seen.front().startsWith("A Configuration filename cannot contain")) << seen.front().toStdString();
    EXPECT_FALSE(editorOpenUnderTheBox);
    EXPECT_EQ(savedRows(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(QDir(document.mCurrentIED.configsFolder).entryList(QDir::Files),
              (QStringList{"a.vrs", "b.vrs", "c.vrs"}));
    EXPECT_FALSE(isEditingInPlace(*view().tree()));
    expectChosenAndEdited("b");
}

TEST_F(ConfigManager, ARowFollowsItsFileAndActsOnThatFileOnly)
{
    const QString upper = file("CONFIG.vrs", configurationBytes(5, 2));
    const QString lower = file("config.vrs", configurationBytes(5, 2));
    open();
    ASSERT_EQ(savedRows().size(), 2);

    // Changed on disk since it was listed: the row and Load judge the file as it is now.
    test::ConfigurationBuilder r3({.version = 203, .generation = 4});
    r3.threePhase("V");
    r3.configuration().identification.comments = "now for a later recorder";
    file("config.vrs", r3.bytes());
    select("config");
    EXPECT_EQ(view().tree()->currentItem()->text(2), "now for a later recorder");
    EXPECT_FALSE(view().button(ConfigCommand::Load)->isEnabled());

    view().button(ConfigCommand::Delete)->click();
    EXPECT_EQ(savedRows(), QStringList{"CONFIG"});
    EXPECT_TRUE(QFileInfo::exists(upper));
    EXPECT_FALSE(QFileInfo::exists(lower));
}

/// A later recorder, 36 channels at 96 samples a cycle, whose continuous recording is running.
struct RecordingContinuously : ConfigManager {
    RecordingContinuously() : ConfigManager(204)
    {
        recorder.setContinuous(linkwell::sCdrInfo::Active, 3600);
        workbook.installEventFilter(&notices);
    }

    struct Notices : QObject {
        bool eventFilter(QObject* /*watched*/, QEvent* event) override
        {
            if (event->type() == keelson::ConsoleNoticeEvent::eventType)
                received.push_back(static_cast<keelson::ConsoleNoticeEvent*>(event)->notice);
            return false;
        }
        std::vector<keelson::ConsoleNotice> received;
    } notices;
};

TEST_F(RecordingContinuously, WarnsBeforeTheDataMayGoAndTellsTheConsoleOfTheNewRate)
{
    const QString path = file("faster.vrs", configurationBytes(203, voran::generation::r3With36Channels, 60, 192));
    open();
    const QByteArray before = recorderSettings();
    select("faster");
    ASSERT_TRUE(view().button(ConfigCommand::Load)->isEnabled());

    sandbox().prompts.answers = {Answer::Cancel};
    view().button(ConfigCommand::Load)->click();
    ASSERT_EQ(sandbox().prompts.messages.size(), 1U);
    EXPECT_EQ(sandbox().prompts.messages[0].caption, "Warning on CDR data");
    EXPECT_EQ(recorderSettings(), before);
    EXPECT_EQ(document.settingsHints, 0);

    sandbox().prompts.answers = {Answer::Ok};
    view().button(ConfigCommand::Load)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(recorderSettings(), contentsOf(path));
    EXPECT_EQ(sandbox().prompts.messages.size(), 2U) << "no success box after the rate changed";
    EXPECT_FALSE(sandbox().prompts.texts().contains("New settings in place and being used\n"));
    EXPECT_EQ(notices.received, std::vector{keelson::ConsoleNotice::SampleRateChanged});
}

TEST_F(RecordingContinuously, ARequestBeforeTheUploadThatKeepsTheUserWaitingCountsAndEndsTheSendWithNothingSent)
{
    file("faster.vrs", configurationBytes(203, voran::generation::r3With36Channels, 60, 192));
    sandbox().speedUpClock(20);
    open();
    const QByteArray before = recorderSettings();
    int lost = 0;
    linkwell::cCommBase::SetUnansweredHandler([&lost] { ++lost; });
    const auto noHandler = qScopeGuard([] { linkwell::cCommBase::SetUnansweredHandler({}); });
    user.stop();
    const auto showsNoWindow = [this] {
        test::WaitingUser watching("Load to IED", "never");
        sandbox().prompts.answers = {Answer::Cancel};
        select("faster");
        view().button(ConfigCommand::Load)->click();
        return watching.seen.isEmpty();
    };
    EXPECT_TRUE(showsNoWindow()) << "a quick request shows no window";

    const struct {
        const char* request;
        const char* stage;
        const char* asked;
    } requests[] = {
        {"CDRDGINF", "Asking the IED about its Continuous Disturbance Recording (CDR)",
         "asked about its Continuous Disturbance Recording (CDR)"},
        {"CNFGGUID", "Getting Settings", "asked for its settings"},
    };
    for (const auto& each : requests)
        for (const bool cancelled : {true, false}) {
            SCOPED_TRACE(std::string(each.request) + (cancelled ? " cancelled" : " waited out"));
            sandbox().prompts.messages.clear();
            sandbox().prompts.answers = {Answer::Ok};
            lost = 0;
            recorder.planFault(each.request, test::ReplyFault::Silent);
            test::WaitingUser waiting("Load to IED", cancelled ? "Waiting for the IED to answer, 4 s" : "never");
            select("faster");
            view().button(ConfigCommand::Load)->click();
            waiting.stop();
            ASSERT_FALSE(waiting.seen.isEmpty()) << "no window counted the wait";
            EXPECT_TRUE(waiting.seen.last().startsWith(QString(each.stage) + "\n\nWaiting for the IED to answer, "))
                << qPrintable(waiting.seen.last());
            const QString told = cancelled ? QString("The send was cancelled while the IED was %1: the new settings "
                                                     "were not sent.")
                                                 .arg(each.asked)
                                           : QString("The IED stopped answering when %1: the new settings were not "
                                                     "sent.")
                                                 .arg(each.asked);
            ASSERT_FALSE(sandbox().prompts.texts().isEmpty());
            EXPECT_EQ(sandbox().prompts.texts().last(), told);
            EXPECT_TRUE(sandbox().prompts.texts().filter("upload failed").isEmpty());
            EXPECT_EQ(recorderSettings(), before);
            EXPECT_EQ(document.settingsHints, 0);
            EXPECT_EQ(lost, cancelled ? 0 : 1);
            if (cancelled) {
                keelson::sUnitIdent unit;
                EXPECT_EQ(connection.GetUnitID(unit), linkwell::result::Ok) << "the link serves on";
                EXPECT_TRUE(showsNoWindow());
            } else {
                ASSERT_TRUE(test::cleanUpLostLink(document, frame, connection));
                open();
            }
        }
    closeAndDisconnect();
}

TEST_F(RecordingContinuously, AnUploadRefusedForAnotherChannelCountSaysWhichRecorderTheFileIsFor)
{
    file("eighteen.vrs", configurationBytes(203, voran::generation::r3With18Channels));
    open();
    recorder.planDownloadFault("new.vcs", test::DownloadFault::Refuse, 0);
    select("eighteen");
    sandbox().prompts.answers = {Answer::Ok};
    view().button(ConfigCommand::Load)->click();
    EXPECT_TRUE(sandbox().prompts.texts().contains("New settings upload failed:\nSetting file is configured for 18 "
                                                   "channel recorder\nbut the IED indicates that "
                                                   "it is configured as 36 channel recorder"))
        << sandbox().prompts.texts().join(" | ").toStdString();
}

} // namespace
} // namespace zek::setkeeper
