#include "autorun_server/auto_run.h"

#include "platform/core/desktop.h"
#include "platform/core/files.h"
#include "platform/core/prompts.h"
#include "platform/core/registry/registry.h"
#include "platform/core/text.h"
#include "platform/core/wait.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace zek::autorun {
namespace {

using automation::Reply;
using automation::Type;

const automation::ClassRegistration registration(IAutoRun::progId, automation::make<CAutoRun>);

constexpr const char* switchName = "AutoRun";
/// What the viewer last told of the run; see `tellOfTrouble`.
constexpr const char* troubleName = "AutoRun Trouble";
constexpr Milliseconds longestViewerStart = 10s;

RegistryKey viewerKey(RegistryRoot root = RegistryRoot::CurrentUser)
{
    return {root, "Software\\ZEK\\Sarvex"};
}

RegistryKey queueKey(RegistryRoot root = RegistryRoot::CurrentUser)
{
    return viewerKey(root).child("AutoSessionFiles");
}

short statusOf(bool succeeded)
{
    return succeeded ? success : failure;
}

QStringList queuedPaths()
{
    QStringList paths = queueKey().valueNames();
    paths.removeAll(QString());
    return paths;
}

void copyMachineDefaults()
{
    if (!queueKey().exists())
        queueKey(RegistryRoot::LocalMachine).copyTo(queueKey());
    if (viewerKey().exists() && !viewerKey().text(switchName)) {
        if (const auto machineSwitch = viewerKey(RegistryRoot::LocalMachine).text(switchName))
            viewerKey().setText(switchName, *machineSwitch);
    }
}

/// The registered viewer; before any has registered itself, the one beside this program.
QString findViewer()
{
    if (const auto registered = RegistryKey(RegistryRoot::ClassesRoot, viewerPathKey).text({}))
        return *registered;
    const QString beside = siblingProgram("Sarvex");
    return QFile::exists(beside) ? beside : QString();
}

/// An answer about the run carries what holds it up, or what it left unprinted.
Reply aboutTheRun(Reply reply)
{
    const QStringList troubles = viewerKey().textList(troubleName).value_or(QStringList());
    reply.notes.append(troubles);
    reply.incomplete = reply.incomplete || !troubles.isEmpty();
    return reply;
}

bool isViewerRunning()
{
    return automation::connectRunning(viewerProgId) != nullptr;
}

bool signalViewer(const char* message)
{
    const auto viewer = automation::connectRunning(viewerProgId);
    return viewer && viewer->notify(message);
}

} // namespace

CAutoRun::CAutoRun() : m_viewerPath(findViewer())
{
    copyMachineDefaults();
    addMethods();
}

void CAutoRun::addMethods()
{
    using In = const QVariantList&;
    const automation::Parameter pathOutput{"path", Type::Text, true};

    addMethod({1, "AddRecordToRegistry", {{"path"}, {"showName"}}, [this](In in) {
                   return Reply{AddRecordToRegistry(in[0].toString(), in[1].toString())};
               }});
    addMethod({2, "LaunchGraph", {}, [this](In) { return Reply{LaunchGraph()}; }});
    addMethod({3, "EnableAutoRun", {{"enable", Type::Short}}, [this](In in) {
                   return Reply{EnableAutoRun(in[0].toInt() != 0)};
               }});
    addMethod({4, "isAutoMode", {{"enabled", Type::Short, true}}, [this](In) {
                   bool enabled = false;
                   const short status = isAutoMode(enabled);
                   return aboutTheRun(Reply{status, {int(enabled)}});
               }});
    addMethod({5, "StartAutoRun", {}, [this](In) { return aboutTheRun(Reply{StartAutoRun()}); }});
    addMethod({6, "StopAutoRun", {}, [this](In) { return aboutTheRun(Reply{StopAutoRun()}); }});
    addMethod({7, "GetRecordFromRegistry", {pathOutput}, [this](In) {
                   QString path;
                   const short status = GetRecordFromRegistry(path);
                   return Reply{status, {path}};
               }});
    addMethod({8, "DeleteRecordFromRegistry", {{"path"}}, [this](In in) {
                   return Reply{DeleteRecordFromRegistry(in[0].toString())};
               }});
    addMethod({9, "GetRecordNameAndShowName", {pathOutput, {"showName", Type::Text, true}}, [this](In) {
                   QString path;
                   QString showName;
                   const short status = GetRecordNameAndShowName(path, showName);
                   return Reply{status, {path, showName}};
               }});
    addMethod({10, "GetRecordCount", {{"count", Type::Short, true}}, [this](In) {
                   short count = 0;
                   const short status = GetRecordCount(count);
                   return aboutTheRun(Reply{status, {count}});
               }});
}

short CAutoRun::AddRecordToRegistry(const QString& path, const QString& showName)
{
    return statusOf(!path.isEmpty() && queueKey().setText(path, showName));
}

short CAutoRun::DeleteRecordFromRegistry(const QString& path)
{
    return statusOf(queueKey().exists() && queueKey().removeValue(path));
}

short CAutoRun::GetRecordFromRegistry(QString& path) const
{
    QString showName;
    return GetRecordNameAndShowName(path, showName);
}

short CAutoRun::GetRecordNameAndShowName(QString& path, QString& showName) const
{
    const QStringList paths = queuedPaths();
    if (paths.isEmpty())
        return failure;
    path = paths.first();
    showName = queueKey().text(path).value_or(QString());
    return success;
}

short CAutoRun::GetRecordCount(short& count) const
{
    if (!queueKey().exists())
        return failure;
    count = short(std::min<qsizetype>(queuedPaths().size(), std::numeric_limits<short>::max()));
    return success;
}

short CAutoRun::EnableAutoRun(bool enable)
{
    return statusOf(viewerKey().setText(switchName, enable ? "TRUE" : "FALSE"));
}

short CAutoRun::isAutoMode(bool& enabled) const
{
    enabled = equalsIgnoreCase(viewerKey().text(switchName).value_or(QString()), u"TRUE");
    return statusOf(viewerKey().exists());
}

short CAutoRun::LaunchGraph()
{
    if (m_viewerPath.isEmpty() || isViewerRunning())
        return success;
    if (const QString fault = settingProgramFault(m_viewerPath); !fault.isEmpty()) {
        prompts::warn(format("The viewer %s is not started: %s.", m_viewerPath, fault));
        return failure;
    }
    return statusOf(startDetached(m_viewerPath) && waitUntil(isViewerRunning, longestViewerStart, UserInput::Hold));
}

short CAutoRun::StartAutoRun()
{
    viewerKey().removeValue(troubleName);
    if (LaunchGraph() != success)
        return failure;
    return statusOf(signalViewer(startAutoModeMessage) || m_viewerPath.isEmpty());
}

short CAutoRun::StopAutoRun()
{
    return statusOf(signalViewer(stopAutoModeMessage));
}

void CAutoRun::tellOfTrouble(const QString& text)
{
    if (text.isEmpty()) {
        viewerKey().removeValue(troubleName);
        return;
    }
    viewerKey().setTextList(troubleName, viewerKey().textList(troubleName).value_or(QStringList()) << text);
    QDir().mkpath(QFileInfo(logPath()).absolutePath());
    QFile log(logPath());
    if (log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        log.write(QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() + ' ' + text.toUtf8() + '\n');
}

} // namespace zek::autorun
