#include "fuzz/driver.h"
#include "platform/core/files.h"
#include "record_database/engine/db_engine.h"
#include "record_database/engine/schema.h"
#include "support/records/record_builder.h"
#include "support/sandbox.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace zek::test {
namespace {

/// Says yes to every question, so that each damaged row is read as far as it goes.
struct Agreeable : ledra::Questions {
    ledra::Answer askOverwrite(const QString&, const QString&) override { return ledra::Answer::Yes; }
    ledra::Answer askDeleteOriginal(const QString&, const QString&) override { return ledra::Answer::Yes; }
};

QString relayRecord(std::uint32_t second, const QString& name)
{
    RecordBuilder record(orsel::Product::Kdrv, orsel::RecordType::Fault);
    record.time = {.seconds = second, .microseconds = 1000};
    record.addAnalog(orsel::ChannelType::FaultAnalog, "Va", {0, 9, 0, -9});
    record.addEvent(0, "Trip", "21P");
    QDir().mkpath(sandbox().path("in"));
    return record.save(sandbox().path("in/" + name));
}

/// Sets columns of rows to what no filing writes: other types, nothing, names that leave the store, ids of nothing.
void damageRows(const QString& path, Mutator& mutator)
{
    static const char* const targets[][2] = {
        {"tblRecord", "RcdName"},
        {"tblRecord", "Name"},
        {"tblRecord", "unit_id"},
        {"tblRecord", "rcdtype_id"},
        {"tblRecord", "class_id"},
        {"tblRecord", "TrigT"},
        {"tblRecord", "MiliTrig"},
        {"tblRecord", "Comments"},
        {"tblIED", "SerialNum"},
        {"tblIED", "unittype_id"},
        {"tblIED", "UnitName"},
        {"tblIED", "stn_id"},
        {"tblIEDType", "Make"},
        {"tblStation", "StnName"},
        {"tblRcdType", "TypeName"},
        {"tblSavedQueries", "Name"},
        {"tblDatabaseVersion", "Version"},
        {"tblDatabaseVersion", "Latest"},
        {"tblSavedQueries", "SQL"},
    };
    const QVariant values[] = {QVariant(),       QVariant(-1),        QVariant(2147483647),
                               QVariant(""),     QVariant(".."),      QVariant("../../outside"),
                               QVariant("a\nb"), QVariant(1.5),       QVariant(QByteArray("\0\xff", 2)),
                               QVariant("v1.1"), QVariant("SELECT 1")};
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "damage");
        database.setDatabaseName(path);
        database.open();
        QSqlQuery query(database);
        for (int change = int(1 + mutator.below(6)); change > 0; --change) {
            const auto& target = mutator.pick(targets);
            query.prepare(QString("UPDATE %1 SET %2 = ? WHERE rowid IN (SELECT rowid FROM %1 ORDER BY random() "
                                  "LIMIT 1)")
                              .arg(target[0], target[1]));
            query.addBindValue(mutator.pick(values));
            query.exec();
        }
        if (mutator.oneIn(8))
            query.exec(QString("DROP TABLE %1").arg(mutator.pick(targets)[0]));
    }
    QSqlDatabase::removeDatabase("damage");
}

TEST(Damaged, RecordDatabase)
{
    const QString sound = sandbox().path("sound/QR.mdb");
    QDir().mkpath(sandbox().path("sound"));
    ASSERT_TRUE(ledra::createDatabaseFile(sound).isEmpty());
    {
        ledra::cDBBase2 engine;
        for (std::uint32_t index = 0; index < 3; ++index)
            ASSERT_EQ(engine.AddRecord(sound, relayRecord(SampleRecordSecond + index, QString("r%1.kqr").arg(index)),
                                       nullptr, ledra::KeepSource),
                      ledra::Success);
    }
    const QString again = relayRecord(SampleRecordSecond, "again.kqr");
    const QString later = relayRecord(SampleRecordSecond + 60, "later.kqr");
    const QString work = sandbox().path("work");
    fuzz([&](Mutator& mutator) {
        QDir(work).removeRecursively();
        QDir().mkpath(work + "/other");
        const QString database = work + "/QR.mdb";
        const QString other = work + "/other/QR.mdb";
        QFile::copy(sound, database);
        QFile::copy(sound, other);
        damageRows(database, mutator);
        if (mutator.oneIn(10) && !replaceFile(database, mutator.damageBinary(contentsOf(database))))
            return;

        Agreeable yes;
        ledra::cDBBase2 engine(&yes);
        // One that the database holds already, and one that it does not.
        engine.AddRecord(database, again, nullptr, ledra::KeepSource);
        engine.AddRecord(database, later, nullptr, ledra::KeepSource);
        QString name;
        QString stored;
        for (qint64 id = 0; id <= 4; ++id)
            engine.TransferRecord(database, other, id, name, stored);
        QString error;
        ledra::cDBBase2::CopyComments(database, other, error);
        engine.InitServerDatabase(database, "v1.0", error);
        EXPECT_TRUE(QFileInfo::exists(again) && QFileInfo::exists(later));
        // Whatever the rows say, files go into the stores and nowhere else.
        const QStringList beside = {"QR.mdb", "QR.mdb-journal", "Records", "other"};
        for (const QString& folder : {work, work + "/other"}) {
            for (const QString& entry : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                EXPECT_TRUE(beside.contains(entry)) << qPrintable(folder + "/" + entry);
        }
        EXPECT_EQ(QDir(sandbox().path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList({"in", "sound", "work"}));
    });
}

} // namespace
} // namespace zek::test
