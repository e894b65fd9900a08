// The tables, saved queries and versions of a record database, as SQL text.
#pragma once

#include <QString>

#include <span>

class QSqlDatabase;

namespace zek::ledra {

/// The versions that a database's schema can have; `Latest` is what a new database gets.
enum class SchemaVersion { V1_0, V1_1, V1_2, Latest = V1_2 };

/// A saved query: its name and its SQL, whose parameters are bound by name (":SerialNumParam").
struct SavedQuery {
    const char* name;
    const char* sql;
};

/// The table that holds the saved queries of a database.
inline constexpr const char* savedQueryTable = "tblSavedQueries";

SavedQuery recordExistsQuery();
SavedQuery selectDataQuery();
SavedQuery parametersQuery();

/// Creates the tables, indexes and rows of that version in an empty database; false on the first error, with the
/// SQLite error in `error`.
bool createSchema(QSqlDatabase& database, SchemaVersion version, QString& error);
/// Makes a new database file, which must not exist, with the schema of that version. Empty, or the reason.
QString createDatabaseFile(const QString& path, SchemaVersion version = SchemaVersion::Latest);

/// The first bytes of every database file that this library can open.
inline constexpr const char* databaseFileMagic = "SQLite format 3";

} // namespace zek::ledra
