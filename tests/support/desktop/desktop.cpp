#include "support/desktop/desktop.h"

#include "platform/core/desktop.h"
#include "platform/core/wait.h"
#include "support/sandbox.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <ranges>
#include <stdexcept>

#include <sys/prctl.h>

namespace zek::test {
namespace {

/// Only a failing test waits this long. While writing one, set fewer seconds in ZEK_TEST_PATIENCE.
const Milliseconds patience = std::chrono::seconds(qEnvironmentVariable("ZEK_TEST_PATIENCE", "90").toInt());
constexpr Milliseconds pollInterval = 25ms;

/// Double-click intervals, so that load neither splits a double click nor do two quick clicks make one.
constexpr auto joinClicks = "60000";
constexpr auto separateClicks = "1";
/// Screen pixels from a click at which the pointer counts as having left its spot.
constexpr int aside = 24;

/// Without bindings the window manager grabs no button, and so cannot delay or reorder the input.
constexpr auto windowManagerSettings = R"(<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew></focus>
  <theme><animateIconify>no</animateIconify></theme>
  <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
  <mouse/>
</openbox_config>)";

QString tool(const QString& name)
{
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        throw std::runtime_error(name.toStdString() + " is not installed");
    return path;
}

QStringList moveTo(QPoint point)
{
    return {"mousemove", QString::number(point.x()), QString::number(point.y())};
}

/// Nothing when the program has ended.
QJsonArray ask(const QString& socketPath, const QByteArray& request)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(int(patience.count())))
        return {};
    socket.write(request + '\n');
    const QDeadlineTimer deadline(patience);
    const auto isOver = [&] { return socket.canReadLine() || socket.state() != QLocalSocket::ConnectedState; };
    zek::waitUntil([&] { return isOver() || deadline.hasExpired(); }, noTimeout);
    if (!isOver())
        throw std::runtime_error("a program has stopped answering");
    return QJsonDocument::fromJson(socket.readAll()).array();
}

} // namespace

Desktop::Desktop(QSize screen, int pixelRatio) : m_socketFolder(sandbox().path("desktop/programs"))
{
    QDir().mkpath(m_socketFolder);
    startDisplay(screen * pixelRatio);
    startWindowManager();

    sandbox().setEnv("QT_QPA_PLATFORM", "xcb");
    sandbox().setEnv("QT_XCB_GL_INTEGRATION", "none");
    sandbox().setEnv("QT_QPA_PLATFORMTHEME", "generic");
    sandbox().setEnv("QT_IM_MODULE", "compose");
    sandbox().setEnv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    sandbox().setEnv("QT_SCALE_FACTOR", QByteArray::number(pixelRatio));
    sandbox().setEnv("QT_PLUGIN_PATH", QFile::encodeName(QCoreApplication::applicationDirPath() + "/../test_plugins"));
    sandbox().setEnv("QT_QPA_GENERIC_PLUGINS", "inspector");
    sandbox().setEnv("ZEK_INSPECTOR", QFile::encodeName(m_socketFolder));
}

Desktop::~Desktop()
{
    // Asked rather than killed, the X server removes its socket.
    for (const auto& process : m_processes | std::views::reverse) {
        process == m_processes.front() ? process->terminate() : process->kill();
        process->waitForFinished();
    }
}

QProcess& Desktop::launch(const QString& path, const QStringList& arguments)
{
    QProcess& process = *m_processes.emplace_back(std::make_unique<QProcess>());
    const bool isOurs = path.startsWith(QCoreApplication::applicationDirPath());
    process.setProcessChannelMode(isOurs ? QProcess::ForwardedChannels : QProcess::SeparateChannels);
    // Nothing is left behind even by a test that is killed.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process.start(path, arguments);
    if (!process.waitForStarted(int(patience.count())))
        throw std::runtime_error("cannot start " + path.toStdString());
    return process;
}

void Desktop::startDisplay(QSize size)
{
    // The server picks a free number and prints it when it is ready. With -r a key that is released late does not
    // repeat.
    const QString screen = QString("%1x%2x24").arg(size.width()).arg(size.height());
    QProcess& server = launch(
        tool("Xvfb"), {"-displayfd", "1", "-screen", "0", screen, "-dpi", "96", "-nolisten", "tcp", "-noreset", "-r"});
    waitUntil("the X server", [&] { return server.canReadLine(); });
    sandbox().setEnv("DISPLAY", ':' + server.readLine().trimmed());
}

void Desktop::startWindowManager()
{
    const QString settings = sandbox().write("desktop/openbox.xml", windowManagerSettings);
    const QString ready = sandbox().path("desktop/ready");
    launch(tool("openbox"), {"--sm-disable", "--config-file", settings, "--startup", "touch " + ready});
    waitUntil("the window manager", [&] { return QFile::exists(ready); });
}

QProcess& Desktop::start(const QString& program, const QStringList& arguments)
{
    return launch(siblingProgram(program), arguments);
}

int Desktop::waitForExit(QProcess& program)
{
    waitUntil("the end of " + program.program(), [&] { return program.state() == QProcess::NotRunning; });
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

std::vector<Control> Desktop::inspect(const QByteArray& request)
{
    std::vector<Control> controls;
    for (const QFileInfo& socket : QDir(m_socketFolder).entryInfoList(QDir::System)) {
        for (const QJsonValue control : ask(socket.filePath(), request))
            controls.push_back(Control::fromJson(control.toObject()));
    }
    return controls;
}

std::vector<Control> Desktop::findAll(const Match& match)
{
    std::vector<Control> controls = inspect();
    std::erase_if(controls, std::not_fn(match));
    return controls;
}

QStringList Desktop::texts(const Match& match)
{
    QStringList texts;
    for (const Control& control : findAll(match))
        texts.append(control.text);
    return texts;
}

bool Desktop::takesInput(const Control& control)
{
    // A program goes on believing for a while that a window is active, so the window manager is asked too.
    const auto activeWindow = [] { return runProgram(tool("xdotool"), {"getactivewindow"}).output.toLongLong(); };
    return control.menuIsOpen || (control.windowIsActive && activeWindow() == control.windowId);
}

void Desktop::waitUntil(const QString& what, const std::function<bool()>& condition)
{
    for (const QDeadlineTimer deadline(patience); !condition(); QCoreApplication::processEvents()) {
        if (deadline.hasExpired()) {
            QString report = "waited in vain for " + what + "; the screen shows:";
            for (const Control& control : inspect()) {
                if (!control.text.isEmpty() || !control.name.isEmpty())
                    report += (control.type == "window" ? "\n" : "\n    ") + control.describe();
            }
            throw std::runtime_error(report.toStdString());
        }
        QThread::msleep(pollInterval.count());
    }
}

Control Desktop::waitForControl(const Match& match, const QString& state,
                                const std::function<bool(const Control&)>& test)
{
    Control found;
    waitUntil(match.describe() + state, [&] {
        const std::vector<Control> controls = findAll(match);
        const auto control = std::ranges::find_if(controls, test);
        if (control != controls.end())
            found = *control;
        return control != controls.end();
    });
    return found;
}

Control Desktop::waitFor(const Match& match)
{
    return waitForControl(match, {}, [](const Control&) { return true; });
}

Control Desktop::waitForEnabled(const Match& match)
{
    return waitForControl(match, " to be enabled and in sight",
                          [](const Control& control) { return control.enabled && !control.area.isEmpty(); });
}

void Desktop::waitUntilGone(const Match& match)
{
    waitUntil(match.describe() + " to go", [&] { return !shows(match); });
}

void Desktop::activate(const Match& match)
{
    // Who disagrees, when it never comes: the program, or the window manager.
    QString last;
    try {
        waitUntil(match.describe() + " to be in the active window", [&] {
            const Control control = waitForEnabled(match);
            if (takesInput(control))
                return true;
            const QString managersWindow = runProgram(tool("xdotool"), {"getactivewindow"}).output.trimmed();
            last =
                QString("\nlast seen: window %1, which the program %2 active; the window manager's active window: %3")
                    .arg(control.windowId)
                    .arg(control.windowIsActive ? "holds" : "does not hold")
                    .arg(managersWindow);
            // A dialog that came and went quickly can leave the window manager's focus in place while the program
            // missed its coming back, and asking again changes nothing: the focus leaves and comes back, as when a
            // user clicks elsewhere and then into the window.
            if (!control.windowIsActive && managersWindow.toLongLong() == control.windowId) {
                const QString root = runProgram(tool("xdotool"), {"search", "--maxdepth", "0", ""}).output.trimmed();
                runProgram(tool("xdotool"), {"windowfocus", root});
            }
            runProgram(tool("xdotool"), {"windowactivate", QString::number(control.windowId)});
            return false;
        });
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(failure.what() + last.toStdString());
    }
}

Control Desktop::pointAt(const Match& match)
{
    activate(match);
    Control control = waitForEnabled(match);
    waitUntil(match.describe() + " to stand still", [&] {
        // A menu ignores a pointer that has not moved inside it.
        const QRect area = control.area;
        xdotool(moveTo(area.center() + QPoint(1, 1)) + moveTo(area.center()));
        control = waitForEnabled(match);
        return control.area == area;
    });
    return control;
}

void Desktop::click(const Match& match)
{
    clickAt(pointAt(match).area.center());
}

void Desktop::clickAt(QPoint point)
{
    inspect(separateClicks);
    xdotool(moveTo(point) + QStringList{"click", "--delay", "0", "1"});
}

void Desktop::doubleClick(const Match& match)
{
    // Leaving the spot first makes the program forget an earlier click on it.
    const QPoint point = pointAt(match).area.center();
    xdotool(moveTo(point + QPoint(aside, 0)));
    inspect(joinClicks);
    xdotool(moveTo(point) + QStringList{"click", "--repeat", "2", "--delay", "10", "1"});
}

void Desktop::rightClick(const Match& match)
{
    pointAt(match);
    inspect(separateClicks);
    xdotool({"click", "--delay", "0", "3"});
}

void Desktop::chooseMenu(const QStringList& path, const QString& program)
{
    click({.type = "menu", .text = path.first(), .program = program});
    for (const QString& item : path.mid(1))
        click({.type = "menu item", .text = item, .program = program});
}

void Desktop::choose(const Match& comboBox, const QString& item)
{
    // The list stays open only if the button comes up within the double-click interval.
    pointAt(comboBox);
    inspect(joinClicks);
    xdotool({"click", "--delay", "0", "1"});
    const Match listItem{.type = "item", .text = item, .inside = "QComboBoxPrivateContainer"};
    // Until the pointer has moved some way, the list takes a click for a part of the one that opened it.
    xdotool(moveTo(waitForEnabled(listItem).area.center() + QPoint(aside, 0)));
    click(listItem);
    waitUntilGone(listItem);
}

void Desktop::fill(const Match& field, const QString& text)
{
    click(field);
    press("ctrl+a BackSpace");
    type(text);
}

void Desktop::drag(QPoint from, QPoint to)
{
    // Step by step, because a program sees only the last of several moves that wait for it.
    constexpr int steps = 4;
    inspect(separateClicks);
    xdotool(moveTo(from) + QStringList{"mousedown", "1"});
    for (int step = 1; step <= steps; ++step)
        xdotool(moveTo(from + (to - from) * step / steps));
    xdotool({"mouseup", "1"});
}

void Desktop::type(const QString& text)
{
    xdotool({"type", "--delay", "2", "--", text});
}

void Desktop::press(const QString& keys)
{
    for (const QString& key : keys.split(' '))
        xdotool({"key", key});
}

void Desktop::xdotool(const QStringList& arguments)
{
    const ProgramResult result = runProgram(tool("xdotool"), arguments);
    if (result.exitCode != 0)
        throw std::runtime_error(("xdotool " + arguments.join(' ') + ": " + result.errors).toStdString());
    inspect();
}

} // namespace zek::test
