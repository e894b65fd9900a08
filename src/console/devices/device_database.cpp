#include "console/devices/device_database.h"

#include "platform/core/prompts.h"
#include "platform/core/text.h"

#include <QDir>

namespace zek::bridgedeck {

using keelson::cIEDDef;

QStringList deviceNames()
{
    QStringList names;
    cIEDDef::GetDevicesFromRegistry(names);
    names.sort(Qt::CaseInsensitive);
    return names;
}

bool storeDevice(const cIEDDef& device, const QString& formerName)
{
    if (!device.WriteToRegistry())
        return false;
    if (!formerName.isEmpty() && !equalsIgnoreCase(formerName, device.name))
        cIEDDef::DeleteFromRegistry(formerName);
    return true;
}

bool convertOldDatabase()
{
    // Only a first run after an older release has no devices key.
    if (cIEDDef::DevicesKeyExists())
        return true;
    cIEDDef::CreateDevicesKey();

    int failures = 0;
    QStringList faults;
    if (const QString root = cIEDDef::GetDataSourceDir().value_or(QString()); !root.isEmpty()) {
        for (const QString& name : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            cIEDDef device;
            QString fault;
            if (!device.Import(name, &fault) || !device.WriteToRegistry()) {
                ++failures;
                faults.append(fault.isEmpty() ? format("%s: it cannot be stored in the registry", name) : fault);
            }
        }
    }
    // It used to be the path of the device's folder.
    if (const auto active = cIEDDef::GetActiveIED())
        cIEDDef::SetActiveIED(active->section('\\', -1).section('/', -1));
    if (failures == 0)
        return true;

    return prompts::show({.text = format("In converting your database to Registry-based IED definitions,\r\n"
                                         "%d IED definitions could not be converted.  If you choose to\r\n"
                                         "continue these IED definitions will be dropped.  You may also\r\n"
                                         "Cancel, in which case you should use an older version of Bridgedeck.",
                                         failures),
                          .caption = "Converting IED definitions",
                          .icon = prompts::Icon::Error,
                          .buttons = prompts::Buttons::OkCancel,
                          .details = faults.join('\n')}) == prompts::Answer::Ok;
}

} // namespace zek::bridgedeck
