#include "ledra_fixture.h"

#include "support/sandbox.h"

#include <QFileInfo>

#include <gmock/gmock.h>

namespace zek::ledra {
namespace {

using test::Sql;
using zek::test::sandbox;

TEST(Engine, ADatabaseWithoutVersionsOpensAndSaysSo)
{
    const QString database = test::newDatabase("old.mdb", SchemaVersion::V1_0);
    Sql(database).run("DELETE FROM tblSavedQueries");
    cDBBase2 engine;
    ASSERT_EQ(engine.OpenDatabase(database), Success);
    EXPECT_EQ(engine.latestVersion(), "");
    EXPECT_EQ(engine.GetLastError(), "unable to obtain the database version of '" + database + "'");
    EXPECT_EQ(Sql(database).value("SELECT count(*) FROM tblSavedQueries WHERE Name = 'qryRecordExists'"), 1);
}

TEST(Engine, AFailedOpenForgetsThePath)
{
    const QString database = test::newDatabase();
    const QString other = sandbox().write("other.mdb", "not a database at all, but long enough to be read");
    cDBBase2 engine;
    ASSERT_EQ(engine.OpenDatabase(database), Success);
    EXPECT_EQ(engine.OpenDatabase(other), Failure);
    EXPECT_EQ(engine.GetLastError(), "The file '" + other + "' is not a record database");
    EXPECT_FALSE(engine.isOpen());
    EXPECT_EQ(engine.OpenDatabase(other), Failure) << "the second try must not find the first database open";
}

TEST(Engine, TheViewerUpgradeAddsTheVersionTableOnlyForOldVersions)
{
    struct Case {
        const char* version;
        bool created;
    } cases[] = {{"v1.0 from the old setup", true}, {" v1.0", false}, {"V0.6", true}, {"v1.1", false}};
    for (const Case& entry : cases) {
        const QString database = test::newDatabase(QString("view%1.mdb").arg(entry.version), SchemaVersion::V1_0);
        cDBBase2 engine;
        QString error = "kept";
        EXPECT_EQ(engine.InitViewDatabase(database, entry.version, error), Success);
        EXPECT_EQ(error, "kept");
        EXPECT_FALSE(engine.isOpen());
        Sql sql(database);
        const bool created = sql.value("SELECT count(*) FROM sqlite_master WHERE name = 'tblDatabaseVersion'") == 1;
        ASSERT_EQ(created, entry.created) << entry.version;
        if (created) {
            EXPECT_EQ(sql.rows("SELECT Version, Latest FROM tblDatabaseVersion"),
                      (QList<QVariantList>{{"v1.0", 0}, {"v1.1", 1}}));
        }
    }
}

TEST(Engine, TheServerUpgradeToVersionOneTwoKeepsEveryName)
{
    const QString database = test::newDatabase("server.mdb", SchemaVersion::V1_0);
    {
        Sql sql(database);
        for (int row = 1; row <= 3; ++row)
            sql.run("INSERT INTO tblRecord (RcdName, Name, unit_id) VALUES (?, ?, 1)",
                    {QString("r%1.kqr").arg(row), QString("O'Neil %1").arg(row)});
    }
    cDBBase2 engine;
    QString error;
    ASSERT_EQ(engine.InitServerDatabase(database, "v1.0", error), Success) << qPrintable(error);
    Sql sql(database);
    EXPECT_EQ(sql.rows("SELECT Version FROM tblDatabaseVersion WHERE Latest = TRUE"), (QList<QVariantList>{{"v1.2"}}));
    EXPECT_EQ(sql.rows("SELECT RcdName, Name FROM tblRecord ORDER BY rcd_id"),
              (QList<QVariantList>{{"r1.kqr", "O'Neil 1"}, {"r2.kqr", "O'Neil 2"}, {"r3.kqr", "O'Neil 3"}}));
    QStringList columns;
    for (const auto& row : sql.rows("SELECT name FROM pragma_table_info('tblRecord')"))
        columns.append(row.first().toString());
    EXPECT_TRUE(columns.contains("ActiveSetting") && columns.contains("SettingGroupName"));
    EXPECT_FALSE(columns.contains("RcdNameNew") || columns.contains("NameNew"));

    // Once more changes nothing.
    ASSERT_EQ(engine.InitServerDatabase(database, "v1.0", error), Success);
    EXPECT_EQ(sql.value("SELECT count(*) FROM tblDatabaseVersion"), 3);
}

TEST(Engine, AFailedUpgradeChangesNothingAndSaysWhy)
{
    const QString database = test::newDatabase("half.mdb", SchemaVersion::V1_1);
    Sql(database).run("ALTER TABLE tblRecord ADD COLUMN ActiveSetting INTEGER");
    cDBBase2 engine;
    QString error;
    EXPECT_EQ(engine.InitServerDatabase(database, "v1.1", error), Failure);
    EXPECT_EQ(error, "(0) the field ActiveSetting is in tblRecord already");
    Sql sql(database);
    EXPECT_EQ(sql.value("SELECT Version FROM tblDatabaseVersion WHERE Latest = TRUE"), "v1.1");
    EXPECT_EQ(sql.value("SELECT count(*) FROM pragma_table_info('tblRecord') WHERE name = 'SettingGroupName'"), 0);

    const QString empty = sandbox().write("none.mdb", "");
    EXPECT_EQ(engine.InitServerDatabase(empty, "v1.0", error), Failure);
    EXPECT_EQ(error, "The database '" + empty + "' does not exist");
}

class BetweenDatabases : public testing::Test {
protected:
    qint64 fileInto(const QString& database, const zek::test::RecordBuilder& record, const QString& name)
    {
        cDBBase2 engine;
        EXPECT_EQ(engine.AddRecord(database, record.save(test::at("in/" + name)), nullptr, KeepSource), Success)
            << qPrintable(engine.GetLastError());
        return Sql(database).value("SELECT max(rcd_id) FROM tblRecord").toLongLong();
    }

    QString source = test::newDatabase("source/QR.mdb");
    QString destination = test::newDatabase("destination/QR.mdb");
    test::ScriptedQuestions questions;
};

TEST_F(BetweenDatabases, ATransferCarriesFileRowsEventsAndTheUsersData)
{
    const qint64 id = fileInto(source, test::smallRecord(), "a.kqr");
    Sql(source).run("UPDATE tblRecord SET Name = 'Line 12 trip', Comments = 'Bird''s nest', class_id = 3");

    cDBBase2 engine(&questions);
    QString name;
    QString stored;
    ASSERT_EQ(engine.TransferRecord(source, destination, id, name, stored), Success)
        << qPrintable(engine.GetLastError());
    EXPECT_EQ(name, "Line 12 trip");
    EXPECT_EQ(stored, sandbox().path("destination/Records/KDRV/KDRV-L1-240115-01/a.kqr"));
    EXPECT_TRUE(QFileInfo::exists(sandbox().path("source/Records/KDRV/KDRV-L1-240115-01/a.kqr")));
    Sql into(destination);
    EXPECT_EQ(into.rows("SELECT Name, Comments, class_id, RcdName FROM tblRecord"),
              (QList<QVariantList>{{"Line 12 trip", "Bird's nest", 3, "a.kqr"}}));
    EXPECT_EQ(into.value("SELECT count(*) FROM tblEvents"), 3);
    EXPECT_EQ(Sql(source).value("SELECT Name FROM tblRecord"), "Line 12 trip");

    // Again: the destination has it, and only the user's data can change.
    Sql(source).run("UPDATE tblRecord SET Comments = 'cleared'");
    questions.answers = {Answer::Yes};
    EXPECT_EQ(engine.TransferRecord(source, destination, id, name, stored), Success);
    EXPECT_EQ(into.value("SELECT Comments FROM tblRecord"), "cleared");
    EXPECT_EQ(into.value("SELECT count(*) FROM tblEvents"), 3);
    EXPECT_EQ(questions.asked.size(), 1);
    EXPECT_THAT(questions.asked.first().toStdString(), testing::StartsWith("Transferring Records...: The record "
                                                                           "'Line 12 trip' already exists"));
}

TEST_F(BetweenDatabases, ATransferThatCannotFindItsPartsSaysWhichOne)
{
    const qint64 id = fileInto(source, test::smallRecord(), "a.kqr");
    cDBBase2 engine(&questions);
    QString name;
    QString stored;
    EXPECT_EQ(engine.TransferRecord(source, destination, id + 1, name, stored), Failure);
    EXPECT_EQ(engine.GetLastError(), QString("The record %1 is not in the database '%2'").arg(id + 1).arg(source));

    const QString file = sandbox().path("source/Records/KDRV/KDRV-L1-240115-01/a.kqr");
    QFile::remove(file);
    EXPECT_EQ(engine.TransferRecord(source, destination, id, name, stored), Failure);
    EXPECT_EQ(engine.GetLastError(), "The file '" + file + "' does not exist");
    EXPECT_EQ(Sql(destination).value("SELECT count(*) FROM tblRecord"), 0);
}

TEST_F(BetweenDatabases, ARecordSpelledInAnotherCaseIsStoredWhereItsRowsSayAndTransfers)
{
    fileInto(source, test::smallRecord(), "a.kqr");
    // The same relay, its product name and serial number in other letters: the rows take it as theirs.
    auto other = test::smallRecord(zek::test::SampleRecordSecond + 60);
    other.ident.productName = "kdrv";
    other.ident.serialNumber = "kdrv-l1-240115-01";
    const qint64 id = fileInto(source, other, "b.kqr");
    Sql from(source);
    EXPECT_EQ(from.value("SELECT count(*) FROM tblIED"), 1);
    EXPECT_TRUE(QFileInfo::exists(sandbox().path("source/Records/KDRV/KDRV-L1-240115-01/b.kqr")));

    cDBBase2 engine(&questions);
    QString name;
    QString stored;
    ASSERT_EQ(engine.TransferRecord(source, destination, id, name, stored), Success)
        << qPrintable(engine.GetLastError());
    // The destination has no row of that relay yet: there the record's own spelling names the folders.
    EXPECT_EQ(stored, sandbox().path("destination/Records/kdrv/kdrv-l1-240115-01/b.kqr"));
    EXPECT_EQ(Sql(destination).rows("SELECT Make, SerialNum FROM tblIED, tblIEDType"),
              (QList<QVariantList>{{"kdrv", "kdrv-l1-240115-01"}}));

    // Replacing it finds the stored file that its rows name, and leaves no second copy.
    questions.answers = {Answer::Yes};
    cDBBase2 refiling(&questions);
    ASSERT_EQ(refiling.AddRecord(source, other.save(test::at("again/b.kqr")), &stored, KeepSource), Success)
        << qPrintable(refiling.GetLastError());
    EXPECT_EQ(stored, sandbox().path("source/Records/KDRV/KDRV-L1-240115-01/b.kqr"));
    EXPECT_FALSE(QFileInfo::exists(sandbox().path("source/Records/kdrv")));
}

TEST_F(BetweenDatabases, CommentsFollowTheirRecordsInAnyLetterCase)
{
    fileInto(source, test::smallRecord(), "a.kqr");
    fileInto(destination, test::smallRecord(), "a.kqr");
    fileInto(destination, test::smallRecord(zek::test::SampleRecordSecond + 1), "b.kqr");
    Sql(destination).run("UPDATE tblRecord SET Comments = 'breaker slow'");
    Sql(source).run("UPDATE tblRecord SET Comments = 'Breaker slow'");

    QString error;
    ASSERT_EQ(cDBBase2::CopyComments(source, destination, error), Success) << qPrintable(error);
    EXPECT_EQ(Sql(destination).rows("SELECT Comments FROM tblRecord ORDER BY rcd_id"),
              (QList<QVariantList>{{"Breaker slow"}, {"breaker slow"}}));

    EXPECT_EQ(cDBBase2::CopyComments(source, sandbox().path("none.mdb"), error), Failure);
    EXPECT_EQ(error, "The database '" + sandbox().path("none.mdb") + "' does not exist");
}

TEST_F(BetweenDatabases, TheListOfDatabasesGrowsByARow)
{
    QString error;
    ASSERT_EQ(cDBBase2::FillTableDatabases("Working set", destination, error), Success);
    EXPECT_EQ(Sql(destination).rows("SELECT Name, DefaultDb FROM tblDatabases"),
              (QList<QVariantList>{{"Working set", 0}}));
    EXPECT_EQ(cDBBase2::FillTableDatabases("x", sandbox().path("none.mdb"), error), Failure);
    EXPECT_EQ(error, "The file " + sandbox().path("none.mdb") + " does not exist");
}

} // namespace
} // namespace zek::ledra
