#include "console/devices/device_folder_field.h"

#include "console_framework/core/ied_def_data.h"

#include <QFileInfo>

namespace zek::bridgedeck {

DeviceFolderField::DeviceFolderField()
{
    setMaxLength(keelson::sIEDDef::maxFolderLength);
}

bool DeviceFolderField::namesFolderInUse() const
{
    return text() != m_followed && QFileInfo::exists(text());
}

void DeviceFolderField::follow(const QString& defaultFolder)
{
    if (!m_following || namesFolderInUse())
        return;
    setText(defaultFolder);
    m_followed = text();
}

} // namespace zek::bridgedeck
