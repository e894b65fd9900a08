// The help server "ZOZevor": shows the suite's Markdown manuals in a window of its own, and other manuals with the
// desktop's handler.
#include "manual_window.h"
#include "platform/core/automation/automation.h"
#include "platform/core/files.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "platform/core/wait.h"
#include "platform/ui/application.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>

namespace zek {
namespace {

/// An opener that has not failed by then is showing the file: some stay until their viewer closes.
constexpr Milliseconds openerVerdict = 5s;

/// Where the desktop keeps the suite's manuals: beside the build's programs, or under the installation's prefix.
QDir manualsFolder()
{
    const QString build = QDir::cleanPath(programFolder() + "/../share/help/C/zek-suite");
    return QDir(QFileInfo(build).isDir() ? build
                                         : QDir::cleanPath(programFolder() + "/../../../share/help/C/zek-suite"));
}

/// A name without a folder is looked for among the suite's documents, where the user guide stands in for one that is
/// not there. A path is the caller's own, and is found as it is, or not at all.
QString findManual(const QString& name)
{
    const QDir documents = manualsFolder();
    if (QFileInfo(name).fileName() != name)
        return findIgnoringCase(name).value_or(name);
    return findIgnoringCase(documents.absoluteFilePath(name)).value_or(documents.filePath("user-guide.md"));
}

/// False when the desktop's opener cannot be started or says that it could not open the file.
bool openedByDesktop(const QString& path)
{
    auto* opener = new QProcess(qApp);
    opener->setProgram(qEnvironmentVariable("ZEK_OPENER", "xdg-open"));
    opener->setArguments({path});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    QObject::connect(opener, &QProcess::errorOccurred, opener, &QObject::deleteLater);
    opener->start();
    if (!opener->waitForStarted())
        return false;
    const QPointer<QProcess> watched(opener);
    waitUntil([&] { return !watched || watched->state() == QProcess::NotRunning; }, openerVerdict);
    return !watched || watched->state() != QProcess::NotRunning ||
           (watched->exitStatus() == QProcess::NormalExit && watched->exitCode() == 0);
}

short showHelp(const QString& name)
{
    const QString manual = findManual(name);
    QString failure;
    if (!QFileInfo(manual).isFile())
        failure = format("The manual %s cannot be found.", manual);
    else if (QFile file(manual); !file.open(QIODevice::ReadOnly))
        failure = format("The manual %s cannot be read: %s", manual, file.errorString());
    else if (hasExtension(manual, ".md") && !qobject_cast<QApplication*>(QCoreApplication::instance()))
        failure = format("The manual %s can be shown only by a program with windows.", manual);
    else if (!Application::canShowWindows())
        // Shown where nobody sees it is not shown: the call fails, and a script's status says so.
        throw automation::Error(format("There is no display to show the manual %s on.", manual));
    else if (hasExtension(manual, ".md"))
        ManualWindow::show(manual);
    else if (!openedByDesktop(manual))
        failure = format("The manual %s cannot be shown: the desktop has no program that opens it.", manual);
    if (failure.isEmpty())
        return 0;
    // Where nobody would see the box, the call fails, and a script's status says so.
    if (!Application::canShowWindows())
        throw automation::Error(failure);
    prompts::error(failure, "Help");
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
