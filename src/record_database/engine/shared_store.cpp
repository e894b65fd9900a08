#include "record_database/engine/shared_store.h"

#include "platform/core/files.h"
#include "record_database/engine/db_engine.h"
#include "record_database/utilities.h"

#include <QDir>
#include <QFileInfo>

namespace zek::ledra {
namespace {

/// A LIKE pattern that matches every name which becomes `name` in the store: a level made safe has '_' for each
/// character that a file name cannot hold, and LIKE's '_' matches any one character. LIKE ignores the case of
/// ASCII letters, which is what a store on a volume that ignores case needs.
QString likePatternOf(const QString& name)
{
    QString pattern;
    for (const QChar character : name) {
        if (character == '%' || character == '\\')
            pattern += '\\';
        pattern += character;
    }
    return pattern;
}

/// Throws SqlFailure.
bool namesFile(Connection& database, const QString& file, std::optional<qint64> exceptRecord)
{
    if (!database.hasTable("tblRecord"))
        return false;
    const QString name = QFileInfo(file).fileName();
    QString sql = "SELECT Make, SerialNum, RcdName FROM tblRecord, tblIED, tblIEDType WHERE tblRecord.unit_id = "
                  "tblIED.unit_id AND tblIED.unittype_id = tblIEDType.unittype_id AND (RcdName LIKE ? ESCAPE '\\'";
    if (name == storeComponent(QString()))
        sql += " OR RcdName IS NULL OR RcdName IN ('', '..')";
    sql += ')';
    QVariantList values{likePatternOf(name)};
    if (exceptRecord) {
        sql += " AND rcd_id <> ?";
        values.append(*exceptRecord);
    }
    QSqlQuery rows = database.run(sql, values);
    while (rows.next()) {
        const QString named =
            joinPath(cDBBase2::storeFolder(database.path(), rows.value(0).toString(), rows.value(1).toString()),
                     storeComponent(rows.value(2).toString()));
        if (named == file || isSameFile(named, file))
            return true;
    }
    return false;
}

/// Opens another database to read its rows. A journal that a program killed in its transaction left beside it can
/// be rolled back only by a connection that may write, as the next program to open it would do anyway; until then no
/// look could read the database.
bool openToLook(Connection& connection, const QString& path)
{
    if (connection.open(path, Connection::Access::ReadOnly).isEmpty())
        return true;
    return QFileInfo::exists(path + "-journal") && connection.open(path).isEmpty();
}

std::function<bool(Connection&)> namedBy(const QString& file)
{
    return [file](Connection& database) { return namesFile(database, file, std::nullopt); };
}

} // namespace

Naming namingBesides(const QDir& folder, const QString& own, const std::function<bool(Connection&)>& holds,
                     const LockWait& wait, QString* unread)
{
    Naming naming = Naming::Unnamed;
    const auto unsure = [&](const QString& path) {
        if (naming != Naming::Unsure && unread)
            *unread = path;
        naming = Naming::Unsure;
    };
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden)) {
        const QString path = entry.absoluteFilePath();
        if (!own.isEmpty() && isSameFile(path, own))
            continue;
        // One that cannot be read, or that this program cannot open, may hold it. One that is gone since the folder
        // was listed, such as another database's journal at the end of its commit, holds nothing.
        const DatabaseKind kind = databaseKindOf(path);
        if (kind == DatabaseKind::None || (kind == DatabaseKind::Unreadable && !QFileInfo::exists(path)))
            continue;
        Connection other;
        other.setLockWait(wait);
        if (kind != DatabaseKind::Ours || !openToLook(other, path)) {
            if (QFileInfo::exists(path))
                unsure(path);
            continue;
        }
        try {
            if (holds(other))
                return Naming::Named;
        } catch (const SqlFailure&) {
            unsure(path);
        }
    }
    return naming;
}

bool anyDatabaseBesides(const QDir& folder, const QString& own, const std::function<bool(Connection&)>& holds,
                        const LockWait& wait)
{
    return namingBesides(folder, own, holds, wait) != Naming::Unnamed;
}

Naming namingOf(Connection& own, const QString& file, const LockWait& wait, QString* unread)
{
    Naming naming = Naming::Unnamed;
    try {
        if (namesFile(own, file, std::nullopt))
            return Naming::Named;
    } catch (const SqlFailure&) {
        naming = Naming::Unsure;
        if (unread)
            *unread = own.path();
    }
    QString unreadBesides;
    const Naming besides =
        namingBesides(QFileInfo(own.path()).absoluteDir(), own.path(), namedBy(file), wait, &unreadBesides);
    if (besides == Naming::Unsure && naming != Naming::Unsure && unread)
        *unread = unreadBesides;
    return besides == Naming::Unnamed ? naming : besides;
}

bool isStillNamed(Connection& own, const QString& file, std::optional<qint64> exceptRecord, const LockWait& wait)
{
    try {
        if (namesFile(own, file, exceptRecord))
            return true;
    } catch (const SqlFailure&) {
        return true;
    }
    return anyDatabaseBesides(QFileInfo(own.path()).absoluteDir(), own.path(), namedBy(file), wait);
}

bool isNamedInItsStore(const QString& file, const LockWait& wait)
{
    const QFileInfo info(file);
    QStringList folders;
    for (const QString& path : {info.absoluteFilePath(), info.canonicalFilePath()}) {
        // <folder>/Records/<product>/<serial number>/<name>
        QDir store = QFileInfo(path).absoluteDir();
        if (path.isEmpty() || !store.cdUp() || !store.cdUp() || store.dirName() != "Records" || !store.cdUp())
            continue;
        if (!folders.contains(store.absolutePath()))
            folders.append(store.absolutePath());
    }
    return std::ranges::any_of(
        folders, [&](const QString& folder) { return anyDatabaseBesides(QDir(folder), {}, namedBy(file), wait); });
}

} // namespace zek::ledra
