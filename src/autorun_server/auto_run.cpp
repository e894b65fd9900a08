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

/// Where the viewer tells of the run when the user's settings cannot be written, as on a full home disk: the runtime
/// folder lies elsewhere, and is the user's alone.
QString strandedTroublePath()
{
    return joinPath(runtimeFolder(), "autorun-trouble.txt");
}

QStringList strandedTroubles()
{
    const auto text = readOwnFile(strandedTroublePath());
    return text ? QString::fromUtf8(*text).split('\n', Qt::SkipEmptyParts) : QStringList();
}

bool appendLine(const QString& path, const QString& line)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text) &&
           file.write(line.toUtf8() + '\n') == line.toUtf8().size() + 1 && file.flush();
}

void clearTroubles()
{
    viewerKey().removeValue(troubleName);
    QFile::remove(strandedTroublePath());
}

/// An answer about the run carries what holds it up, or what it left unprinted.
Reply aboutTheRun(Reply reply)
{
    QStringList troubles = viewerKey().textList(troubleName).value_or(QStringList());
    troubles.append(strandedTroubles());
    reply.notes.append(troubles);
    reply.incomplete = reply.incomplete || !troubles.isEmpty();
    return reply;
}

bool switchIsOff()
{
    return !equalsIgnoreCase(viewerKey().text(switchName).value_or(QString()), u"TRUE");
}

/// A change to the queue or the switch that did not reach the settings file is work left undone, which a script
/// must not take for a refusal that it may ignore.
Reply written(Reply reply)
{
    if (reply.result.toInt() == success)
        return reply;
    reply.notes.append(format("The settings file %s cannot be written.", registryFilePath(RegistryRoot::CurrentUser)));
    reply.incomplete = true;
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

/// Starts the registered viewer, unless another user could have replaced it.
bool startViewer(const QString& path, const QStringList& arguments = {})
{
    if (const QString fault = settingProgramFault(path); !fault.isEmpty()) {
        prompts::warn(format("The viewer %s is not started: %s.", path, fault));
        return false;
    }
    return startDetached(path, arguments).has_value();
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
                   const Reply reply{AddRecordToRegistry(in[0].toString(), in[1].toString())};
                   return in[0].toString().isEmpty() ? reply : written(reply);
               }});
    addMethod({2, "LaunchGraph", {}, [this](In) { return Reply{LaunchGraph()}; }});
    addMethod({3, "EnableAutoRun", {{"enable", Type::Short}}, [this](In in) {
                   return written(Reply{EnableAutoRun(in[0].toInt() != 0)});
               }});
    addMethod({4, "isAutoMode", {{"enabled", Type::Short, true}}, [this](In) {
                   bool enabled = false;
                   const short status = isAutoMode(enabled);
                   return aboutTheRun(Reply{status, {int(enabled)}});
               }});
    addMethod({5, "StartAutoRun", {}, [this](In) { return aboutTheRun(Reply{StartAutoRun()}); }});
    addMethod({6, "StopAutoRun", {}, [this](In) {
                   Reply reply = aboutTheRun(Reply{StopAutoRun()});
                   if (!switchIsOff()) {
                       reply.notes.append(format("Automatic printing stays on: the settings file %s cannot be written.",
                                                 registryFilePath(RegistryRoot::CurrentUser)));
                       reply.incomplete = true;
                   }
                   return reply;
               }});
    addMethod({7, "GetRecordFromRegistry", {pathOutput}, [this](In) {
                   QString path;
                   const short status = GetRecordFromRegistry(path);
                   return Reply{status, {path}};
               }});
    addMethod({8, "DeleteRecordFromRegistry", {{"path"}}, [this](In in) {
                   const QString path = in[0].toString();
                   const bool wasQueued = queuedPaths().contains(path);
                   const Reply reply{DeleteRecordFromRegistry(path)};
                   return wasQueued ? written(reply) : reply;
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
    return statusOf(startViewer(m_viewerPath) && waitUntil(isViewerRunning, longestViewerStart, UserInput::Hold));
}

short CAutoRun::StartAutoRun()
{
    clearTroubles();
    std::unique_ptr<automation::Object> viewer = automation::connectRunning(viewerProgId);
    if (!viewer && m_viewerPath.isEmpty())
        return success;
    // Started as for any client, the viewer serves the run also where there is no screen, and ends with it. It is
    // held until it has the start message: one that a client started goes as soon as no client holds it.
    if (!viewer) {
        const auto connected = [&viewer] { return (viewer = automation::connectRunning(viewerProgId)) != nullptr; };
        if (!startViewer(m_viewerPath, {automation::embeddingArgument}) ||
            !waitUntil(connected, longestViewerStart, UserInput::Hold))
            return failure;
    }
    return statusOf(viewer->notify(startAutoModeMessage));
}

short CAutoRun::StopAutoRun()
{
    // The viewer switches off too as it stops, but only this call can tell the script that the switch stays on. It is
    // switched off first, so that a viewer that does not answer now ends its run once it does.
    const bool switchedOff = EnableAutoRun(false) == success;
    return statusOf(signalViewer(stopAutoModeMessage) && switchedOff);
}

bool CAutoRun::tellOfTrouble(const QString& text)
{
    if (text.isEmpty()) {
        viewerKey().removeValue(troubleName);
        return true;
    }
    QStringList told{text};
    QDir().mkpath(QFileInfo(logPath()).absolutePath());
    if (!appendLine(logPath(), QDateTime::currentDateTime().toString(Qt::ISODate) + ' ' + text))
        told.append(format("The log %s cannot be written.", logPath()));
    if (viewerKey().setTextList(troubleName, viewerKey().textList(troubleName).value_or(QStringList()) << told))
        return true;
    bool stranded = true;
    for (const QString& line : told)
        stranded = appendLine(strandedTroublePath(), line) && stranded;
    return stranded;
}

} // namespace zek::autorun
