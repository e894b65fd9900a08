// Record databases, records and answers for the tests of the record database.
#pragma once

#include "record_database/engine/db_engine.h"
#include "record_database/engine/schema.h"
#include "support/records/record_builder.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <deque>

namespace zek::ledra::test {

/// Answers from a script, and what was asked; an unscripted question is answered Cancel or No.
struct ScriptedQuestions : Questions {
    Answer askOverwrite(const QString& caption, const QString& text) override;
    Answer askDeleteOriginal(const QString& caption, const QString& text) override;

    std::deque<Answer> answers;
    QStringList asked; ///< "caption: text"
};

/// A line relay's small fault record with three events, the first at its trigger.
zek::test::RecordBuilder smallRecord(std::uint32_t second = zek::test::SampleRecordSecond);
/// A path in the scratch folder, whose folder is made.
QString at(const QString& name);
/// An empty database of that version in the scratch folder.
QString newDatabase(const QString& name = "QR.mdb", SchemaVersion version = SchemaVersion::Latest);

/// Runs SQL of its own against a database file and gives the rows, each a list of its columns.
class Sql {
public:
    explicit Sql(const QString& path);
    Sql(const Sql&) = delete;
    ~Sql();

    QList<QVariantList> rows(const QString& sql, const QVariantList& values = {});
    /// The first column of the first row.
    QVariant value(const QString& sql, const QVariantList& values = {});
    bool run(const QString& sql, const QVariantList& values = {});

private:
    QString m_name;
};

/// Everything in a folder tree with its contents, to compare before and after.
QMap<QString, QByteArray> treeOf(const QString& folder);

/// The store paths that the database's records name, as its rows rebuild them.
QStringList storedFiles(const QString& database);
/// Those of them that are not there.
QStringList missingStoredFiles(const QString& database);

} // namespace zek::ledra::test
