// The registry keys, value names and defaults that the record database and its two products share.
#pragma once

#include "platform/core/registry/registry.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace zek::ledra {

inline const QString libraryProgId = QStringLiteral("ZEK.Ledra.cLedra");
inline const QString mailProgId = QStringLiteral("ZEK.Ledra.cMailAPI");

inline const QString viewerProductKey = QStringLiteral("Software\\ZEK\\Quorra View");
inline const QString serverProductKey = QStringLiteral("Software\\ZEK\\Quorra Server");
inline const QString sharedLibraryKey = QStringLiteral("Software\\ZEK\\Shared\\Ledra");

inline const QString optionsValue = QStringLiteral("Add Record Options");
inline const QString lastRecordFolderValue = QStringLiteral("LastRecordFilePath");
inline const QString lastSettingsFolderValue = QStringLiteral("LastSettingFilePath");
inline const QString viewerDatabaseValue = QStringLiteral("QuorraViewDatabase");
inline const QString serverDatabaseValue = QStringLiteral("QuorraServerDatabase");
/// The blank at its end is part of the name that the products read.
inline const QString lastActiveDatabaseValue = QStringLiteral("LastActiveDatabase ");
/// Under the library's own key: the program that composes mail, in place of the desktop's.
inline const QString mailCommandValue = QStringLiteral("MailCommand");

/// Where the products keep their files: the suite's data folder of the user.
QString productFolder();
/// The viewer product's database when the registry names none.
QString defaultViewerDatabase();
/// The empty database that the installation carries; empty when there is none.
QString installedEmptyDatabase();

/// The options word of the next add run. Bits: 1 hands the copies to the viewer, 2 asks before deleting the source,
/// 4 never deletes it, 8 always does.
enum AddRecordOption : std::uint32_t {
    LaunchViewer = 1,
    PromptDelete = 2,
    NeverDelete = 4,
    AlwaysDelete = 8,
};
inline constexpr std::uint32_t defaultAddRecordOptions = PromptDelete;

/// The stored word, or 2 when there is none; a missing word is written as 2 when `seedMissing` is set.
std::uint32_t readAddRecordOptions(bool seedMissing);
bool writeAddRecordOptions(std::uint32_t options);

RegistryKey viewerProduct();
/// The library's own classes key, which holds the two last-folder values.
RegistryKey libraryClassKey();

/// A folder kept under the library's classes key; when missing, `fallback` is written there and used.
QString rememberedFolder(const QString& valueName, const QString& fallback);

/// Writes the defaults of either product where a value is missing; an existing value is never replaced.
void seedViewerDefaults();
void seedServerDefaults();

/// The roots as clients name them: 0x80000000 the classes, 0x80000001 the user's, 0x80000002 the machine's.
std::optional<RegistryRoot> rootOf(std::uint32_t handle);
/// A key text from a client, without its trailing backslash.
QString keyPath(const QString& key);

/// System status codes of the client-facing registry methods.
enum RegistryStatus : int {
    StatusSuccess = 0,
    StatusNotFound = 2,
    StatusAccessDenied = 5,
    StatusInvalidHandle = 6,
    StatusMoreData = 234,
};

} // namespace zek::ledra
