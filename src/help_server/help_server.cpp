// The help server "ZOZevor": shows a manual with the desktop's handler.
#include "platform/core/automation/automation.h"
#include "platform/core/desktop.h"
#include "platform/core/files.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"

#include <QDir>

namespace zek {
namespace {

/// A name without a folder is looked for among the suite's documents. The user guide stands in for a missing manual.
QString findManual(const QString& name)
{
    const QDir documents(QDir::cleanPath(programFolder() + "/../share"));
    return findIgnoringCase(documents.absoluteFilePath(name)).value_or(documents.filePath("user-guide.md"));
}

short showHelp(const QString& name)
{
    const QString manual = findManual(name);
    if (openWithDesktop(manual))
        return 0;
    prompts::error(format("The manual %s cannot be opened.", manual), "Help");
    return -1;
}

class HelpServer : public automation::Object {
public:
    HelpServer()
    {
        addMethod({1, "ShowHelp", {{"manual"}}, [](const QVariantList& in) {
                       return automation::Reply{showHelp(in[0].toString())};
                   }});
    }
};

const automation::ClassRegistration registration("ZOZevor", automation::make<HelpServer>);

} // namespace
} // namespace zek
