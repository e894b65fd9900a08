// Records filed into a new record database by a script, as another program would do it, under the real dialogs.
#include "e2e/console_steps.h"
#include "platform/core/registry/registry.h"
#include "support/desktop/desktop.h"
#include "support/records/record_builder.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace zek::test {
namespace {

const QString ledra = "ZEK.Ledra.cLedra";

/// A line relay's record of three events, at that many seconds after the sample time.
QString relayRecord(const QString& name, int second)
{
    RecordBuilder record(orsel::Product::Kdrv, orsel::RecordType::Fault);
    record.time = {.seconds = SampleRecordSecond + std::uint32_t(second), .microseconds = 125'000};
    record.ident.stationName = "St. Mary's";
    record.addAnalog(orsel::ChannelType::FaultAnalog, "Va", {0, 50, 0, -50});
    record.addEvent(0, "Zone 1 trip", "21P");
    record.addEvent(0.04, "Breaker open", "52");
    record.addEvent(1, "Reclose", "79");
    QDir().mkpath(sandbox().path("downloads"));
    return record.save(sandbox().path("downloads/" + name));
}

TEST(RecordDatabaseRoad, AScriptFilesRecordsUnderTheProgressDialog)
{
    Desktop desktop;
    const QString database = sandbox().path("Archive/QR.mdb");
    QDir().mkpath(sandbox().path("Archive"));
    ASSERT_EQ(runProgram("make_record_database", {database}).exitCode, 0);
    const QString first = relayRecord("trip 1.kqr", 0);
    const QString second = relayRecord("trip 2.kqr", 60);
    const QString damaged = sandbox().write("downloads/damaged.kqr", contentsOf(first).left(300));
    RegistryKey::machine("Software\\ZEK\\Quorra View").setNumber("Add Record Options", 2);

    QProcess& script =
        desktop.start("automate", {ledra, "SetDatabase", database, "--", "SetRecordFile", first, "--", "SetRecordFile",
                                   damaged, "--", "SetRecordFile", second, "--", "ManualAddRecord6"});
    // Asked before the first source goes, the user lets them all go.
    desktop.click({.name = "yesToAll", .window = "Confirm Deleting Original records..."});
    desktop.waitFor({.name = "completion", .text = "Add Record completed"});
    EXPECT_EQ(desktop.texts({.name = "count"}), QStringList{"2 of 3"});
    EXPECT_EQ(desktop.texts({.type = "item", .inside = "records"}),
              QStringList({first, "Fail: " + damaged + "; " + damaged + " has an invalid CRC", second}));
    desktop.click({.text = "Close", .window = "Add Record ..."});
    EXPECT_EQ(desktop.waitForExit(script), 3) << "the damaged record was not filed";

    EXPECT_FALSE(QFileInfo::exists(first) || QFileInfo::exists(second));
    EXPECT_TRUE(QFileInfo::exists(damaged));
    const QString store = sandbox().path("Archive/Records/KDRV/KDRV-L1-240115-01") + "/";
    EXPECT_TRUE(QFileInfo::exists(store + "trip 1.kqr") && QFileInfo::exists(store + "trip 2.kqr"));
    EXPECT_EQ(rowsOf(database, "SELECT StnName FROM tblStation"), QStringList{"St. Mary's"});
    EXPECT_EQ(rowsOf(database, "SELECT RcdName, class_id, NumEvnt, TrigTxt FROM tblRecord ORDER BY rcd_id"),
              QStringList({"trip 1.kqr|1|3|2024-03-04 10:15:20 .125", "trip 2.kqr|1|3|2024-03-04 10:16:20 .125"}));
    EXPECT_EQ(rowsOf(database, "SELECT count(*) FROM tblEvents"), QStringList{"6"});

    // Filing a stored copy again asks whether to replace it; the user declines.
    QProcess& again = desktop.start("automate", {ledra, "AddRecord", database, store + "trip 1.kqr", "0", "0"});
    desktop.click({.name = "no", .window = "Adding Records..."});
    EXPECT_EQ(desktop.waitForExit(again), 0);
    EXPECT_EQ(rowsOf(database, "SELECT count(*) FROM tblRecord"), QStringList{"2"});
}

} // namespace
} // namespace zek::test
