// A device definition: its place in the registry, its folders and the files in them.
#pragma once

#include "console_framework/core/ied_def_data.h"

#include <QStringList>

#include <optional>

namespace zek::keelson {

enum class SortOrder { Ascending = 1, Descending = 2 };
enum class SortKey { Time = 3, Name = 4 };

/// Where the names given to `cIEDDef::RenameFile` lie; combine one From and one To.
enum RenamePlace : int {
    PathsAsGiven = 0,
    ToRecordsFolder = 0x01,
    ToConfigsFolder = 0x02,
    FromRecordsFolder = 0x10,
    FromConfigsFolder = 0x20,
};

enum RenameResult : int {
    RenameBadName = -1, ///< Too long, or placed in a folder and not a bare file name.
    RenameDone = 0,
    RenameDeclined = 1, ///< The target exists and the user keeps it.
    RenameFailed = 2,
};

class cIEDDef : public sIEDDef {
public:
    bool WriteToRegistry() const;
    /// False, and nothing changes, when the value is missing or is not a device record.
    bool ReadFromRegistry(const QString& deviceName);
    static bool DeleteFromRegistry(const QString& deviceName);
    bool Exist() const;
    /// The longest name that the device list holds.
    static constexpr int maxListedNameLength = 49;

    /// Appends the names in the order they were stored. False when there is no devices key yet, or when a name
    /// longer than the list holds was left out.
    static bool GetDevicesFromRegistry(QStringList& names);
    static bool DevicesKeyExists();
    static bool CreateDevicesKey();
    static std::optional<QString> GetSerialNumber(const QString& deviceName);

    /// The name of the device chosen last.
    static std::optional<QString> GetActiveIED();
    static bool SetActiveIED(const QString& deviceName);

    /// The root of all device folders. The first call stores the default, in the documents folder.
    static std::optional<QString> GetDataSourceDir();
    static bool SetDataSourceDir(const QString& folder);

    struct Folders {
        QString records;
        QString configs;
    };
    /// Nothing for a definition without a name.
    std::optional<Folders> GetDefaultDirNames() const;

    /// Clears what a new definition must not inherit; the PMU flag and the connect-through name stay.
    void InitializeForAdd();
    /// Fills the definition from "SETUP.INI" in the device's folder, or with the defaults when the folder has
    /// none; does not store it. False, with the reason in `fault` when asked, for a folder that is not there or an
    /// IP address that is not one as a whole, which no part of is taken.
    bool Import(const QString& deviceName, QString* fault = nullptr);

    std::uint32_t GetIPAddress() const { return ipAddress; }
    /// As "10.1.2.3".
    QString GetIPAddressText() const;
    void SetIPAddress(std::uint32_t address) { ipAddress = address; }

    static bool IsValidIEDName(const QString& deviceName);
    static bool IsValidConnectionMode(int mode);

    // Full paths; nothing when the folder cannot be listed.
    std::optional<QStringList> GetConfigList() const;
    std::optional<QStringList> GetRecFilesList() const;
    std::optional<QStringList> GetCDRFilesList() const;
    std::optional<QStringList> GetSortedRecFilesList(SortOrder order, SortKey key) const;
    std::optional<QStringList> GetSortedCDRFilesList(SortOrder order, SortKey key) const;

    /// `where` combines `RenamePlace` values. Asks before it replaces a file, and reports a failure.
    RenameResult RenameFile(const QString& from, const QString& to, int where) const;
};

} // namespace zek::keelson
