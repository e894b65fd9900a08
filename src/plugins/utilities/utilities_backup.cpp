#include "plugins/utilities/utilities_file.h"
#include "plugins/utilities/utility_frame.h"

#include "config_model/filer/filer_error.h"
#include "platform/core/prompts.h"

namespace zek::toolhall {

bool cUtilityMgrFrame::SaveUtilities(QWidget* parent, keelson::cPlugInDocument* document)
{
    if (!document)
        return false;
    cUtilitiesFile file;
    // A group that cannot be read leaves the earlier backup as it was.
    if (!file.GetUtilityData(parent, *document))
        return false;
    return file.SaveToFile(cUtilitiesFile::path(*document));
}

bool cUtilityMgrFrame::RestoreUtilities(QWidget* parent, keelson::cPlugInDocument* document)
{
    if (!document)
        return false;
    cUtilitiesFile file;
    if (file.LoadFromFile(cUtilitiesFile::path(*document)) != voran::eFilerError::None) {
        // A missing, unreadable or altered backup restores nothing.
        prompts::show({.text = "Unable to Restore", .caption = "Restore Utilities", .icon = prompts::Icon::Error});
        return false;
    }
    file.TakeLoadedObjects();
    return file.SendUtilityData(parent, *document);
}

} // namespace zek::toolhall
