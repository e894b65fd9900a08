#include "ledra_fixture.h"

#include "record_database/utilities.h"
#include "support/sandbox.h"

#include <QDirIterator>
#include <QSqlError>
#include <QSqlRecord>
#include <QUuid>

namespace zek::ledra::test {

namespace {

/// Notes the question and takes the next scripted answer, or `whenOut` once the script has run out.
Answer nextAnswer(ScriptedQuestions& questions, const QString& caption, const QString& text, Answer whenOut)
{
    questions.asked.append(caption + ": " + text);
    if (questions.answers.empty())
        return whenOut;
    const Answer answer = questions.answers.front();
    questions.answers.pop_front();
    return answer;
}

} // namespace

Answer ScriptedQuestions::askOverwrite(const QString& caption, const QString& text)
{
    return nextAnswer(*this, caption, text, Answer::Cancel);
}

Answer ScriptedQuestions::askDeleteOriginal(const QString& caption, const QString& text)
{
    return nextAnswer(*this, caption, text, Answer::No);
}

zek::test::RecordBuilder smallRecord(std::uint32_t second)
{
    zek::test::RecordBuilder record(orsel::Product::Kdrv, orsel::RecordType::Fault);
    record.time = {.seconds = second, .microseconds = 250'000};
    record.addAnalog(orsel::ChannelType::FaultAnalog, "Va", {0, 100, 0, -100, 0, 100, 0, -100});
    record.addEvent(0, "Zone 1 trip", "21P");
    record.addEvent(0.02, "Breaker open", "52");
    record.addEvent(0.5, "Reclose", "79");
    return record;
}

QString at(const QString& name)
{
    const QString path = zek::test::sandbox().path(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

QString newDatabase(const QString& name, SchemaVersion version)
{
    const QString path = zek::test::sandbox().path(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString error = createDatabaseFile(path, version);
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
    return path;
}

Sql::Sql(const QString& path) : m_name("test-" + QUuid::createUuid().toString(QUuid::Id128))
{
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", m_name);
    database.setDatabaseName(path);
    database.open();
}

Sql::~Sql()
{
    QSqlDatabase::database(m_name).close();
    QSqlDatabase::removeDatabase(m_name);
}

QList<QVariantList> Sql::rows(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(QSqlDatabase::database(m_name));
    query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw std::runtime_error((sql + ": " + query.lastError().text()).toStdString());
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        for (int column = 0; column < query.record().count(); ++column)
            row.append(query.value(column));
        rows.append(row);
    }
    return rows;
}

QVariant Sql::value(const QString& sql, const QVariantList& values)
{
    const auto found = rows(sql, values);
    return found.isEmpty() ? QVariant() : found.first().value(0);
}

bool Sql::run(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(QSqlDatabase::database(m_name));
    query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
}

QMap<QString, QByteArray> treeOf(const QString& folder)
{
    QMap<QString, QByteArray> tree;
    QDirIterator files(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        tree.insert(path, QFileInfo(path).isDir() ? QByteArray("<folder>") : zek::test::contentsOf(path));
    }
    return tree;
}

QStringList storedFiles(const QString& database)
{
    QStringList files;
    for (const QVariantList& row : Sql(database).rows("SELECT Make, SerialNum, RcdName FROM tblRecord, tblIED, "
                                                      "tblIEDType WHERE tblRecord.unit_id = tblIED.unit_id AND "
                                                      "tblIED.unittype_id = tblIEDType.unittype_id ORDER BY rcd_id"))
        files.append(cDBBase2::storeFolder(database, row[0].toString(), row[1].toString()) + '/' +
                     storeComponent(row[2].toString()));
    return files;
}

QStringList missingStoredFiles(const QString& database)
{
    QStringList missing = storedFiles(database);
    missing.removeIf([](const QString& path) { return QFileInfo(path).isFile(); });
    return missing;
}

} // namespace zek::ledra::test
