// The record store that every database of one folder shares: whether a file of it is still named by a row.
#pragma once

#include "record_database/engine/connection.h"

#include <QDir>
#include <QString>

#include <functional>
#include <optional>

namespace zek::ledra {

/// True while a row of any record database in the folder of `own` names the store file `file`, not counting the row
/// `exceptRecord` of `own` itself. A database of that folder that cannot be read, or that this program cannot open (an
/// Access database), may name it too, and so also keeps it. `wait` is how long a look waits for another program's
/// lock. Such a file is not deleted; a file that only `own` named, and that it names no longer, may be.
bool isStillNamed(Connection& own, const QString& file, std::optional<qint64> exceptRecord, const LockWait& wait);

/// Whether a row names a file: Unsure when a database that might cannot be read.
enum class Naming { Unnamed, Named, Unsure };

/// As `isStillNamed` for every row of every database of the folder, told apart; when Unsure, `unread` gets the
/// first database that could not be read.
Naming namingOf(Connection& own, const QString& file, const LockWait& wait, QString* unread = nullptr);

/// As `anyDatabaseBesides`, told apart, with `unread` as for `namingOf`.
Naming namingBesides(const QDir& folder, const QString& own, const std::function<bool(Connection&)>& holds,
                     const LockWait& wait, QString* unread = nullptr);

/// True when `holds` says so of a record database of `folder` other than `own` (none: every one), or when one of them
/// cannot be read, or this program cannot open it, and so might. `holds` may throw SqlFailure, which counts as true.
bool anyDatabaseBesides(const QDir& folder, const QString& own, const std::function<bool(Connection&)>& holds,
                        const LockWait& wait);

/// True for a file in the record store of any folder ("<folder>/Records/<product>/<serial number>/<name>") that a
/// database of that folder names, or may name as it cannot be read: such a file is never deleted as a source.
bool isNamedInItsStore(const QString& file, const LockWait& wait);

} // namespace zek::ledra
