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
#include "support/modal_visitor.h"
#include "support/sandbox.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gmock/gmock.h>

namespace zek::ledra {
namespace {

using automation::Reply;
using test::Sql;
using zek::test::contentsOf;
using zek::test::control;
using zek::test::sandbox;

constexpr std::uint32_t machine = 0x80000002;

/// Waits for each progress dialog's run to end, then takes what it shows and closes it.
class RunWatcher {
public:
    struct Run {
        QStringList lines;
        QString count;
        QString completion;
        QString button;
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

} // namespace
} // namespace zek::ledra
