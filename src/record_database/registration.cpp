#include "record_database/registration.h"

#include "platform/core/automation/automation.h"
#include "platform/core/registry/registry.h"
#include "record_database/registry_settings.h"

#include <dlfcn.h>

namespace zek::ledra {
namespace {

/// Written when the library is loaded; only an administrator may write there, and nothing depends on it.
const bool versionWritten = RegistryKey::machine(sharedLibraryKey).setText("Version", libraryVersion);

} // namespace

bool registerServer(const QString& path)
{
    const bool library = automation::registerLibrary(libraryProgId, path);
    const bool mail = automation::registerLibrary(mailProgId, path);
    return library && mail;
}

bool unregisterServer()
{
    const bool library = automation::unregisterServer(libraryProgId);
    const bool mail = automation::unregisterServer(mailProgId);
    return library && mail;
}

QString libraryPath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&registerServer), &info) == 0 || !info.dli_fname)
        return {};
    return QString::fromLocal8Bit(info.dli_fname);
}

} // namespace zek::ledra
