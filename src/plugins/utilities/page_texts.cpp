#include "plugins/utilities/page_texts.h"

#include "error_handler/error_codes.h"
#include "platform/core/text.h"

namespace zek::toolhall {

QString changedCaption(const QString& group, const QString& device)
{
    return format("%s of %s Has Changed...", group, device);
}

QString changedText(const QString& group)
{
    return format("You have made changes to %s.  Would you like to save the changes?", group);
}

QString saveFailedCaption(const QString& group, const QString& device)
{
    return format("Save %s to %s Has Failed...", group, device);
}

QString saveFailedText(Status status)
{
    return QString("Unable to save, possible cause:  ") +
           ((status & 0xFF) == mishap::comm_error::NoConnection ? "no connection" : "communication failure");
}

QString unconfirmedCaption(const QString& group, const QString& device)
{
    return format("Save %s to %s Not Confirmed...", group, device);
}

QString keptEditsCaption(const QString& group, const QString& device)
{
    return format("%s of %s...", group, device);
}

} // namespace zek::toolhall
