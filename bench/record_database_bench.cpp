#include "targets.h"

#include "platform/core/files.h"
#include "record_database/engine/db_engine.h"
#include "record_database/engine/schema.h"
#include "support/records/record_builder.h"
#include "support/sandbox.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace zek::ledra {
namespace {

constexpr int recordsHeld = 10'000;
constexpr int devicesHeld = 10;
constexpr std::uint32_t firstSecond = 1'700'000'000;

/// A database of the latest version that holds that many records of a few relays, three events each.
QString heldDatabase()
{
    const QString path = test::sandbox().path("held.mdb");
    if (QFileInfo::exists(path))
        return path;
    createDatabaseFile(path);
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "bench");
        database.setDatabaseName(path);
        database.open();
        database.transaction();
        QSqlQuery query(database);
        query.exec("INSERT INTO tblIEDType (Make, TypeName) VALUES ('KDRV', 'K-DRV')");
        query.exec("INSERT INTO tblStation (StnName, StnNum, StnLocation) VALUES ('Alder Creek', '14', 'yard')");
        for (int device = 1; device <= devicesHeld; ++device)
            query.exec(QString("INSERT INTO tblIED (UnitName, unittype_id, SerialNum, stn_id) VALUES "
                               "('Relay %1', 1, 'KDRV-OLD-%1', 1)")
                           .arg(device));
        query.exec("INSERT INTO tblRcdType (rcdtype_id, TypeName) VALUES (1, 'fault')");
        QSqlQuery record(database);
        record.prepare("INSERT INTO tblRecord (RcdName, unit_id, Name, rcdtype_id, NumEvnt, EvntList, TrigT, MiliTrig) "
                       "VALUES (?, ?, ?, 1, 3, '3 events', ?, 0)");
        QSqlQuery event(database);
        event.prepare("INSERT INTO tblEvents (unit_id, rcdtype_id, TrigT, MiliTrig, Secs) VALUES (?, 1, ?, 0, ?)");
        for (int index = 0; index < recordsHeld; ++index) {
            const QString name = QString("old %1.kqr").arg(index);
            const QString time =
                QDateTime::fromSecsSinceEpoch(firstSecond - index * 60).toString("yyyy-MM-dd HH:mm:ss");
            const int device = 1 + index % devicesHeld;
            for (const QVariant& value : {QVariant(name), QVariant(device), QVariant(name), QVariant(time)})
                record.addBindValue(value);
            record.exec();
            for (int n = 0; n < 3; ++n) {
                for (const QVariant& value : {QVariant(device), QVariant(time), QVariant(time)})
                    event.addBindValue(value);
                event.exec();
            }
        }
        database.commit();
    }
    QSqlDatabase::removeDatabase("bench");
    return path;
}

/// Small records of one line relay, a minute apart.
QStringList newRecords(int count)
{
    const QString folder = test::sandbox().path(QString("new%1").arg(count));
    QStringList paths;
    QDir().mkpath(folder);
    for (int index = 0; index < count; ++index) {
        test::RecordBuilder record(orsel::Product::Kdrv, orsel::RecordType::Fault);
        record.time = {.seconds = firstSecond + 3600 + std::uint32_t(index) * 60, .microseconds = 500'000};
        record.addAnalog(orsel::ChannelType::FaultAnalog, "Va", {0, 50, 0, -50, 0, 50, 0, -50});
        record.addEvent(0, "Zone 1 trip", "21P");
        record.addEvent(0.04, "Breaker open", "52");
        record.addEvent(1, "Reclose", "79");
        paths.append(record.save(joinPath(folder, QString("fault %1.kqr").arg(index))));
    }
    return paths;
}

void fileRecords(benchmark::State& state, int count)
{
    const QString held = heldDatabase();
    const QStringList records = newRecords(count);
    const QString folder = test::sandbox().path(QString("run%1").arg(count));
    const QString database = joinPath(folder, "QR.mdb");
    for (auto _ : state) {
        state.PauseTiming();
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        QFile::copy(held, database);
        state.ResumeTiming();

        cDBBase2 engine;
        for (const QString& record : records) {
            if (engine.AddRecord(database, record, nullptr, KeepSource) != Success)
                state.SkipWithError(qPrintable(engine.GetLastError()));
        }
    }
}

BENCHMARK_CAPTURE(fileRecords, small, 100)->Name("ledra_add/100")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(fileRecords, large, 1000)->Name("ledra_add/1000")->Unit(benchmark::kMillisecond)->UseRealTime();
ZEK_BENCH_TARGET("ledra_add/1000", "ledra_add/100", 12);

} // namespace
} // namespace zek::ledra
