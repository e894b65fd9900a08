#include "ledra_fixture.h"

#include "platform/core/automation/automation_server.h"
#include "platform/core/crc.h"
#include "platform/core/registry/registry.h"
#include "platform/core/wait.h"
#include "record_database/dialogs/confirm_dialogs.h"
#include "record_database/dialogs/options_dialog.h"
#include "record_database/ledra.h"
#include "record_database/mail.h"
#include "record_database/registration.h"
#include "record_database/registry_settings.h"
#include "record_database/utilities.h"
#include "support/modal_visitor.h"
#include "support/sandbox.h"
#include "support/window_looks.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <gmock/gmock.h>

#include <functional>
#include <optional>

namespace zek::ledra {
namespace {

using automation::Reply;
using test::Sql;
using zek::test::contentsOf;
using zek::test::control;
using zek::test::sandbox;

constexpr std::uint32_t machine = 0x80000002;

/// A user who looks at the add run's window every 20 ms while it is shown, at its completion text and its Cancel.
class AddRunUser {
public:
    explicit AddRunUser(std::function<void(const QLabel& completion, QPushButton& cancel)> look)
    {
        m_timer.callOnTimeout([look = std::move(look)] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->objectName() == "cAddRecordDlg" && window->isVisible())
                    look(control<QLabel>(*window, "completion"), control<QPushButton>(*window, "cancel"));
            }
        });
        m_timer.start(20);
    }

private:
    QTimer m_timer;
};

/// Waits for each progress dialog's run to end, then takes what it shows and closes it.
class RunWatcher {
public:
    struct Run {
        QStringList lines;
        QString count;
        QString completion;
        QString button;
        bool showsAnIcon = false;
        bool keepsItsSize = false;
    };

    RunWatcher()
    {
        m_timer.callOnTimeout([this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->inherits("zek::ledra::RecordProgressDialog"))
                return;
            auto& button = control<QPushButton>(*dialog, "cancel");
            if (button.text() != "Close")
                return;
            Run run;
            auto& list = control<QListWidget>(*dialog, "records");
            for (int row = 0; row < list.count(); ++row)
                run.lines.append(list.item(row)->text());
            run.count = control<QLabel>(*dialog, "count").text();
            run.completion = control<QLabel>(*dialog, "completion").text();
            run.button = button.text();
            run.showsAnIcon = zek::test::showsAPicture(dialog->windowIcon());
            run.keepsItsSize = zek::test::keepsItsSize(*dialog);
            runs.push_back(run);
            button.click();
        });
        m_timer.start(5);
    }

    std::vector<Run> runs;

private:
    QTimer m_timer;
};

class Ledra : public testing::Test {
protected:
    Reply call(const QString& method, const QVariantList& inputs = {}) { return ledra->invoke(method, inputs); }

    std::unique_ptr<automation::Object> ledra = automation::create(libraryProgId);
};

TEST_F(Ledra, AddRecordFilesOneRecordWithoutADialog)
{
    const QString database = test::newDatabase();
    const QString source = test::smallRecord().save(test::at("in/a.kqr"));
    const Reply reply = call("AddRecord", {database, source, 7, -3});
    EXPECT_EQ(reply.result, 1);
    EXPECT_TRUE(QFileInfo::exists(source));
    EXPECT_EQ(Sql(database).value("SELECT count(*) FROM tblEvents"), 3);

    // Filing it again asks; closing the question cancels.
    const zek::test::ModalVisitor closer([](QDialog&) {});
    EXPECT_EQ(call("AddRecord", {database, source, 0, 0}).result, -1);
    QByteArray damaged = contentsOf(source);
    damaged[damaged.size() - 2] = char(damaged[damaged.size() - 2] ^ 1);
    const QString bad = sandbox().write("bad.kqr", damaged);
    EXPECT_EQ(call("AddRecord", {database, bad, 0, 0}).outputs, QVariantList{bad + " has an invalid CRC"});
}

TEST_F(Ledra, TheOverwriteQuestionAnswersFromItsButtons)
{
    const QString database = test::newDatabase();
    const QString source = test::smallRecord().save(test::at("in/a.kqr"));
    ASSERT_EQ(call("AddRecord", {database, source, 0, 0}).result, 1);
    for (const auto& [button, result] : {std::pair{"no", 0}, {"yes", 1}, {"", -1}}) {
        const zek::test::ModalVisitor visitor([&, button = QString(button)](QDialog& dialog) {
            EXPECT_THAT(control<QLabel>(dialog, "text").text().toStdString(),
                        testing::EndsWith("Do you want to overwrite it?"));
            EXPECT_TRUE(zek::test::keepsItsSize(dialog));
            if (!button.isEmpty())
                control<QPushButton>(dialog, button).click();
        });
        const Reply reply = call("AddRecord", {database, source, 0, 0});
        EXPECT_EQ(reply.result, result) << button;
        if (result == 0) {
            EXPECT_EQ(reply.outputs, QVariantList{"Record already exists in database"});
        }
    }
}

TEST_F(Ledra, AQueuedRunFilesWhatItCanAndSaysWhatFailed)
{
    const QString database = test::newDatabase();
    const QString first = test::smallRecord().save(test::at("in/a.kqr"));
    const QString corrupt = sandbox().write("in/b.kqr", contentsOf(first).left(100));
    const QString third = test::smallRecord(zek::test::SampleRecordSecond + 9).save(test::at("in/c.kqr"));
    RegistryKey::machine(viewerProductKey).setNumber(optionsValue, AlwaysDelete);

    call("SetDatabase", {database});
    for (const QString& path : {first, corrupt, third})
        call("SetRecordFile", {path});
    RunWatcher watcher;
    EXPECT_EQ(call("ManualAddRecord6").result, 1);
    ASSERT_EQ(watcher.runs.size(), 1);
    const auto& run = watcher.runs.front();
    EXPECT_EQ(run.lines, QStringList({first, "Fail: " + corrupt + "; " + corrupt + " has an invalid CRC", third}));
    EXPECT_EQ(run.count, "2 of 3");
    EXPECT_EQ(run.completion, "Add Record completed");
    EXPECT_EQ(run.button, "Close");
    EXPECT_TRUE(run.showsAnIcon) << "a host without an icon of its own shows the database's";
    EXPECT_TRUE(run.keepsItsSize);
    EXPECT_FALSE(QFileInfo::exists(first) || QFileInfo::exists(third));
    EXPECT_TRUE(QFileInfo::exists(corrupt));

    // The queue is empty again, and the next run counts only its own records.
    EXPECT_EQ(call("ManualAddRecord6").result, 1);
    EXPECT_EQ(watcher.runs.size(), 1) << "an empty queue shows no dialog";
    const QString fourth = test::smallRecord(zek::test::SampleRecordSecond + 99).save(test::at("in/d.kqr"));
    EXPECT_EQ(call("ManualAddRecord4", {database, fourth + "\n" + first + "\n"}).result, 0);
    ASSERT_EQ(watcher.runs.size(), 2);
    EXPECT_EQ(watcher.runs.back().count, "1 of 1");
}

TEST_F(Ledra, CancelStopsARunAfterTheRecordInHand)
{
    const QString database = test::newDatabase();
    QStringList paths;
    for (int index = 0; index < 3; ++index)
        paths.append(
            test::smallRecord(zek::test::SampleRecordSecond + index).save(test::at(QString("in/%1.kqr").arg(index))));
    ASSERT_EQ(call("AddRecord", {database, paths[0], 0, 0}).result, 1);
    RegistryKey::machine(viewerProductKey).setNumber(optionsValue, NeverDelete);

    // While the first record's question is up, the user presses Cancel, then answers Yes.
    QTimer user;
    user.callOnTimeout([] {
        QWidget* question = QApplication::activeModalWidget();
        if (!question || question->objectName() != "cOverwriteDlg")
            return;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == "cAddRecordDlg")
                control<QPushButton>(*window, "cancel").click();
        }
        control<QPushButton>(*question, "yes").click();
    });
    user.start(5);
    RunWatcher watcher;
    const Reply reply = call("ManualAddRecord4", {database, paths.join('\n') + '\n'});
    EXPECT_EQ(reply.result, 0);
    EXPECT_TRUE(reply.incomplete);
    ASSERT_EQ(watcher.runs.size(), 1);
    EXPECT_EQ(watcher.runs[0].lines, QStringList({paths[0], "Not filed: " + paths[1] + "; the run was cancelled",
                                                  "Not filed: " + paths[2] + "; the run was cancelled"}));
    EXPECT_EQ(watcher.runs[0].count, "1 of 3");
    EXPECT_EQ(watcher.runs[0].completion, "Add Record cancelled");

    // The next run starts afresh.
    EXPECT_EQ(call("ManualAddRecord4", {database, paths[1] + '\n' + paths[2] + '\n'}).result, 0);
    ASSERT_EQ(watcher.runs.size(), 2);
    EXPECT_EQ(watcher.runs[1].lines, paths.mid(1));
}

TEST_F(Ledra, AFileListNeedsALineFeedAfterEachPath)
{
    const QString database = test::newDatabase();
    RegistryKey::machine(viewerProductKey).setText(viewerDatabaseValue, database);
    const QString a = test::smallRecord().save(test::at("in/a.kqr"));
    const QString b = test::smallRecord(zek::test::SampleRecordSecond + 5).save(test::at("in/b.kqr"));
    RunWatcher watcher;
    const Reply reply = call("ManualAddRecord3", {a + '\n' + b});
    EXPECT_EQ(reply.result, 0);
    ASSERT_EQ(watcher.runs.size(), 1);
    EXPECT_EQ(watcher.runs[0].lines, QStringList{a}) << "the last path lacks its line feed";
    EXPECT_EQ(reply.outputs, QVariantList{sandbox().path("Records/KDRV/KDRV-L1-240115-01/a.kqr") + '\n'});

    EXPECT_EQ(call("ManualAddRecord3", {'\n' + b + '\n'}).outputs, QVariantList{QVariant()});
    EXPECT_EQ(watcher.runs.size(), 1) << "a list that starts with a line feed queues nothing";
}

TEST_F(Ledra, AUserWhoMayNotWriteTheMachineSettingsFilesIntoTheDefaultDatabase)
{
    const QByteArray machineFolders = qgetenv("XDG_CONFIG_DIRS");
    sandbox().write("not a folder", "");
    qputenv("XDG_CONFIG_DIRS", sandbox().path("not a folder/machine").toLocal8Bit());
    const QString record = test::smallRecord().save(test::at("in/a.kqr"));
    RunWatcher watcher;
    const Reply reply = call("ManualAddRecord3", {record + '\n'});
    const bool stored = RegistryKey::machine(viewerProductKey).text(viewerDatabaseValue).has_value();
    qputenv("XDG_CONFIG_DIRS", machineFolders);

    EXPECT_FALSE(stored);
    ASSERT_EQ(watcher.runs.size(), 1);
    const QString store = QFileInfo(defaultViewerDatabase()).path() + "/Records/KDRV/KDRV-L1-240115-01/a.kqr";
    EXPECT_EQ(reply.outputs, QVariantList{store + '\n'});
    EXPECT_TRUE(QFileInfo::exists(store));
}

TEST_F(Ledra, EachUserFilesIntoADatabaseOfTheirOwn)
{
    // As for an administrator, who may write the machine's settings: the user's own path stays out of them.
    ASSERT_TRUE(RegistryKey::machine(viewerProductKey).create());
    RunWatcher watcher;
    for (const QString user : {"alice", "bob"}) {
        sandbox().setEnv("HOME", sandbox().path(user).toLocal8Bit());
        sandbox().setEnv("XDG_CONFIG_HOME", sandbox().path(user + "/config").toLocal8Bit());
        sandbox().setEnv("XDG_DATA_HOME", sandbox().path(user + "/data").toLocal8Bit());
        const QString database = defaultViewerDatabase();
        ASSERT_TRUE(database.startsWith(sandbox().path(user + "/data/"))) << qPrintable(database);
        const QString record = test::smallRecord().save(test::at(user + "/a.kqr"));

        const Reply reply = call("ManualAddRecord3", {record + '\n'});
        const QString store = QFileInfo(database).path() + "/Records/KDRV/KDRV-L1-240115-01/a.kqr";
        EXPECT_EQ(reply.outputs, QVariantList{store + '\n'}) << qPrintable(user);
        EXPECT_EQ(Sql(database).value("SELECT count(*) FROM tblEvents"), 3) << qPrintable(user);
        EXPECT_FALSE(RegistryKey::machine(viewerProductKey).value(viewerDatabaseValue)) << qPrintable(user);
    }
    EXPECT_EQ(watcher.runs.size(), 2);
    EXPECT_THAT(sandbox().prompts.texts(), testing::IsEmpty());
}

TEST_F(Ledra, TheMachinesDatabaseIsUsedAndOneThatCannotBeOpenedIsToldAndLeftAlone)
{
    const QString shared = test::newDatabase("shared/QR.mdb");
    const QString notes = sandbox().write("shared/notes.mdb", "not a database");
    const QString inAnotherHome = sandbox().path("alice/.local/share/zek/Quorra View/Database/QuorraViewData.mdb");
    const QString record = test::smallRecord().save(test::at("in/a.kqr"));
    const RegistryKey machineSettings = RegistryKey::machine(viewerProductKey);
    RunWatcher watcher;

    machineSettings.setText(viewerDatabaseValue, shared);
    EXPECT_EQ(call("ManualAddRecord3", {record + '\n'}).outputs,
              QVariantList{sandbox().path("shared/Records/KDRV/KDRV-L1-240115-01/a.kqr\n")});
    ASSERT_EQ(watcher.runs.size(), 1);

    for (const auto& [database, reason] :
         {std::pair{inAnotherHome, "The database '%1' cannot be read: No such file or directory"},
          {notes, "The file '%1' is not a record database"}}) {
        sandbox().prompts.messages.clear();
        machineSettings.setText(viewerDatabaseValue, database);
        const auto before = test::treeOf(sandbox().path("shared"));
        const Reply reply = call("ManualAddRecord3", {record + '\n'});
        EXPECT_EQ(reply.outputs, QVariantList{QVariant()});
        EXPECT_TRUE(reply.incomplete) << "the record was not filed";
        EXPECT_EQ(test::treeOf(sandbox().path("shared")), before) << "nothing is made, moved or changed";
        EXPECT_FALSE(QFileInfo::exists(sandbox().path("alice")));
        EXPECT_TRUE(QFileInfo::exists(record));
        EXPECT_THAT(
            sandbox().prompts.texts(),
            testing::ElementsAre(QString(reason).arg(database) +
                                 ".\nIt is named for all users by the value QuorraViewDatabase of "
                                 "Software\\ZEK\\Quorra View in the machine's settings.\nNo record has been filed."));
    }
    EXPECT_EQ(watcher.runs.size(), 1) << "no run starts";
}

TEST_F(Ledra, PickedFilesAreFiledAndTheirFolderRemembered)
{
    const QString database = test::newDatabase();
    const QString a = test::smallRecord().save(test::at("picked/a.kqr"));
    const QString b = test::smallRecord(zek::test::SampleRecordSecond + 3).save(test::at("picked/b.kqr"));
    RegistryKey::machine(viewerProductKey).setNumber(optionsValue, NeverDelete);
    EXPECT_EQ(call("ManualAddRecord5", {sandbox().path("none.mdb")}).result, 0);

    QTimer user;
    user.callOnTimeout([&] {
        auto* picker = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!picker)
            return;
        EXPECT_EQ(picker->windowTitle(), "Add Records...");
        EXPECT_EQ(picker->selectedNameFilter(), "All Files (*)");
        picker->setDirectory(sandbox().path("picked"));
        zek::test::typeFileName(*picker, "\"a.kqr\" \"b.kqr\"");
        static_cast<QDialog*>(picker)->accept();
    });
    user.start(5);
    RunWatcher watcher;
    EXPECT_EQ(call("ManualAddRecord5", {database}).result, 1);
    ASSERT_EQ(watcher.runs.size(), 1);
    EXPECT_EQ(watcher.runs[0].lines, QStringList({a, b}));
    EXPECT_EQ(RegistryKey(RegistryRoot::ClassesRoot, libraryProgId).text(lastRecordFolderValue),
              sandbox().path("picked"));
}

TEST_F(Ledra, WithoutAScreenTheScriptHostReportsTheRunInText)
{
    const QString database = test::newDatabase();
    const QString a = test::smallRecord().save(test::at("in/a.kqr"));
    RegistryKey::machine(viewerProductKey).setNumber(optionsValue, PromptDelete);
    const auto result = zek::test::runProgram(
        "automate", {libraryProgId, "SetDatabase", database, "--", "SetRecordFile", a, "--", "ManualAddRecord6"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, "\n\n1\n");
    EXPECT_THAT(result.errors.toStdString(), testing::HasSubstr("Would you like to delete it"));
    EXPECT_THAT(result.errors.toStdString(),
                testing::HasSubstr(qPrintable(a + "\nRecords added: 1 of 1\nAdd Record completed")));
    EXPECT_TRUE(QFileInfo::exists(a)) << "the question was declined";
    EXPECT_EQ(Sql(database).value("SELECT count(*) FROM tblRecord"), 1);

    // Nobody can answer whether to replace it: the record is left as it is, never the run cancelled.
    const auto again = zek::test::runProgram("automate", {libraryProgId, "AddRecord", database, a, "0", "0"});
    EXPECT_EQ(again.output, "0\nRecord already exists in database\n");
    EXPECT_THAT(again.errors.toStdString(), testing::HasSubstr("Do you want to overwrite it?"));
}

/// A dialog that nobody could close would hold the script host for ever: without a screen each says so and ends as
/// its Cancel does.
TEST_F(Ledra, WithoutAScreenNoDialogWaitsForAnAnswer)
{
    const QString database = test::newDatabase();
    RegistryKey::machine(viewerProductKey).setNumber(optionsValue, NeverDelete);
    struct Case {
        QStringList call;
        const char* output;
        const char* told;
    } cases[] = {
        {{"SetOptions"}, "2\n", "There is no screen to show the options on"},
        {{"ManualAddRecord5", database}, "1\n", "There is no screen to choose record files on"},
    };
    for (const Case& entry : cases) {
        const auto result = zek::test::runProgram("automate", QStringList{libraryProgId} + entry.call);
        EXPECT_EQ(result.exitCode, 0) << qPrintable(entry.call.first());
        EXPECT_EQ(result.output, entry.output) << qPrintable(entry.call.first());
        EXPECT_THAT(result.errors.toStdString(), testing::HasSubstr(entry.told));
    }
    EXPECT_EQ(RegistryKey::machine(viewerProductKey).number(optionsValue), std::optional<std::uint32_t>(NeverDelete));
    EXPECT_EQ(Sql(database).value("SELECT count(*) FROM tblRecord"), 0);
}

TEST_F(Ledra, WithoutAScreenABatchSkipsARecordThatIsThereAndFilesTheRest)
{
    const QString database = test::newDatabase();
    const QString filed = test::smallRecord().save(test::at("in/filed.kqr"));
    ASSERT_EQ(call("AddRecord", {database, filed, 0, 0}).result, 1);
    const QString again = test::smallRecord().save(test::at("in/again.kqr"));
    const QString first = test::smallRecord(zek::test::SampleRecordSecond + 1).save(test::at("in/first.kqr"));
    const QString second = test::smallRecord(zek::test::SampleRecordSecond + 2).save(test::at("in/second.kqr"));
    RegistryKey::machine(viewerProductKey).setNumber(optionsValue, NeverDelete);

    const auto result = zek::test::runProgram("automate", {libraryProgId, "SetDatabase", database, "--",
                                                           "SetRecordFile", again, "--", "SetRecordFile", first, "--",
                                                           "SetRecordFile", second, "--", "ManualAddRecord6"});
    EXPECT_EQ(result.exitCode, 0);
    const QStringList report = {"Fail: " + again + "; Record already exists in database",
                                first,
                                second,
                                "Records added: 2 of 3",
                                "Skipped, as it is in the database already: " + again,
                                "Add Record completed"};
    EXPECT_THAT(result.errors.toStdString(), testing::HasSubstr(report.join('\n').toStdString()));
    Sql sql(database);
    EXPECT_EQ(sql.rows("SELECT RcdName FROM tblRecord ORDER BY rcd_id"),
              (QList<QVariantList>{{"filed.kqr"}, {"first.kqr"}, {"second.kqr"}}));
    EXPECT_THAT(test::missingStoredFiles(database), testing::IsEmpty());
}

TEST_F(Ledra, CancelEndsTheWaitForAnotherProgramsLock)
{
    // However long the database's path, the window keeps its width once it says that it waits, and Cancel its place.
    const QString database = test::newDatabase(
        "a folder named at length for the records of one substation/and one below it for each feeder/QR.mdb");
    const QString record = test::smallRecord().save(test::at("in/a.kqr"));
    const QString next = test::smallRecord(zek::test::SampleRecordSecond + 1).save(test::at("in/b.kqr"));
    Sql other(database);
    ASSERT_TRUE(other.run("BEGIN EXCLUSIVE"));

    // The run says that it waits, and waits until the user presses Cancel.
    bool toldWaiting = false;
    std::optional<QRect> before;
    std::optional<QRect> whileWaiting;
    int looksWhileWaiting = 0;
    QElapsedTimer clock;
    clock.start();
    const AddRunUser user([&](const QLabel& completion, QPushButton& cancel) {
        const QRect place(cancel.mapTo(cancel.window(), QPoint()), cancel.window()->size());
        toldWaiting =
            toldWaiting || (completion.toolTip() == database &&
                            completion.text().startsWith("Waiting for another program to let go of the database '"));
        if (!toldWaiting && !before)
            before = place;
        // A few looks later, once the window has laid out the text.
        if (toldWaiting && ++looksWhileWaiting == 5)
            whileWaiting = place;
        if (cancel.text() == "Cancel" && (whileWaiting || clock.elapsed() > 20'000))
            cancel.click();
    });
    RunWatcher watcher;
    EXPECT_EQ(call("ManualAddRecord4", {database, record + '\n' + next + '\n'}).result, 0);
    EXPECT_TRUE(toldWaiting);
    ASSERT_TRUE(before && whileWaiting);
    EXPECT_EQ(*whileWaiting, *before);
    ASSERT_EQ(watcher.runs.size(), 1);
    // The run says that it was cancelled, not completed, and names what it left out.
    EXPECT_EQ(watcher.runs[0].completion, "Add Record cancelled");
    EXPECT_EQ(watcher.runs[0].lines, QStringList({"Not filed: " + record + "; the run was cancelled",
                                                  "Not filed: " + next + "; the run was cancelled"}));
    other.run("ROLLBACK");
    EXPECT_EQ(Sql(database).value("SELECT count(*) FROM tblRecord"), 0);
    EXPECT_TRUE(QFileInfo::exists(record));
}

/// At night nobody is there to wait for: against a lock held by another program the batch waits once, for as long
/// as a user would, then names every record that it did not file, and its exit status says so.
TEST_F(Ledra, WithoutAScreenABatchAgainstAHeldLockGivesUpOnceAndSaysWhatIsNotFiled)
{
    const QString database = test::newDatabase();
    QStringList records;
    for (int index = 0; index < 3; ++index)
        records.append(test::smallRecord(zek::test::SampleRecordSecond + index)
                           .save(test::at(QString("night/%1.kqr").arg(index))));
    RegistryKey::machine(viewerProductKey).setNumber(optionsValue, AlwaysDelete);
    Sql other(database);
    ASSERT_TRUE(other.run("BEGIN EXCLUSIVE"));
    sandbox().speedUpClock(60); // the minute that a batch waits becomes a second

    QStringList arguments = {libraryProgId, "SetDatabase", database};
    for (const QString& record : records)
        arguments += {"--", "SetRecordFile", record};
    arguments += {"--", "ManualAddRecord6"};
    const auto result = zek::test::runProgram("automate", arguments);
    other.run("ROLLBACK");

    EXPECT_EQ(result.exitCode, 3) << "the calls were made, but records were left out";
    EXPECT_EQ(result.output, "\n\n\n\n1\n");
    const QString notFiled = "; another program kept the database locked for longer than the run waits";
    const QStringList report = {"Fail: " + records[0] + "; Add Record failed: (5) database is locked",
                                "Not filed: " + records[1] + notFiled, "Not filed: " + records[2] + notFiled,
                                "Records added: 0 of 3", "Add Record stopped: the database stayed locked"};
    EXPECT_THAT(result.errors.toStdString(), testing::HasSubstr(report.join('\n').toStdString()));
    EXPECT_THAT(
        result.errors.toStdString(),
        testing::HasSubstr("Waiting for another program to let go of the database '" + database.toStdString() + "'..."))
        << "a wait that no window shows is told on standard error";
    EXPECT_EQ(Sql(database).value("SELECT count(*) FROM tblRecord"), 0);
    for (const QString& record : records)
        EXPECT_TRUE(QFileInfo::exists(record)) << qPrintable(record);

    // Without the lock the same batch files them all, and exits 0.
    const auto again = zek::test::runProgram("automate", arguments);
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(Sql(database).value("SELECT count(*) FROM tblRecord"), 3);
}

/// A script that files one record a call, against a lock held for ever, hears of each record left out by the exit
/// status, as a batch's script does; a record left out for any other cause is the call's own result.
TEST_F(Ledra, WithoutAScreenASingleRecordLeftOutForALockEndsTheScriptHostNonZero)
{
    const QString database = test::newDatabase();
    const QString record = test::smallRecord().save(test::at("in/a.kqr"));
    Sql other(database);
    ASSERT_TRUE(other.run("BEGIN EXCLUSIVE"));
    sandbox().speedUpClock(60);
    const QStringList arguments = {libraryProgId, "AddRecord", database, record, "0", "0"};
    const auto locked = zek::test::runProgram("automate", arguments);
    other.run("ROLLBACK");
    EXPECT_EQ(locked.exitCode, 3);
    EXPECT_EQ(locked.output, "0\nAdd Record failed: (5) database is locked\n");

    const auto filed = zek::test::runProgram("automate", arguments);
    EXPECT_EQ(filed.exitCode, 0);
    EXPECT_EQ(filed.output, "1\n\n");
    const auto there = zek::test::runProgram("automate", arguments);
    EXPECT_EQ(there.exitCode, 0);
    EXPECT_EQ(there.output, "0\nRecord already exists in database\n");
}

/// Each call that works a database on its own, against a lock held for ever, waits as a batch does, ends the script
/// host non-zero and names itself in what it tells; without the lock it does its work and exits 0.
TEST_F(Ledra, WithoutAScreenEveryCallLeftUndoneForALockEndsTheScriptHostNonZero)
{
    const QString database = test::newDatabase();
    const QString other = test::newDatabase("other/QR.mdb");
    const QString server = test::newDatabase("server/QR.mdb", SchemaVersion::V1_1);
    const struct Case {
        QStringList call;
        QString locked; ///< the database whose lock is held
        QString told;
    } cases[] = {
        {{"TransferData", other, database},
         database,
         "TransferData failed: Unabled to open database: (5) database is locked"},
        {{"FillTableDatabases", "night", database},
         database,
         "FillTableDatabases failed: Unabled to open database: (5) database is locked"},
        {{"InitQuorraViewDatabase", database, "v1.0", ""},
         database,
         "InitQuorraViewDatabase failed: Unabled to open database: (5) database is locked"},
        {{"InitQuorraServerDatabase", server, "v1.1"},
         server,
         "InitQuorraServerDatabase failed: Unabled to open database: (5) database is locked"},
    };
    sandbox().speedUpClock(60); // the minute that a call waits becomes a second
    for (const Case& entry : cases) {
        const std::string what = entry.call.first().toStdString();
        zek::test::ProgramResult result;
        {
            Sql holder(entry.locked);
            ASSERT_TRUE(holder.run("BEGIN EXCLUSIVE")) << what;
            result = zek::test::runProgram("automate", QStringList{libraryProgId} + entry.call);
            holder.run("ROLLBACK");
        }
        EXPECT_EQ(result.exitCode, 3) << what;
        EXPECT_THAT(result.output.toStdString(), testing::StartsWith("0\n")) << what;
        EXPECT_THAT(result.errors.toStdString(), testing::HasSubstr(entry.told.toStdString())) << what;
        EXPECT_THAT(result.errors.toStdString(),
                    testing::HasSubstr("Waiting for another program to let go of the database '" +
                                       entry.locked.toStdString() + "'..."))
            << what;

        const auto unlocked = zek::test::runProgram("automate", QStringList{libraryProgId} + entry.call);
        EXPECT_EQ(unlocked.exitCode, 0) << what << ": " << qPrintable(unlocked.errors);
        EXPECT_THAT(unlocked.output.toStdString(), testing::StartsWith("1\n")) << what;
    }
}

/// A database named by the caller that is an empty file, or a folder, is named in each record's failure.
TEST_F(Ledra, ADatabaseThatIsEmptyOrAFolderIsNamedInTheFailure)
{
    const QString record = test::smallRecord().save(test::at("in/a.kqr"));
    const QString folder = test::at("folder.mdb/x");
    for (const QString& database : {sandbox().write("empty.mdb", ""), QFileInfo(folder).path()}) {
        RunWatcher watcher;
        EXPECT_EQ(call("ManualAddRecord4", {database, record + '\n'}).result, 0);
        ASSERT_EQ(watcher.runs.size(), 1);
        EXPECT_EQ(watcher.runs[0].lines,
                  QStringList{"Fail: " + record + "; The database '" + database + "' does not exist"});
    }
}

/// In the window, a record picked from another folder's store whose database another program holds: the run says
/// which database it waits for, and files the record without waiting for the user. A Cancel at that wait keeps the
/// record filed and says so, and leaves the rest of the run out.
TEST_F(Ledra, AWaitForAnotherFoldersDatabaseNamesItAndEndsByItself)
{
    int run = 0;
    for (const bool cancelling : {false, true}) {
        const QString database = test::newDatabase(QString("own/%1/QR.mdb").arg(++run));
        const QString other = test::newDatabase(QString("other/%1/QR.mdb").arg(run));
        QString theirs;
        {
            cDBBase2 engine;
            ASSERT_EQ(engine.AddRecord(other, test::smallRecord().save(test::at("in/a.kqr")), &theirs, KeepSource),
                      Success);
        }
        const QString next = test::smallRecord(zek::test::SampleRecordSecond + 1).save(test::at("in/b.kqr"));
        RegistryKey::machine(viewerProductKey).setNumber(optionsValue, AlwaysDelete);
        Sql holder(other);
        ASSERT_TRUE(holder.run("BEGIN EXCLUSIVE"));

        QStringList waitedFor;
        QElapsedTimer clock;
        clock.start();
        const AddRunUser user([&](const QLabel& completion, QPushButton& cancel) {
            if (completion.text().startsWith("Waiting for") && !waitedFor.contains(completion.toolTip()))
                waitedFor.append(completion.toolTip());
            // Else only a run that would wait for ever is cancelled.
            if (cancel.text() == "Cancel" && ((cancelling && !waitedFor.isEmpty()) || clock.elapsed() > 20'000))
                cancel.click();
        });
        RunWatcher watcher;
        call("SetDatabase", {database});
        call("SetRecordFile", {theirs});
        if (cancelling)
            call("SetRecordFile", {next});
        call("ManualAddRecord6");
        holder.run("ROLLBACK");
        EXPECT_EQ(waitedFor, QStringList{other});
        ASSERT_EQ(watcher.runs.size(), 1);
        EXPECT_EQ(watcher.runs[0].completion, cancelling ? "Add Record cancelled" : "Add Record completed");
        EXPECT_EQ(watcher.runs[0].lines, cancelling
                                             ? QStringList({theirs, "Not filed: " + next + "; the run was cancelled"})
                                             : QStringList{theirs});
        EXPECT_EQ(Sql(database).value("SELECT count(*) FROM tblRecord"), 1);
        EXPECT_TRUE(QFileInfo::exists(theirs));
        EXPECT_TRUE(QFileInfo::exists(next));
    }
}

/// At night, records picked from another folder's store are filed with "always delete" while another program holds
/// that folder's database: the batch files them all and exits 0, and the sources stay, as that database might name
/// them.
TEST_F(Ledra, WithoutAScreenALockOnAnotherFoldersDatabaseDoesNotStopTheBatch)
{
    const QString database = test::newDatabase();
    const QString other = test::newDatabase("other/QR.mdb");
    QStringList theirs;
    {
        cDBBase2 engine;
        for (int index = 0; index < 3; ++index) {
            QString stored;
            ASSERT_EQ(engine.AddRecord(other,
                                       test::smallRecord(zek::test::SampleRecordSecond + index)
                                           .save(test::at(QString("night/%1.kqr").arg(index))),
                                       &stored, KeepSource),
                      Success);
            theirs.append(stored);
        }
    }
    RegistryKey::machine(viewerProductKey).setNumber(optionsValue, AlwaysDelete);
    Sql holder(other);
    ASSERT_TRUE(holder.run("BEGIN EXCLUSIVE"));
    sandbox().speedUpClock(60);

    QStringList arguments = {libraryProgId, "SetDatabase", database};
    for (const QString& record : theirs)
        arguments += {"--", "SetRecordFile", record};
    arguments += {"--", "ManualAddRecord6"};
    const auto result = zek::test::runProgram("automate", arguments);
    holder.run("ROLLBACK");

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.errors.toStdString(),
                testing::HasSubstr(qPrintable(theirs.join('\n') + "\nRecords added: 3 of 3\nAdd Record completed")));
    EXPECT_EQ(Sql(database).value("SELECT count(*) FROM tblRecord"), 3);
    for (const QString& record : theirs)
        EXPECT_TRUE(QFileInfo::exists(record)) << qPrintable(record);
}

TEST_F(Ledra, ATransferRunCarriesTheQueuedRecords)
{
    const QString source = test::newDatabase("source/QR.mdb");
    const QString destination = test::newDatabase("destination/QR.mdb");
    const QString record = test::smallRecord().save(test::at("in/a.kqr"));
    ASSERT_EQ(call("AddRecord", {source, record, 0, 0}).result, 1);
    Sql(source).run("UPDATE tblRecord SET Name = 'Trip', Comments = 'looked at', class_id = 2");

    call("SetRecordId", {1});
    call("SetRecordId", {77});
    EXPECT_EQ(call("TransferRecord", {source, sandbox().path("none.mdb"), 0}).result, 0);
    RunWatcher watcher;
    EXPECT_EQ(call("TransferRecord", {source, destination, 0}).result, 1) << "the ids stayed queued";
    ASSERT_EQ(watcher.runs.size(), 1);
    EXPECT_EQ(watcher.runs.front().lines.join('|'),
              "Trip|" + QString("Fail: record 77; The record 77 is not in the database '%1'").arg(source));
    EXPECT_EQ(watcher.runs.front().completion, "Record transfer completes");
    EXPECT_EQ(Sql(destination).rows("SELECT Name, Comments, class_id FROM tblRecord"),
              (QList<QVariantList>{{"Trip", "looked at", 2}}));
    EXPECT_EQ(Sql(source).value("SELECT Name FROM tblRecord"), "Trip");

    // Cancel at the question whether to overwrite what the destination holds ends the run, which says so and names
    // what it did not transfer.
    QTimer user;
    user.callOnTimeout([] {
        if (QWidget* question = QApplication::activeModalWidget();
            question && question->objectName() == "cOverwriteDlg")
            control<QPushButton>(*question, "cancel").click();
    });
    user.start(5);
    call("SetRecordId", {1});
    call("SetRecordId", {77});
    const Reply cancelled = call("TransferRecord", {source, destination, 0});
    user.stop();
    EXPECT_EQ(cancelled.result, 1);
    EXPECT_TRUE(cancelled.incomplete);
    ASSERT_EQ(watcher.runs.size(), 2);
    EXPECT_EQ(watcher.runs[1].lines, QStringList({"Not transferred: Trip; the run was cancelled",
                                                  "Not transferred: record 77; the run was cancelled"}));
    EXPECT_EQ(watcher.runs[1].completion, "Record transfer cancelled");
    EXPECT_EQ(watcher.runs[1].count, "");

    // Only records of a class that the database knows take part.
    for (const QString& database : {source, destination})
        Sql(database).run("INSERT INTO tblRcdClass (class_id, ClassName) VALUES (2, 'Reviewed')");
    Sql(source).run("UPDATE tblRecord SET Comments = 'Looked at'");
    EXPECT_EQ(call("TransferData", {source, destination}).result, 1);
    EXPECT_EQ(Sql(destination).value("SELECT Comments FROM tblRecord"), "Looked at");
}

TEST_F(Ledra, UpgradesAServerDatabaseAndFilesTheActiveGroup)
{
    const QString database = test::newDatabase("QR.mdb", SchemaVersion::V1_0);
    const Reply reply = call("InitQuorraServerDatabase", {database, "v1.0"});
    EXPECT_EQ(reply.result, 1);
    EXPECT_EQ(reply.outputs, QVariantList{""});
    auto builder = test::smallRecord();
    builder.settings = "ABCD\r\n[ID]\r\nSETTINGS_VERS=6\r\n[SETGRPNAMES]\r\nSG3=Storm\r\n";
    builder.header.settingGroup = 3;
    ASSERT_EQ(call("AddRecord", {database, builder.save(test::at("in/a.kqr")), 0, 0}).result, 1);
    EXPECT_EQ(Sql(database).rows("SELECT ActiveSetting, SettingGroupName FROM tblRecord"),
              (QList<QVariantList>{{3, "Storm"}}));

    const Reply view = call("InitQuorraViewDatabase", {sandbox().path("none.mdb"), "v1.0", "before"});
    EXPECT_EQ(view.result, 0);
    EXPECT_EQ(view.outputs, QVariantList{"The database '" + sandbox().path("none.mdb") + "' does not exist"});
}

TEST_F(Ledra, RegistryAndFileServicesKeepTheirResults)
{
    const QString key = "Software\\ZEK\\Probe\\";
    EXPECT_EQ(call("TestLongRef", {41}).outputs, QVariantList{42});
    EXPECT_EQ(call("TestStringRef", {"x"}).outputs, QVariantList{"string has been altered"});
    EXPECT_EQ(call("RegSetValueString", {machine, key, "Name", "x"}).result, StatusNotFound);
    EXPECT_EQ(call("RegSetValueString1", {machine, key, "Name", "x", 0}).result, StatusNotFound);
    EXPECT_FALSE(RegistryKey::machine("Software\\ZEK\\Probe").exists());
    EXPECT_EQ(call("RegSetValueString1", {machine, key, "Name", "Bay 4", 1}).result, StatusSuccess);
    EXPECT_EQ(call("RegGetValueString", {machine, key, "Name"}).outputs, QVariantList{"Bay 4"});
    // The root is read whole, and in decimal unless it opens with 0x, signed or not: none of the last four is the
    // machine's.
    const QStringList machineForms{"0x80000002", "0X80000002", " -2147483646 ", "2147483650"};
    for (const QString& root : machineForms + QStringList{"020000000002", "2147483650x", "0x", "0x180000002"}) {
        const bool isMachine = machineForms.contains(root);
        EXPECT_EQ(call("RegGetValueString", {root, key, "Name"}).outputs.value(0).toString(),
                  isMachine ? QString("Bay 4") : QString())
            << root.toStdString();
    }
    EXPECT_EQ(call("RegGetValueString", {machine, key, "Other"}).result, StatusNotFound);
    RegistryKey::machine("Software\\ZEK\\Probe").setText("Long", QString(126, 'a'));
    EXPECT_EQ(call("RegGetValueX", {machine, key, "Long"}).result, StatusSuccess);
    RegistryKey::machine("Software\\ZEK\\Probe").setText("Long", QString(127, 'a'));
    EXPECT_EQ(call("RegGetValueX", {machine, key, "Long"}).result, StatusMoreData);

    const Reply missing = call("RegGetValueNum", {machine, "Software\\ZEK\\Nothing", "n"});
    EXPECT_EQ(missing.result, 0);
    EXPECT_EQ(missing.outputs, QVariantList{0});
    EXPECT_EQ(call("RegSetValueNum", {machine, key, "n", -5}).result, 1);
    EXPECT_EQ(call("RegGetValueNum", {machine, key, "n"}).outputs, QVariantList{-5});

    const Reply options = call("GetAddRecordOptions");
    EXPECT_EQ(options.result, 1);
    EXPECT_EQ(options.outputs, QVariantList{2});
    EXPECT_EQ(RegistryKey::machine(viewerProductKey).number(optionsValue), 2u);

    const QString empty = sandbox().write("empty.kqr", "");
    const QString full = sandbox().write("full.kqr", "12345");
    EXPECT_EQ(call("FileExists", {empty}).result, 0);
    EXPECT_EQ(call("FileExists", {full}).result, 5);
    EXPECT_EQ(call("DirectoryExists", {sandbox().path()}).result, 1);
    EXPECT_EQ(call("DeleteFile", {sandbox().path("none")}).result, 0);
    EXPECT_EQ(call("DeleteFile", {full}).result, 1);
    EXPECT_FALSE(QFileInfo::exists(full));
}

TEST_F(Ledra, TheProductDefaultsFillOnlyWhatIsMissing)
{
    RegistryKey::machine(viewerProductKey).setText("ProductName", QString(300, 'p'));
    EXPECT_EQ(call("QuorraViewRegInit").result, 1);
    const RegistryKey viewer = RegistryKey::machine(viewerProductKey);
    EXPECT_EQ(viewer.valueNames().size(), 10);
    EXPECT_FALSE(viewer.value("QuorraViewDatabase") || viewer.value("QuorraServerDatabase"))
        << "their defaults are each user's own";
    EXPECT_EQ(viewer.text("ProductName"), QString(300, 'p')) << "an existing value is never replaced";
    EXPECT_EQ(viewer.number("LastActiveDatabase "), 0u);
    EXPECT_EQ(viewer.text("HelpFile"), "Quorra View Manual.pdf");
    call("QuorraServerRegInit");
    const RegistryKey server = RegistryKey::machine(serverProductKey);
    EXPECT_FALSE(server.value("QuorraViewDatabase") || server.value("LastActiveDatabase ") ||
                 server.value("QuorraServerDatabase"));
    EXPECT_EQ(server.text("HelpFile"), "QuorraManual.pdf");
}

TEST(OptionsDialog, OpensOnTheStoredWordAndKeepsOneDeleteChoice)
{
    struct Case {
        std::optional<std::uint32_t> stored;
        const char* shown;
        bool launches;
        std::uint32_t afterOk;
    } cases[] = {
        {14, "promptDelete", false, 2},
        {5, "neverDelete", true, 5},
        {0, "promptDelete", false, 2},
        {16 | 8, "alwaysDelete", false, 8},
        {std::nullopt, "promptDelete", false, 2},
    };
    for (const Case& entry : cases) {
        if (entry.stored)
            RegistryKey::machine(viewerProductKey).setNumber(optionsValue, *entry.stored);
        else
            RegistryKey::machine(viewerProductKey).removeValue(optionsValue);
        cAddRecordOptionsDlg dialog;
        EXPECT_TRUE(control<QRadioButton>(dialog, entry.shown).isChecked()) << entry.shown;
        EXPECT_EQ(control<QCheckBox>(dialog, "launchViewer").isChecked(), entry.launches);
        dialog.accept();
        EXPECT_EQ(RegistryKey::machine(viewerProductKey).number(optionsValue), entry.afterOk);
    }
}

TEST(ConfirmDialogs, ClosingWithoutAnAnswerCancelsOrKeeps)
{
    {
        const zek::test::ModalVisitor closer([](QDialog&) {});
        EXPECT_EQ(askOverwrite("c", "t"), Answer::Cancel);
        EXPECT_EQ(askDeleteOriginal("c", "t"), Answer::No);
    }
    const zek::test::ModalVisitor yesToAll([](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QPushButton*>("cancel"), nullptr);
        control<QPushButton>(dialog, "yesToAll").click();
    });
    EXPECT_EQ(askDeleteOriginal("c", "t"), Answer::YesToAll);
}

/// Enter answers No to both questions: neither the user's own file nor a filed record is lost to a key press.
TEST_F(Ledra, EnterKeepsTheSourceFileAndTheFiledRecord)
{
    const auto pressEnter = [](QDialog& dialog) {
        EXPECT_TRUE(control<QPushButton>(dialog, "no").isDefault()) << qPrintable(dialog.objectName());
        EXPECT_FALSE(control<QPushButton>(dialog, "yes").isDefault()) << qPrintable(dialog.objectName());
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &enter);
    };
    const zek::test::ModalVisitor visitor(pressEnter);
    EXPECT_EQ(askDeleteOriginal("c", "t"), Answer::No);
    EXPECT_EQ(askOverwrite("c", "t"), Answer::No);

    // The same record under another name: Yes would file it and delete the filed one's file.
    const QString database = test::newDatabase();
    const QString filed = test::smallRecord().save(test::at("in/a.kqr"));
    ASSERT_EQ(call("AddRecord", {database, filed, 0, 0}).result, 1);
    const QString store = QFileInfo(database).path() + "/Records/KDRV/KDRV-L1-240115-01/";
    const QByteArray stored = contentsOf(store + "a.kqr");
    auto changed = test::smallRecord();
    changed.addEvent(1, "Late event");
    const QString again = changed.save(test::at("in/b.kqr"));
    const Reply reply = call("AddRecord", {database, again, 0, 0});
    EXPECT_EQ(reply.result, 0);
    EXPECT_EQ(reply.outputs, QVariantList{"Record already exists in database"});
    EXPECT_EQ(contentsOf(store + "a.kqr"), stored);
    EXPECT_FALSE(QFileInfo::exists(store + "b.kqr"));
    EXPECT_EQ(Sql(database).rows("SELECT RcdName FROM tblRecord"), (QList<QVariantList>{{"a.kqr"}}));
}

/// Stands in for another program's automation object and keeps its calls.
struct Recorder : automation::Object {
    Reply dispatch(const QVariant& method, const QVariantList& inputs) override
    {
        calls.append(method.toString() + "(" + QVariant(inputs).toStringList().join(",") + ")");
        return {0};
    }
    QStringList calls;
};

/// A factory whose objects pass their calls on to the recorder.
automation::ClassRegistration::Factory lend(Recorder& recorder)
{
    struct Borrowed : automation::Object {
        explicit Borrowed(Recorder& to) : target(to) {}
        Reply dispatch(const QVariant& method, const QVariantList& inputs) override
        {
            return target.invoke(method.toString(), inputs);
        }
        Recorder& target;
    };
    return [&recorder] { return std::unique_ptr<automation::Object>(std::make_unique<Borrowed>(recorder)); };
}

TEST_F(Ledra, HandsAtMostTenCopiesToTheViewer)
{
    QStringList copies;
    for (int index = 0; index < 12; ++index)
        copies.append(sandbox().write(QString("copies/r%1.kqr").arg(index), "x"));
    auto& object = dynamic_cast<cLedra&>(*ledra);
    RegistryKey::machine(viewerProductKey).setNumber(optionsValue, 0);
    EXPECT_TRUE(object.LaunchViewer(copies)) << "without bit 0 no viewer is asked for";

    Recorder viewer;
    const automation::ClassRegistration standIn("Sarvex.Document", lend(viewer));
    RegistryKey::machine(viewerProductKey).setNumber(optionsValue, LaunchViewer | NeverDelete);
    // As the script host runs without a display: a viewer would show them to nobody, and is not asked for.
    prompts::Backend* scripted = prompts::install(nullptr);
    EXPECT_TRUE(object.LaunchViewer(copies));
    prompts::install(scripted);
    EXPECT_EQ(viewer.calls, QStringList());

    EXPECT_TRUE(object.LaunchViewer(copies));
    ASSERT_EQ(viewer.calls.size(), 11);
    EXPECT_EQ(viewer.calls.first(), "2()");
    EXPECT_EQ(viewer.calls.last(), "4(" + copies[9] + ",r9)");
}

class RelaySettings : public Ledra {
protected:
    QString record(int settingsVersion, int group, orsel::Product product = orsel::Product::Kdrv)
    {
        auto builder = test::smallRecord();
        if (product != orsel::Product::Kdrv) {
            builder = zek::test::RecordBuilder(product, orsel::RecordType::Fault);
            builder.addEvent(0, "Trip");
        }
        builder.header.settingGroup = std::int16_t(group);
        builder.settings =
            QString("0000\n[ID]\nSETTINGS_VERS=%1\n[SETGRPNAMES]\nSG3=Storm\n").arg(settingsVersion).toLatin1();
        return builder.save(test::at(QString("in/r%1.kqr").arg(++m_count)));
    }

    static void expectSealed(const QString& path)
    {
        const QByteArray contents = contentsOf(path);
        ASSERT_GT(contents.size(), 5) << qPrintable(path);
        EXPECT_TRUE(QRegularExpression("^[0-9A-F]{4}\n").match(QString::fromLatin1(contents.left(5))).hasMatch());
        EXPECT_EQ(contents.left(4).toUInt(nullptr, 16), crc16(contents.mid(5)));
    }

    Recorder program;
    const automation::ClassRegistration standIn{"ZEK.Draftwell.KDRV", lend(program)};

private:
    int m_count = 0;
};

TEST_F(RelaySettings, TheSettingsProgramShowsTheActiveGroupFromVersionSix)
{
    EXPECT_EQ(call("DisplaySettings", {record(7, 3), "summary"}).result, 0);
    EXPECT_EQ(sandbox().prompts.texts(),
              QStringList{"To view Setting Summary, you will have to install ZEK K-DRV Draftwell Setting"});

    RegistryKey::machine("Software\\ZEK\\K-DRV Draftwell Settings").setText("Version", "2.0");
    EXPECT_EQ(call("DisplaySettings", {record(7, 3), "summary"}).result, 1);
    EXPECT_EQ(call("DisplaySettings", {record(7, 0), "notes.txt"}).result, 1);
    EXPECT_EQ(call("DisplaySettings", {record(5, 3), "BAY.KQS"}).result, 1);
    ASSERT_EQ(program.calls.size(), 3);
    const QString folder = privateTemporaryFolder();
    EXPECT_EQ(program.calls[0], "3(" + folder + "/summary.kqs,summary,3,0)");
    EXPECT_EQ(program.calls[1], "2(" + folder + "/notes.kqs,0)");
    EXPECT_EQ(program.calls[2], "2(" + folder + "/BAY.KQS,0)");
    expectSealed(folder + "/summary.kqs");
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
}

TEST_F(RelaySettings, AUnitNameBecomesASafeFileName)
{
    RegistryKey::machine("Software\\ZEK\\K-DRV Draftwell Settings").setText("Version", "2.0");
    auto builder = test::smallRecord();
    builder.ident.unitId = "../Bay\\4";
    builder.settings = "0000\n[ID]\nSETTINGS_VERS=1\n";
    EXPECT_EQ(call("DisplaySettings", {builder.save(test::at("in/u.kqr")), ""}).result, 1);
    ASSERT_EQ(program.calls.size(), 1);
    EXPECT_EQ(program.calls[0], "2(" + privateTemporaryFolder() + "/.._Bay_4 2024-03-04 10.15.20 .250.kqs,0)");
}

TEST_F(RelaySettings, SaveAsWritesASealedFileOrSaysThereIsNone)
{
    const QString target = sandbox().path("saved/line 12.kqs");
    QDir().mkpath(sandbox().path("saved"));
    sandbox().prompts.paths = {target};
    EXPECT_EQ(call("SaveSettingsAs", {record(7, 3), ""}).result, 1);
    expectSealed(target);
    ASSERT_EQ(sandbox().prompts.fileRequests.size(), 1);
    EXPECT_EQ(sandbox().prompts.fileRequests[0].defaultExtension, "kqs");
    EXPECT_EQ(RegistryKey(RegistryRoot::ClassesRoot, libraryProgId).text(lastSettingsFolderValue),
              sandbox().path("saved"));

    EXPECT_EQ(call("SaveSettingsAs", {record(7, 3), "x"}).result, 1) << "a cancelled dialog";
    // Without a screen nobody could cancel it.
    const auto unseen = zek::test::runProgram("automate", {libraryProgId, "SaveSettingsAs", record(7, 3), "y"});
    EXPECT_EQ(unseen.output, "0\n");
    EXPECT_THAT(unseen.errors.toStdString(),
                testing::HasSubstr("There is no screen to ask where to save the settings"));

    auto events = test::smallRecord();
    sandbox().prompts.paths = {sandbox().path("saved/none.kqs")};
    const QString eventRecord = events.save(test::at("in/events.kqr"));
    EXPECT_EQ(call("SaveSettingsAs", {eventRecord, ""}).result, 0);
    EXPECT_EQ(sandbox().prompts.messages.back().caption, "Setting Summary not Found ...");
    EXPECT_EQ(call("DisplaySettings", {eventRecord, ""}).result, 0);
}

TEST_F(RelaySettings, TheSettingsProgramIsStartedWithAnArgumentList)
{
    const QString installation = "Software\\ZEK\\K-DRV Draftwell Settings";
    RegistryKey::machine(installation).setText("Version", "2.0");
    EXPECT_EQ(call("DisplaySettings2", {record(7, 3), "", 0}).result, 0);
    EXPECT_EQ(sandbox().prompts.messages.back().caption, "Failure ...");
    EXPECT_EQ(sandbox().prompts.messages.back().text,
              "Unable to obtain the value of '(Default)' under the key 'HKEY_CLASSES_ROOT\\" + installation + "'");

    const QString log = sandbox().path("started.log");
    const QString script = sandbox().write("Draftwell/bin/kdrv-settings", ("#!/bin/sh\necho \"$@\" > " + log).toUtf8());
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    RegistryKey::machine(installation).setText("Path", sandbox().path("Draftwell"));
    sandbox().speedUpClock(100);
    EXPECT_EQ(call("DisplaySettings2", {record(7, 3), "bay", 0}).result, 1);
    // The program started runs at the machine's pace.
    sandbox().speedUpClock(1);
    EXPECT_TRUE(waitUntil([&] { return !contentsOf(log).isEmpty(); }, 10s));
    EXPECT_EQ(contentsOf(log), "-D\n");
    EXPECT_THAT(program.calls.join('|').toStdString(), testing::StartsWith("3("));

    auto recorder = zek::test::RecordBuilder(orsel::Product::Voran, orsel::RecordType::Fault);
    recorder.settings = "0000\n[ID]\n";
    EXPECT_EQ(call("DisplaySettings", {recorder.save(test::at("in/recorder.vrr")), ""}).result, 0);
    EXPECT_EQ(sandbox().prompts.messages.back().caption, "Feature not yet available ...");
}

TEST(Mail, EachAttachmentIsOneArgumentOfTheMailProgram)
{
    const QString log = sandbox().path("mail.log");
    const QString program = sandbox().write("mail.sh", ("#!/bin/sh\nfor a; do echo \"$a\"; done > " + log).toUtf8());
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const auto mail = automation::create(mailProgId);
    mail->invoke("Attach", {"/records/a;b.kqr"});
    mail->invoke("Attach", {"/records/c.kqr"});
    mail->invoke("DisplayName", {"A; B"});
    RegistryKey::user(sharedLibraryKey).setText(mailCommandValue, sandbox().path("no such program"));
    mail->invoke("Display");
    EXPECT_THAT(sandbox().prompts.texts().join('|').toStdString(), testing::StartsWith("cannot start the mail"));

    RegistryKey::user(sharedLibraryKey).setText(mailCommandValue, program);
    mail->invoke("Display");
    waitUntil([&] { return contentsOf(log).count('\n') == 4; }, 10s);
    EXPECT_EQ(contentsOf(log), "--attach\n/records/a;b.kqr\n--attach\n/records/c.kqr\n");
    EXPECT_TRUE(dynamic_cast<cMailAPI&>(*mail).arguments().isEmpty()) << "the next message starts empty";

    // Without a screen the user's mail program is started all the same; the desktop's would end at once, and the
    // script be told of success.
    QFile::remove(log);
    const QStringList displayUnseen = {mailProgId, "Attach", "/records/c.kqr", "--", "Display"};
    EXPECT_EQ(zek::test::runProgram("automate", displayUnseen).exitCode, 0);
    waitUntil([&] { return contentsOf(log).count('\n') == 2; }, 10s);
    EXPECT_EQ(contentsOf(log), "--attach\n/records/c.kqr\n");
    RegistryKey::user(sharedLibraryKey).removeValue(mailCommandValue);
    const auto unseen = zek::test::runProgram("automate", displayUnseen);
    EXPECT_EQ(unseen.exitCode, 1);
    EXPECT_EQ(unseen.errors, "zek-automate: There is no screen to show the mail on; it was not made.\n");
}

TEST(Registration, BothObjectsAreRegisteredAndRemoved)
{
    // The script host loads the library, which writes its version.
    EXPECT_EQ(zek::test::runProgram("automate", {libraryProgId, "TestLong", "41"}).output, "42\n");
    EXPECT_EQ(RegistryKey::machine(sharedLibraryKey).text("Version"), libraryVersion);
    ASSERT_FALSE(libraryPath().isEmpty());
    EXPECT_TRUE(registerServer(libraryPath()));
    for (const QString& progId : {libraryProgId, mailProgId})
        EXPECT_EQ(RegistryKey(RegistryRoot::ClassesRoot, progId + "\\InprocServer").text({}), libraryPath());
    EXPECT_TRUE(unregisterServer());
    EXPECT_FALSE(RegistryKey(RegistryRoot::ClassesRoot, mailProgId).exists());
}

} // namespace
} // namespace zek::ledra
