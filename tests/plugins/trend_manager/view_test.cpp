#include "console_framework/core/registry_names.h"
#include "console_framework/core/update_hints.h"
#include "device_comms/link/comm_base.h"
#include "device_comms/linked_recorder.h"
#include "device_comms/services/ied_connection.h"
#include "platform/core/registry/registry.h"
#include "platform/ui/workbook.h"
#include "plugins/record_list/graphing_document.h"
#include "plugins/trend_manager/channel_tree.h"
#include "plugins/trend_manager/command_bar.h"
#include "plugins/trend_manager/delete_dialog.h"
#include "plugins/trend_manager/status_view.h"
#include "plugins/trend_manager/tree_view.h"
#include "plugins/trend_manager/trend_commands.h"
#include "plugins/trend_manager/trend_fixture.h"
#include "plugins/trend_manager/trend_frame.h"
#include "support/full_disk.h"
#include "support/lost_link.h"
#include "support/modal_visitor.h"
#include "support/read_only_documents.h"
#include "support/waiting_user.h"

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <QWindow>

#include <functional>
#include <optional>

namespace zek::drifter {
namespace {

using test::DownloadFault;
using test::ReplyFault;
using testing::ElementsAre;
using testing::IsEmpty;

namespace names = keelson::registry_names;

/// A day's file of "Feeder1:Ia_mag" with the option Avg, in directory 3.
TrendFileId dayFile(int day)
{
    const std::uint32_t seconds = Aug11 + std::uint32_t(day) * Day;
    return {seconds, 0x1A2B, 5, 3, std::uint8_t(0x20 | weekdayOf(seconds))};
}

/// The trend manager's window on a simulated recorder whose clock reads 2008-08-14 10:00.
struct TrendWindow : testing::Test {
    TrendWindow()
    {
        document.mCurrentIED.name = "Sub1";
        document.mCurrentIED.recordsFolder = sandbox().path("Records/Sub1");
        QDir().mkpath(folder());
        RegistryKey::user(names::settingsKey).create();
        recorder.setClock(ClockSecond);
        recorder.clearTrends();
        recorder.setCurrentTrends({});
        workbook.resize(1000, 700);
        workbook.show();
    }

    QString folder() const { return document.deviceFolder(); }
    void addRemote(const TrendFileId& id, int size = 0, const QString& name = Channel)
    {
        recorder.addTrendFile(Week, 3, id, trendContents(id, name), name, size);
    }
    void addLocal(const TrendFileId& id)
    {
        QFile file(QDir(folder()).filePath(nameOf(id)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(trendContents(id, Channel));
    }
    void open() { open(recorder.address()); }
    /// Without an address, offline.
    void open(const QString& address)
    {
        if (!address.isEmpty()) {
            ASSERT_TRUE(linkwell::connectAndIdentify(connection, document, address));
        }
        frame = static_cast<cTrendMgrFrame*>(keelson::cBridgedeckWorksheet::open(
            std::make_unique<cTrendMgrFrame>(), keelson::viewClass<cTrendMgrRHSView>(), workbook));
        ASSERT_TRUE(frame);
        QCoreApplication::processEvents();
    }

    template <typename Control>
    Control& control(const char* name) const
    {
        return test::control<Control>(*frame, name);
    }
    QString text(const char* name) const { return control<QLabel>(name).text(); }
    QStringList bytes() const { return {text("localBytes"), text("remoteBytes"), text("transferBytes")}; }
    ChannelTree& tree() const { return frame->treeView()->tree(); }
    QStringList rows() const
    {
        QStringList texts;
        for (QTreeWidgetItemIterator item(&tree()); *item; ++item)
            texts << (*item)->text(0);
        return texts;
    }
    void select(const QString& itemText) const
    {
        const auto items = tree().findItems(itemText, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(items.size(), 1) << itemText.toStdString();
        tree().setCurrentItem(items.front());
        QCoreApplication::processEvents();
    }
    void click(const char* button) const
    {
        ASSERT_TRUE(control<QPushButton>(button).isEnabled()) << button;
        control<QPushButton>(button).click();
        QCoreApplication::processEvents();
    }
    QStringList messages() const { return sandbox().prompts.texts(); }
    /// The user's Refresh; gives what it told.
    QStringList refresh()
    {
        sandbox().prompts.messages.clear();
        EXPECT_TRUE(workbook.router().run(Command::Refresh));
        QCoreApplication::processEvents();
        return messages();
    }
    /// Closes the window as its Close does, and ends the link.
    void close()
    {
        frame->IssueCloseCommand();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !frame || frame->isClosed(); }, 5000));
        connection.Disconnect();
    }
    /// The local copy of that day's file; empty when there is none.
    QByteArray localCopy(int day) const
    {
        QFile copy(QDir(folder()).filePath(nameOf(dayFile(day))));
        return copy.open(QIODevice::ReadOnly) ? copy.readAll() : QByteArray();
    }
    /// On the recorder, without the day's events that it makes on request.
    QStringList remoteTrends()
    {
        QStringList names = recorder.trendFiles();
        names.removeIf([](const QString& name) { return name.mid(12, 4) == "FFFF"; });
        return names;
    }

    test::RunningSkiffer skiffer;
    test::SimRecorder recorder;
    stackroom::GraphingDocument document;
    linkwell::cIEDConnection connection{"Sub1"};
    Workbook workbook;
    QPointer<cTrendMgrFrame> frame;
};

TEST_F(TrendWindow, ShowsTheChannelsAndTheBytesOfTheSelectionAndGetsThem)
{
    recorder.setCurrentTrends({{"Feeder1:Ia_mag", 0, 0x11}, {"Feeder1:Va_shl", 2, 0x12}, {"Feeder1:Freq", 0, 0x13}});
    addRemote(dayFile(1));
    addRemote(dayFile(2));
    const QString both =
        QString("%1 bytes").arg(trendContents(dayFile(1), Channel).size() + trendContents(dayFile(2), Channel).size());
    open();
    EXPECT_EQ(control<QDateEdit>("from").text(), "2008-08-11");
    EXPECT_EQ(control<QDateEdit>("to").text(), "2008-08-14");
    // Without stored settings Get Events is on and Today's Trends off, which leaves out channels without files.
    EXPECT_TRUE(control<QPushButton>("fetchEvents").isChecked());
    EXPECT_FALSE(control<QPushButton>("todaysTrends").isChecked());
    EXPECT_THAT(rows(), ElementsAre("Feeder1", "IaMag[Avg]"));
    click("todaysTrends");
    EXPECT_THAT(rows(), ElementsAre("Feeder1:Freq", "Feeder1", "VaHar[Avg]", "IaMag", "IaMag[Avg]"));
    EXPECT_FALSE(control<QPushButton>("get").isEnabled());

    select("IaMag[Avg]");
    EXPECT_THAT(bytes(), ElementsAre("0 bytes", both, both));
    click("get");
    EXPECT_THAT(bytes(), ElementsAre(both, both, "0 bytes"));
    EXPECT_TRUE(QFile::exists(QDir(folder()).filePath(nameOf(dayFile(1)))));
    EXPECT_FALSE(control<QPushButton>("get").isEnabled());
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_FALSE(workbook.router().state(Command::Export).enabled);

    frame->IssueCloseCommand();
    QCoreApplication::processEvents();
    EXPECT_EQ(RegistryKey::user(names::settingsKey).number(names::fetchTMEvents), 1u);
    EXPECT_EQ(RegistryKey::user(names::settingsKey).number(names::trendToday), 1u);
}

TEST_F(TrendWindow, GetAndDeleteErasesOnlyTheFilesThatArrived)
{
    for (int day = 0; day < 3; ++day)
        addRemote(dayFile(day));
    recorder.planDownloadFault(nameOf(dayFile(1)).chopped(4), DownloadFault::Refuse, 0);
    open();
    select("IaMag[Avg]");
    click("getAndDelete");
    EXPECT_THAT(messages(), ElementsAre("An error has occurred transferring Trend file(s) from the IED."));
    EXPECT_THAT(remoteTrends(), ElementsAre(nameOf(dayFile(1)).chopped(4)));
    EXPECT_TRUE(QFile::exists(QDir(folder()).filePath(nameOf(dayFile(0)))));
    EXPECT_TRUE(QFile::exists(QDir(folder()).filePath(nameOf(dayFile(2)))));
    EXPECT_EQ(text("transferBytes"), text("remoteBytes"));
}

/// The user closes the trend window while a get of a file that the recorder never finishes is just starting, then
/// ends the get: the close waits for the get's end, and the get ends without a word.
void closeDuringAGet(TrendWindow& window, const std::function<void(QDialog&)>& endTheGet)
{
    window.addRemote(dayFile(0));
    window.recorder.planDownloadFault(nameOf(dayFile(0)).chopped(4), DownloadFault::Stall, 100);
    window.open();
    window.select("IaMag[Avg]");
    std::optional<bool> closedEarly;
    // In the events that show the transfer's window, before the transfer has started.
    const linkwell::OnShow user([](const QDialog& shown) { return shown.findChild<QLabel*>("currentText") != nullptr; },
                                [&](QDialog& dialog) {
                                    if (closedEarly)
                                        return;
                                    window.frame->IssueCloseCommand();
                                    closedEarly = window.frame->isClosed();
                                    endTheGet(dialog);
                                });
    window.click("get");
    ASSERT_TRUE(closedEarly);
    EXPECT_FALSE(*closedEarly);
    QCoreApplication::processEvents();
    EXPECT_TRUE(!window.frame || window.frame->isClosed());
    EXPECT_THAT(window.messages(), IsEmpty());
}

TEST_F(TrendWindow, AClosePutOffDuringAGetIsCarriedOutWhenItEnds)
{
    closeDuringAGet(*this, [](QDialog& dialog) { dialog.reject(); });
}

TEST_F(TrendWindow, AGetEndsWhenTheWindowManagerClosesItsProgressWindow)
{
    closeDuringAGet(*this, [](QDialog& dialog) { dialog.windowHandle()->close(); });
}

TEST_F(TrendWindow, DeleteErasesTheRemoteFilesThatHaveALocalCopy)
{
    for (int day = 0; day < 3; ++day)
        addRemote(dayFile(day));
    addLocal(dayFile(0));
    addLocal(dayFile(2));
    open();
    select("IaMag[Avg]");
    QStringList enabled;
    const test::ModalVisitor user([&](QDialog& dialog) {
        auto* question = qobject_cast<cTrendMgrDelete*>(&dialog);
        if (!question)
            return;
        for (QRadioButton* choice : question->findChildren<QRadioButton*>()) {
            if (choice->isEnabled())
                enabled << choice->objectName();
        }
        question->choose(TrendDeletion::RemoteThatAreLocal, EventDeletion::None);
        question->accept();
    });
    click("delete");
    EXPECT_THAT(enabled, ElementsAre("deleteLocal", "deleteRemote", "deleteLocalThatAreRemote",
                                     "deleteRemoteThatAreLocal", "keepTrends", "keepEvents"));
    EXPECT_THAT(remoteTrends(), ElementsAre(nameOf(dayFile(1)).chopped(4)));
    EXPECT_TRUE(QFile::exists(QDir(folder()).filePath(nameOf(dayFile(0)))));
    EXPECT_THAT(messages(), IsEmpty());
}

/// Deletes with `choice` the selected channel's file of the first day, which is on both sides; a second day's file
/// comes to the folder while the question is open.
struct TrendDelete : TrendWindow {
    TrendDelete()
    {
        recorder.setTodayEvents(today, eventContents(today, {{3600, "Started"}}));
        addRemote(dayFile(0));
        addLocal(dayFile(0));
    }
    void deleteWith(TrendDeletion choice)
    {
        open();
        select("IaMag[Avg]");
        asked = recorder.requestData("TRNDCDEV").size();
        const test::ModalVisitor user([&](QDialog& dialog) {
            auto* question = qobject_cast<cTrendMgrDelete*>(&dialog);
            if (!question)
                return;
            addLocal(dayFile(1));
            question->choose(choice, EventDeletion::None);
            question->accept();
        });
        click("delete");
        EXPECT_THAT(messages(), IsEmpty());
    }
    bool askedTheRecorderAgain() { return recorder.requestData("TRNDCDEV").size() > asked; }

    const TrendFileId today{Aug11 + 3 * Day, 0, -1, 3, 0x84};
    qsizetype asked = 0;
};

TEST_F(TrendDelete, AnEraseOnTheRecorderBringsARefresh)
{
    deleteWith(TrendDeletion::AllRemote);
    EXPECT_THAT(remoteTrends(), IsEmpty());
    // The refresh fetches today's events anew.
    EXPECT_TRUE(askedTheRecorderAgain());
}

TEST_F(TrendDelete, ALocalDeleteReadsTheFolderAgainAndAsksTheRecorderNothing)
{
    deleteWith(TrendDeletion::AllLocal);
    EXPECT_FALSE(QFile::exists(QDir(folder()).filePath(nameOf(dayFile(0)))));
    EXPECT_EQ(text("localBytes"), QString("%1 bytes").arg(trendContents(dayFile(1), Channel).size()));
    EXPECT_FALSE(askedTheRecorderAgain());
}

TEST_F(TrendWindow, ADeleteThatGetsNoAnswerIsToldFileByFileOnceTheRecordersFilesAreListedAfterTheNextConnect)
{
    constexpr auto unconfirmed = "The IED stopped answering before it confirmed the delete: it may or may not have "
                                 "deleted the trend files. The trend manager says which once it lists the IED's files "
                                 "again.";
    constexpr auto shortCopy = "The local copy of one or more trend files is incomplete, so the IED keeps its copy: "
                               "Get offers the file again.";
    const qint64 listedShort = trendContents(dayFile(1), Channel).size() + 1;
    // Silent: never carried out. Late: the first file's erase carried out, and answered only after the link's
    // time-out, which ends the pass before the last file is asked for.
    for (const ReplyFault fault : {ReplyFault::Silent, ReplyFault::Late}) {
        const bool late = fault == ReplyFault::Late;
        SCOPED_TRACE(late ? "Late" : "Silent");
        // Each day has a local copy; the second day's is a byte short of what the recorder lists.
        recorder.clearTrends();
        for (int day = 0; day < 3; ++day) {
            addRemote(dayFile(day), day == 1 ? int(listedShort) : 0);
            addLocal(dayFile(day));
        }
        open();
        select("IaMag[Avg]");
        recorder.planFault("TRNDTETF", fault);
        sandbox().prompts.messages.clear();
        const test::ModalVisitor user([](QDialog& dialog) {
            if (auto* question = qobject_cast<cTrendMgrDelete*>(&dialog)) {
                question->choose(TrendDeletion::RemoteThatAreLocal, EventDeletion::None);
                question->accept();
            }
        });
        sandbox().speedUpClock(20);
        zek::test::WaitingUser waiting("Deleting remote trend/event files", "never");
        click("delete");
        waiting.stop();
        sandbox().speedUpClock(1);
        EXPECT_THAT(messages(), ElementsAre(shortCopy, unconfirmed));
        EXPECT_TRUE(waiting.sawCountTo("Deleting the trend files on the IED\n\nWaiting for the IED to answer, 3 s"))
            << waiting.seen.join('|').toStdString();

        // The lost link's clean-up closes the window; the recorder comes back.
        ASSERT_TRUE(zek::test::cleanUpLostLink(document, frame, connection));
        if (late)
            recorder.resume();
        const QStringList held = {nameOf(dayFile(0)).chopped(4), nameOf(dayFile(1)).chopped(4),
                                  nameOf(dayFile(2)).chopped(4)};
        EXPECT_EQ(remoteTrends(), late ? held.mid(1) : held);

        // Another recorder in between is told nothing of them.
        if (!late) {
            document.mCurrentIED.name = "Sub2";
            sandbox().prompts.messages.clear();
            open();
            EXPECT_THAT(messages(), IsEmpty());
            ASSERT_TRUE(zek::test::cleanUpLostLink(document, frame, connection));
            document.mCurrentIED.name = "Sub1";
        }

        sandbox().prompts.messages.clear();
        open();
        const QString gone = "\n\nNo longer on the IED:\nFeeder1:IaMag[Avg], 2008-08-11";
        const QString kept =
            late ? "\n\nStill on the IED:\nFeeder1:IaMag[Avg], 2008-08-13"
                 : "\n\nStill on the IED:\nFeeder1:IaMag[Avg], 2008-08-11\nFeeder1:IaMag[Avg], 2008-08-13";
        // Late: one file gone and one held, which is a delete carried out in part.
        EXPECT_THAT(messages(), ElementsAre(QString("The delete that the IED did not confirm before the link was lost "
                                                    "was %1: the IED still holds %2 of the 2 trend file(s).")
                                                .arg(late ? "carried out in part" : "not carried out")
                                                .arg(late ? 1 : 2) +
                                            (late ? gone : QString()) + kept));
        // Every local copy is as it was, and Get offers the short one again, and only that.
        for (int day = 0; day < 3; ++day)
            EXPECT_EQ(localCopy(day), trendContents(dayFile(day), Channel)) << day;
        select("IaMag[Avg]");
        EXPECT_EQ(text("transferBytes"), QString("%1 bytes").arg(listedShort));
        // Told once only.
        EXPECT_THAT(refresh(), IsEmpty());
        close();
    }
}

TEST_F(TrendWindow, ACancelledWaitForADeleteLeavesTheLinkServingAndTheNextListingSaysWhichFilesAreGone)
{
    // Late: each erase is carried out at once and answered after the link's time-out; the user cancels the first
    // wait well before it. Delete stops there, and Get/Delete's copies stay whole.
    for (const bool getFirst : {true, false}) {
        SCOPED_TRACE(getFirst ? "Get/Delete" : "Delete");
        recorder.clearTrends();
        for (int day = 0; day < 2; ++day)
            addRemote(dayFile(day));
        open();
        select("IaMag[Avg]");
        recorder.planFault("TRNDTETF", ReplyFault::Late);
        sandbox().prompts.messages.clear();
        // A visitor would cancel the Get's own window too.
        std::optional<test::ModalVisitor> user;
        if (!getFirst) {
            user.emplace([](QDialog& dialog) {
                if (auto* question = qobject_cast<cTrendMgrDelete*>(&dialog)) {
                    question->choose(TrendDeletion::AllRemote, EventDeletion::None);
                    question->accept();
                }
            });
        }
        const QString caption = getFirst ? "Transfer/Delete remote trend files" : "Deleting remote trend/event files";
        const int unanswered = linkwell::cCommBase::UnansweredCount();
        sandbox().speedUpClock(20);
        zek::test::WaitingUser waiting(caption, "Waiting for the IED to answer, 5 s");
        click(getFirst ? "getAndDelete" : "delete");
        waiting.stop();
        sandbox().speedUpClock(1);
        EXPECT_TRUE(waiting.sawCountTo("Deleting the trend files on the IED\n\nWaiting for the IED to answer, 3 s"))
            << waiting.seen.join('|').toStdString();
        EXPECT_THAT(messages(), ElementsAre("The wait for the IED was cancelled before it confirmed the delete: it may "
                                            "or may not have deleted the trend files. The trend manager says which "
                                            "once it lists the IED's files again."));
        EXPECT_EQ(linkwell::cCommBase::UnansweredCount(), unanswered) << "a cancel is no lost link";
        ASSERT_TRUE(frame) << "the trend manager closed";
        recorder.resume();
        EXPECT_EQ(remoteTrends(), QStringList{nameOf(dayFile(1)).chopped(4)});
        if (!getFirst) {
            // Asked again before a listing, and cancelled again: each file is told once.
            recorder.planFault("TRNDTETF", ReplyFault::Late);
            zek::test::WaitingUser again(caption, "Waiting for the IED to answer, 5 s");
            sandbox().speedUpClock(20);
            click("delete");
            again.stop();
            sandbox().speedUpClock(1);
            recorder.resume();
        }
        if (getFirst) {
            for (int day = 0; day < 2; ++day)
                EXPECT_EQ(localCopy(day), trendContents(dayFile(day), Channel)) << day;
        }

        // The user's Refresh lists the files again, and tells once.
        EXPECT_THAT(refresh(), ElementsAre("The delete that the IED did not confirm before the wait for it was "
                                           "cancelled was carried out in part: the IED still holds 1 of the 2 trend "
                                           "file(s).\n\nNo longer on the IED:\nFeeder1:IaMag[Avg], 2008-08-11\n\n"
                                           "Still on the IED:\nFeeder1:IaMag[Avg], 2008-08-12"));
        EXPECT_THAT(refresh(), IsEmpty());
        close();
        for (int day = 0; day < 2; ++day)
            QFile::remove(QDir(folder()).filePath(nameOf(dayFile(day))));
    }
}

// The user's Refresh with the recorder stopped: one Cancel ends it, with the events that it would fetch; the tree keeps
// what was listed before, and the remote bytes are marked as not read until a refresh reads them again.
TEST_F(TrendWindow, ARefreshThatTheUserCancelsEndsAtOnceAndMarksWhatItShowsAsNotRead)
{
    addRemote(dayFile(1));
    const QString size = QString("%1 bytes").arg(trendContents(dayFile(1), Channel).size());
    open();
    select("IaMag[Avg]");
    ASSERT_THAT(bytes(), ElementsAre("0 bytes", size, size));
    const auto eventsMade = recorder.requestData("TRNDCDEV").size();
    recorder.planFault("TRNDGTFN", ReplyFault::Hang);
    sandbox().speedUpClock(20);
    {
        test::WaitingUser user("Sub1", "Waiting for the IED to answer, 4 s");
        EXPECT_THAT(refresh(), IsEmpty());
        user.stop();
        EXPECT_EQ(user.cancels, 1) << user.seen.join('|').toStdString();
    }
    sandbox().speedUpClock(1);
    EXPECT_THAT(rows(), ElementsAre("Feeder1", "IaMag[Avg]"));
    EXPECT_THAT(bytes(), ElementsAre("0 bytes", size + "  <Not read: the wait for the IED was cancelled>", size));

    recorder.resume();
    EXPECT_EQ(recorder.requestData("TRNDCDEV").size(), eventsMade) << "the events were not asked for";
    EXPECT_THAT(refresh(), IsEmpty());
    EXPECT_THAT(bytes(), ElementsAre("0 bytes", size, size));
    EXPECT_EQ(recorder.requestData("TRNDCDEV").size(), eventsMade + 1);
}

TEST_F(TrendWindow, FilesOfADeleteLeftUnansweredOutsideTheRangeListedAfterTheNextConnectAreSaidToWaitAndToldLater)
{
    // The recorder comes back without having erased anything; the range opened after the next connect starts a day
    // after the oldest file asked for.
    constexpr auto laterText = "told once a range that holds their days is listed.";
    for (const bool withNewer : {true, false}) {
        SCOPED_TRACE(withNewer ? "with a file of the range" : "only the older file");
        recorder.clearTrends();
        addRemote(dayFile(-1));
        if (withNewer)
            addRemote(dayFile(0));
        open();
        control<QDateEdit>("from").setDate(QDate(2008, 8, 10));
        QCoreApplication::processEvents();
        select("IaMag[Avg]");
        recorder.planFault("TRNDTETF", ReplyFault::Silent);
        const test::ModalVisitor user([](QDialog& dialog) {
            if (auto* question = qobject_cast<cTrendMgrDelete*>(&dialog)) {
                question->choose(TrendDeletion::AllRemote, EventDeletion::None);
                question->accept();
            }
        });
        sandbox().speedUpClock(20);
        click("delete");
        sandbox().speedUpClock(1);
        ASSERT_TRUE(zek::test::cleanUpLostLink(document, frame, connection));

        sandbox().prompts.messages.clear();
        open();
        if (withNewer) {
            EXPECT_THAT(messages(),
                        ElementsAre(QString("The delete that the IED did not confirm before the link was lost was not "
                                            "carried out: the IED still holds 1 of the 1 trend file(s).\n\nStill on "
                                            "the IED:\nFeeder1:IaMag[Avg], 2008-08-11\n\nNot yet known: 1 trend "
                                            "file(s) of days outside the range listed, ") +
                                    laterText));
        } else {
            EXPECT_THAT(messages(), ElementsAre("The IED did not confirm the delete of 1 trend file(s) of days outside "
                                                "the range listed. The trend manager says which of them the IED still "
                                                "holds once a range that holds their days is listed."));
        }
        // Said once.
        EXPECT_THAT(refresh(), IsEmpty());
        sandbox().prompts.messages.clear();
        control<QDateEdit>("from").setDate(QDate(2008, 8, 10));
        QCoreApplication::processEvents();
        EXPECT_THAT(messages(), ElementsAre("The delete that the IED did not confirm before the link was lost was not "
                                            "carried out: the IED still holds 1 of the 1 trend file(s).\n\nStill on "
                                            "the IED:\nFeeder1:IaMag[Avg], 2008-08-10"));
        EXPECT_THAT(refresh(), IsEmpty());
        close();
    }
}

TEST_F(TrendWindow, AGetAndDeleteLeftUnansweredIsReadBackOnAFullDiskWithAnUnwritableLog)
{
    for (int day = 0; day < 2; ++day)
        addRemote(dayFile(day));
    open();
    select("IaMag[Avg]");
    // Both arrive whole; the first erase is carried out and answered too late.
    recorder.planFault("TRNDTETF", ReplyFault::Late);
    sandbox().speedUpClock(20);
    click("getAndDelete");
    sandbox().speedUpClock(1);
    ASSERT_TRUE(zek::test::cleanUpLostLink(document, frame, connection));
    recorder.resume();
    // Built before the disk is full.
    const QByteArrayList whole = {trendContents(dayFile(0), Channel), trendContents(dayFile(1), Channel)};
    for (int day = 0; day < 2; ++day)
        EXPECT_EQ(localCopy(day), whole[day]) << day;

    // A disk with no room and a log that cannot be written: the refresh cannot keep today's events and says so,
    // and the read-back comes all the same.
    const zek::test::ReadOnlyDocuments noLog;
    const zek::test::FullDisk full;
    sandbox().prompts.messages.clear();
    const qsizetype fetched = recorder.requestData("TRNDCDEV").size();
    open();
    // Today's events are fetched once at the opening, and their failure told once.
    EXPECT_EQ(recorder.requestData("TRNDCDEV").size(), fetched + 1);
    ASSERT_EQ(messages().size(), 2) << messages().join('|').toStdString();
    EXPECT_TRUE(messages().front().startsWith("Unable to write to local file ")) << messages().front().toStdString();
    EXPECT_TRUE(messages().front().endsWith(noLog.notice())) << messages().front().toStdString();
    EXPECT_EQ(messages().back(), "The delete that the IED did not confirm before the link was lost was carried out "
                                 "in part: the IED still holds 1 of the 2 trend file(s).\n\nNo longer on the IED:\n"
                                 "Feeder1:IaMag[Avg], 2008-08-11\n\nStill on the IED:\nFeeder1:IaMag[Avg], "
                                 "2008-08-12");
    for (int day = 0; day < 2; ++day)
        EXPECT_EQ(localCopy(day), whole[day]) << day;
}

TEST_F(TrendWindow, TheToPickerReachesTheLaterOfTheComputersAndTheRecordersDate)
{
    // After a change of From, a recorder whose clock is behind leaves the computer's UTC date as the end; one ahead
    // of it keeps its own today within reach.
    const QDate utcToday = QDateTime::currentDateTimeUtc().date();
    const qint64 ahead = QDateTime::currentSecsSinceEpoch() + 2 * Day;
    for (const qint64 clock : {qint64(ClockSecond), ahead}) {
        SCOPED_TRACE(clock);
        recorder.setClock(clock);
        if (clock == ClockSecond)
            open();
        else
            open({});
        auto& from = control<QDateEdit>("from");
        auto& to = control<QDateEdit>("to");
        const QDate recorderToday = QDateTime::fromSecsSinceEpoch(clock, Qt::UTC).date();
        EXPECT_EQ(to.date(), recorderToday);
        from.setDate(from.date().addDays(-1));
        EXPECT_EQ(to.maximumDate(), std::max(utcToday, recorderToday));
        EXPECT_EQ(to.date(), recorderToday);
        frame->IssueCloseCommand();
        QCoreApplication::processEvents();
        ASSERT_TRUE(!frame || frame->isClosed());
    }
}

TEST_F(TrendWindow, GraphHasTodaysFileMadeAndOpensTheCombinedRecord)
{
    recorder.setCurrentTrends({{Channel, 0, 0x1A2B}});
    TrendFileId today{Aug11 + 3 * Day, 0x1A2B, 0, 3, 0x80 | 4};
    recorder.setTodayFile(0, today, trendContents(today, Channel));
    RegistryKey::user(names::settingsKey).setNumber(names::fetchTMEvents, 1);
    RegistryKey::user(names::settingsKey).setNumber(names::trendToday, 1);
    open();
    EXPECT_THAT(rows(), ElementsAre("Feeder1", "IaMag"));
    select("IaMag");
    // A current channel without files makes the bar's Graph available, not the menus' Graph or Delete.
    EXPECT_TRUE(control<QPushButton>("graph").isEnabled());
    EXPECT_TRUE(control<QPushButton>("delete").isEnabled());
    EXPECT_FALSE(workbook.router().state(Command::Graph).enabled);
    EXPECT_FALSE(workbook.router().state(Command::Delete).enabled);
    click("graph");
    ASSERT_EQ(document.graphed.size(), 1);
    EXPECT_TRUE(workbook.router().state(Command::Graph).enabled);
    EXPECT_TRUE(workbook.router().state(Command::Delete).enabled);
    EXPECT_TRUE(QFile::exists(document.graphed.front()));
    EXPECT_TRUE(QFile::exists(QDir(folder()).filePath(nameOf(today))));
    EXPECT_EQ(text("localBytes"), QString("%1 bytes").arg(QFileInfo(QDir(folder()).filePath(nameOf(today))).size()));
}

TEST_F(TrendWindow, ShowsCopiesAndPrintsTheEventsOfTheRange)
{
    const TrendFileId events{Aug11 + Day, 0, -1, 3, 2};
    recorder.addTrendFile(Week, 3, events, eventContents(events, {{9 * 3600 + 15 * 60 + 2.25, "Trend full"}}), "");
    open();
    const QString line = "2008-08-12 09:15:02.250 -- Trend full";
    EXPECT_EQ(control<QPlainTextEdit>("events").toPlainText(), line);
    // A single event can be copied and printed.
    ASSERT_TRUE(control<QPushButton>("printEvents").isEnabled());
    ASSERT_TRUE(workbook.router().run(Command::Copy));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), line + "\r\n");
    click("printEvents");
    ASSERT_EQ(sandbox().printouts().size(), 1);
    const QString printed = test::pdfText(sandbox().printouts().front());
    EXPECT_TRUE(printed.contains("Events for Sub1, from 2008-Aug-11 00:00:00 to ")) << printed.toStdString();
    EXPECT_TRUE(printed.contains(line));
}

TEST_F(TrendWindow, AConnectionMadeLaterListsTheRecordersFilesOfTheRange)
{
    addRemote(dayFile(1), 512);
    open({});
    control<QDateEdit>("from").setDate(QDate(2008, 8, 11));
    EXPECT_THAT(rows(), IsEmpty());
    EXPECT_EQ(text("trendStatus"), "DISCONNECTED");

    ASSERT_TRUE(linkwell::connectAndIdentify(connection, document, recorder.address()));
    document.UpdateAllViews(nullptr, keelson::HintConnected);
    EXPECT_THAT(rows(), ElementsAre("Feeder1", "IaMag[Avg]"));
    EXPECT_EQ(text("trendStatus"), "ACTIVE");
    select("IaMag[Avg]");
    EXPECT_EQ(text("transferBytes"), "512 bytes");
    EXPECT_TRUE(control<QPushButton>("get").isEnabled());

    document.UpdateAllViews(nullptr, keelson::HintDisconnected);
    EXPECT_EQ(text("trendStatus"), "DISCONNECTED");
    EXPECT_FALSE(control<QPushButton>("get").isEnabled());
}

TEST_F(TrendWindow, AnOlderRecorderGivesItsEventListAndOnlyLocalFilesAreShown)
{
    test::SimRecorder older({.address = "127.0.0.2", .commVersion = 3});
    const QStringList events = {"    1  2008/08/14 09:00  Digital input 3 high",
                                "    2  2008/08/14 09:05  Digital input 3 low"};
    older.setEvents(events, false);
    addLocal(dayFile(0));
    open(older.address());
    // Without a recorder's clock the range ends with the computer's day.
    EXPECT_EQ(control<QDateEdit>("to").date(), QDate::currentDate());
    EXPECT_THAT(rows(), IsEmpty());
    control<QDateEdit>("from").setDate(QDate(2008, 8, 11));
    EXPECT_THAT(rows(), ElementsAre("Feeder1", "IaMag[Avg]"));
    EXPECT_EQ(control<QPlainTextEdit>("events").toPlainText(), events.join('\n'));
    EXPECT_EQ(text("trendStatus"), "UNAVAILABLE");
    EXPECT_FALSE(control<QLabel>("trendDays").isVisible());
    select("IaMag[Avg]");
    EXPECT_FALSE(control<QPushButton>("get").isEnabled());
    EXPECT_TRUE(control<QPushButton>("graph").isEnabled());

    // Without the link the status says so, and the events stay.
    document.UpdateAllViews(nullptr, keelson::HintDisconnected);
    EXPECT_EQ(text("trendStatus"), "DISCONNECTED");
}

} // namespace
} // namespace zek::drifter
