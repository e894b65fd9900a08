#include "record_database/registry_settings.h"

#include "platform/core/files.h"

#include <QDir>
#include <QStandardPaths>

#include <array>
#include <variant>

namespace zek::ledra {
namespace {

struct Default {
    const char* name;
    std::variant<const char*, std::uint32_t> value;
    bool forViewer;
    bool forServer;
};

/// In the order in which they are written. The products' databases are left out: their default folder is the user's
/// own, and the machine's settings name a database only when an administrator has put one there.
const std::array defaults = {
    Default{"LastActiveDatabase ", 0u, true, false},
    Default{"ProductName", "All Products", true, true},
    Default{"UnitIdName", "All Units", true, true},
    Default{"SearchOptions", 0u, true, true},
    Default{"FromDate", "2001-01-01 00:00:00", true, true},
    Default{"ToDate", "2001-02-01 00:00:00", true, true},
    Default{"UseJet", 1u, true, true},
    Default{"TimeUnit", "Years", true, true},
    Default{"TimeValue", 2u, true, true},
};

void seed(const RegistryKey& key, bool viewer, const char* helpFile)
{
    for (const Default& entry : defaults) {
        if (!(viewer ? entry.forViewer : entry.forServer) || key.value(entry.name))
            continue;
        if (const auto* number = std::get_if<std::uint32_t>(&entry.value))
            key.setNumber(entry.name, *number);
        else
            key.setText(entry.name, std::get<const char*>(entry.value));
    }
    if (!key.value("HelpFile"))
        key.setText("HelpFile", helpFile);
}

} // namespace

QString productFolder()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/zek");
}

QString defaultViewerDatabase()
{
    return productFolder() + "/Quorra View/Database/QuorraViewData.mdb";
}

QString installedEmptyDatabase()
{
    for (const QString& candidate :
         {programFolder() + "/../share/zek-suite/QR.mdb", programFolder() + "/../../../share/zek-suite/QR.mdb"}) {
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    }
    return {};
}

RegistryKey viewerProduct()
{
    return RegistryKey::machine(viewerProductKey);
}

RegistryKey libraryClassKey()
{
    return {RegistryRoot::ClassesRoot, libraryProgId};
}

std::uint32_t readAddRecordOptions(bool seedMissing)
{
    if (const auto stored = viewerProduct().number(optionsValue))
        return *stored;
    if (seedMissing)
        writeAddRecordOptions(defaultAddRecordOptions);
    return defaultAddRecordOptions;
}

bool writeAddRecordOptions(std::uint32_t options)
{
    return viewerProduct().setNumber(optionsValue, options);
}

QString rememberedFolder(const QString& valueName, const QString& fallback)
{
    if (const auto stored = libraryClassKey().text(valueName))
        return *stored;
    libraryClassKey().setText(valueName, fallback);
    return fallback;
}

void seedViewerDefaults()
{
    seed(viewerProduct(), true, "Quorra View Manual.pdf");
}

void seedServerDefaults()
{
    seed(RegistryKey::machine(serverProductKey), false, "QuorraManual.pdf");
}

std::optional<RegistryRoot> rootOf(std::uint32_t handle)
{
    switch (handle) {
    case 0x80000000u:
        return RegistryRoot::ClassesRoot;
    case 0x80000001u:
        return RegistryRoot::CurrentUser;
    case 0x80000002u:
        return RegistryRoot::LocalMachine;
    default:
        return std::nullopt;
    }
}

QString keyPath(const QString& key)
{
    QString path = key;
    if (path.endsWith('\\'))
        path.chop(1);
    return path;
}

} // namespace zek::ledra
