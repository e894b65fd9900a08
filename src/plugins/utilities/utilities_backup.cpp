#include "plugins/utilities/utilities_file.h"
#include "plugins/utilities/utility_frame.h"

#include "config_model/filer/filer_error.h"
#include "config_model/filer/filer_sections.h"
#include "console_framework/ui/plug_in_document.h"
#include "platform/core/prompts.h"

#include <QDir>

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
    const QString path = cUtilitiesFile::path(*document);
    voran::eFilerError error = voran::eFilerError::None;
    QStringList unread;
    {
        // What the reader could not take is told in the restore's one message, not on its own: a key it passed
        // over, like one that is missing, would go to the recorder as zero.
        const prompts::Hold held;
        error = file.LoadFromFile(path);
        for (const prompts::Message& message : held.messages())
            unread << message.text;
    }
    // A key line that stands in no section is read into nothing, and the reader tells nobody of it.
    for (const QString& key : file.sections().keysOutside())
        unread << "The parameter " + key + " stands in no section; it is not read.";
    file.TakeLoadedObjects();
    if (error == voran::eFilerError::None)
        unread << file.missingKeys() << file.outOfRange(document->GetCommVersion());
    if (error != voran::eFilerError::None || !unread.isEmpty()) {
        // A missing, unreadable, altered or damaged backup restores nothing.
        prompts::show({.text = "Unable to Restore",
                       .caption = "Restore Utilities",
                       .icon = prompts::Icon::Error,
                       .details = unread.isEmpty() ? QString()
                                                   : QString("Nothing was sent. %1 holds what cannot be read:\n")
                                                             .arg(QDir::toNativeSeparators(path)) +
                                                         unread.join('\n')});
        return false;
    }
    return file.SendUtilityData(parent, *document);
}

} // namespace zek::toolhall
