#include "viewer/shell/viewer_program.h"

#include "autorun_server/auto_run_interface.h"
#include "platform/core/automation/automation_server.h"
#include "platform/core/files.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "platform/ui/application.h"
#include "toolkit/base/y_exception.h"
#include "viewer/shell/auto_mode/auto_mode.h"
#include "viewer/shell/document/document_automation.h"
#include "viewer/shell/document/working_copies.h"
#include "viewer/shell/frame/main_frame.h"
#include "viewer/shell/frame/status_bar_prompts.h"
#include "viewer/shell/sarvex_app.h"
#include "viewer/shell/viewer_switches.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <vector>

namespace zek::sarvex {
namespace {

constexpr const char* programName = "Sarvex";
/// For another viewer to finish starting or ending.
constexpr Milliseconds longestHandOver = 30s;
/// How long a viewer started for a client waits for one to connect.
constexpr Milliseconds longestUnclaimed = 120s;

struct CommandLine {
    bool registerOnly = false;
    bool embedded = false;
    QStringList paths;
};

CommandLine parse(const QStringList& arguments)
{
    using viewer_switch::Meaning;
    CommandLine parsed;
    for (const QString& argument : arguments) {
        const std::optional<Meaning> meaning = viewer_switch::meaningOf(argument);
        if (meaning == Meaning::RegisterOnly)
            parsed.registerOnly = arguments.size() == 1;
        else if (meaning == Meaning::Embedded)
            parsed.embedded = true;
        else if (!argument.startsWith('-'))
            parsed.paths.append(QFileInfo(argument).absoluteFilePath());
    }
    return parsed;
}

class ViewerApplication : public Application {
public:
    /// Unseen, the viewer runs on no screen, where nobody could answer a box: what it has to say goes to standard
    /// error, and its questions are declined.
    ViewerApplication(int& argc, char** argv) : Application(argc, argv, programName)
    {
        setWindowIcon(suiteIcon("sarvex"));
        // The main window is hidden while the viewer waits for a client's first record.
        setQuitOnLastWindowClosed(false);
        m_promptsBefore = prompts::install(showsNothing() ? nullptr : &m_prompts);
    }
    ~ViewerApplication() override { prompts::install(m_promptsBefore); }

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception&) {
            // Shown later: no box may open under a paint event.
            const YException failure(programName, "An error has occurred while processing messages.",
                                     std::current_exception());
            QTimer::singleShot(0, this, [failure] { failure.ReportError(); });
            return true;
        }
    }

private:
    StatusBarPrompts m_prompts;
    prompts::Backend* m_promptsBefore = nullptr;
};

bool registerViewer()
{
    const QString program = QCoreApplication::applicationFilePath();
    return RegistryKey(RegistryRoot::ClassesRoot, autorun::viewerPathKey).setText({}, program) &&
           automation::registerProgram(autorun::viewerProgId, program);
}

/// Whoever starts the viewer on records wants to see one, so the last gets its views.
void openRecords(automation::Object& viewer, const QStringList& paths)
{
    for (const QString& path : paths) {
        try {
            viewer.invoke(path == paths.last() ? DocumentAutomation::addAndShowMethod : "Add",
                          {path, QFileInfo(path).fileName()});
        } catch (const automation::Error& error) {
            // Where nobody sees the viewer, a call that fails throws what it would have said.
            prompts::error(error.text());
        }
    }
}

enum class HandOver { Done, NoViewer, ViewerUnseen, Refused, NoAnswer };

/// `refusal` says why one that is Refused is not spoken to, as when its socket is another user's.
HandOver handOver(const CommandLine& commandLine, QString& refusal)
{
    std::unique_ptr<automation::Object> viewer;
    try {
        viewer = automation::connectRunning(autorun::viewerProgId);
    } catch (const automation::NoAnswer&) {
        return HandOver::NoAnswer;
    } catch (const automation::Error& refused) {
        refusal = refused.text();
        return HandOver::Refused;
    }
    try {
        if (!viewer)
            return HandOver::NoViewer;
        // One that shows its windows elsewhere, or nowhere, would take the files out of the user's sight.
        if (!commandLine.embedded &&
            viewer->invoke(DocumentAutomation::screenMethod).result.toString() != DocumentAutomation::screenName())
            return HandOver::ViewerUnseen;
        if (!commandLine.embedded)
            viewer->invoke(DocumentAutomation::showWindowMessage);
        for (const QString& path : commandLine.paths)
            viewer->invoke(DocumentAutomation::openLaterMethod,
                           {path, QFileInfo(path).fileName(), int(path == commandLine.paths.last())});
        return HandOver::Done;
    } catch (const automation::NoAnswer&) {
        return HandOver::NoAnswer;
    } catch (const automation::Error&) {
        // It ended meanwhile.
        return HandOver::NoViewer;
    }
}

/// A viewer that the user does not have is there for its clients alone, and goes once none holds it and it prints
/// nothing.
void endWithLastClient(automation::Server& server, const DocumentAutomation& object, CMainFrame& frame)
{
    const auto endIfUnused = [&server, &object, &frame] {
        // A print run holds the viewer until it has printed the queue, though its client has gone.
        if (server.clientCount() == 0 && !object.isTheUsers() && !frame.autoMode().isRunning()) {
            // A client that comes while this viewer ends gets a new one.
            server.close();
            QCoreApplication::exit();
        }
    };
    QObject::connect(&server, &automation::Server::lastClientLeft, &frame, endIfUnused, Qt::QueuedConnection);
    QTimer::singleShot(scaled(longestUnclaimed), &frame, endIfUnused);
}

/// Without a server, the viewer runs beside the user's first one, and serves nobody.
int serveUntilClosed(automation::Server* server, const CommandLine& commandLine)
{
    // Being the user's only viewer, this one may clear the folder of working copies when it starts and ends. So the
    // server, which is that claim, must outlive the application.
    if (!server)
        WorkingCopies::shareFolder();
    // A viewer that nobody sees, started for a client, tells that client what it says as it starts.
    std::optional<prompts::Hold> startUp;
    if (commandLine.embedded && Application::showsNothing())
        startUp.emplace();
    CSarvexApp app;
    DocumentAutomation object(app.document(), app.frame());
    if (startUp) {
        std::vector<prompts::Message> said = startUp->messages();
        startUp.reset();
        for (const prompts::Message& message : said)
            prompts::show(message);
        object.tellNextCall(std::move(said));
    }
    if (server)
        server->serve(object);
    if (server && commandLine.embedded)
        endWithLastClient(*server, object, app.frame());
    QObject::connect(
        &app.frame(), &CMainFrame::closed, qApp, [] { QCoreApplication::exit(); }, Qt::QueuedConnection);

    if (!commandLine.embedded) {
        registerViewer();
        app.frame().show();
    }
    QTimer::singleShot(0, &app.frame(), [&] { openRecords(object, commandLine.paths); });
    return QCoreApplication::exec();
}

} // namespace

int runViewer(int argc, char** argv)
{
    // The command line alone decides what a start does: one for a client, the night's print run included, serves it
    // also where there is no screen, and ends with its last client; any other shows a window and ends with it, or as
    // the manual says where there is no screen. The automatic-printing switch, which outlives the run, decides only
    // what a run that a client started does.
    const CommandLine asGiven = parse(QStringList(argv + 1, argv + argc));
    if ((asGiven.registerOnly || asGiven.embedded) && !Application::hasDisplay())
        qputenv("QT_QPA_PLATFORM", "offscreen");

    const ViewerApplication application(argc, argv);
    const CommandLine commandLine = parse(QCoreApplication::arguments().mid(1));
    if (commandLine.registerOnly) {
        if (registerViewer())
            return EXIT_SUCCESS;
        std::fprintf(stderr, "Sarvex cannot register itself: the settings file %s cannot be written.\n",
                     qUtf8Printable(registryFilePath(RegistryRoot::ClassesRoot)));
        return EXIT_FAILURE;
    }
    // Without it no client could reach the viewer, nor it a viewer already running.
    if (const QString fault = runtimeFolderFault(); !fault.isEmpty()) {
        prompts::error(fault);
        return EXIT_FAILURE;
    }

    for (const QDeadlineTimer deadline(longestHandOver); !deadline.hasExpired(); pause(50ms)) {
        automation::Server server(autorun::viewerProgId);
        if (server.isOwner())
            return serveUntilClosed(&server, commandLine);
        QString refusal;
        switch (handOver(commandLine, refusal)) {
        case HandOver::Done:
            return EXIT_SUCCESS;
        case HandOver::Refused:
            prompts::error("Sarvex is already running, but this start could not be handed to it. " + refusal + '.');
            return EXIT_FAILURE;
        case HandOver::ViewerUnseen:
            return serveUntilClosed(nullptr, commandLine);
        case HandOver::NoViewer:
            break;
        case HandOver::NoAnswer:
            prompts::error("Sarvex is already running, but does not answer.");
            return EXIT_FAILURE;
        }
    }
    prompts::error("Sarvex is already running, but does not answer.");
    return EXIT_FAILURE;
}

} // namespace zek::sarvex
