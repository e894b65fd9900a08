#include "console/system_doc.h"

#include "autorun_server/auto_run_interface.h"
#include "console/commands.h"
#include "console/sarvex_document.h"
#include "console/settings/console_settings.h"
#include "console_framework/core/folders.h"
#include "console_framework/ui/console_notice.h"
#include "device_comms/link/answer_wait.h"
#include "device_comms/services/ied_config.h"
#include "platform/core/files.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "platform/ui/workbook.h"
#include "record_file/generic_record.h"

#include <QDir>
#include <QPointer>
#include <QScopedValueRollback>

namespace zek::bridgedeck {

using namespace keelson;

namespace {

constexpr const char* viewerSilentText = "Sarvex is running, but does not answer. Close it, and choose Graph again.";

/// A viewer that does not answer, or a wait that the user gave up, ends the whole Graph.
bool endsTheGraph(const automation::Error& error)
{
    return dynamic_cast<const automation::NoAnswer*>(&error) || dynamic_cast<const automation::GivenUp*>(&error);
}

/// Why the viewer would not show itself: the night's print run that it is in, or what it said.
QString whyNotShown(const QString& said)
{
    bool printing = false;
    try {
        automation::create<autorun::IAutoRun>(autorun::IAutoRun::progId)->isAutoMode(printing);
    } catch (const automation::Error&) {
        // Without the server no run can be going on.
    }
    if (printing)
        return "Sarvex is printing the queued records automatically, and shows no record meanwhile. The run ends once "
               "the queue is printed, or at once with StopAutoRun (automate ZEK.RegManager.AutoRun StopAutoRun); "
               "then choose Graph again.";
    return said.isEmpty() ? QStringLiteral("Sarvex could not show its window.") : said;
}

/// The plug-ins that work on the recorder; the other two work on settings files.
constexpr PlugIn deviceBoundPlugIns[] = {PlugIn::UtilityMgr, PlugIn::MeterView, PlugIn::EventList,
                                         PlugIn::CDRMgr,     PlugIn::RecordMgr, PlugIn::TrendMgr};

struct RecordTypeName {
    std::uint16_t type;
    const char* name;
};

constexpr std::uint16_t lastVersionWithOldTypes = 3;
constexpr RecordTypeName oldRecordTypes[] = {{1, "Either Fault or Swing"}, {2, "Trend"}};

constexpr std::uint16_t namedTypeBits = 0x10B;
constexpr RecordTypeName recordTypes[] = {
    {0x001, "Fault"},
    {0x002, "Swing"},
    {0x003, "Fault and Swing"},
    {0x008, "Trend"},
    {0x00B, "Trend and Fault and Swing"},
    {0x100, "Continuous Disturbance"},
};

QString nameOfType(std::span<const RecordTypeName> names, std::uint16_t type)
{
    const auto found = std::ranges::find(names, type, &RecordTypeName::type);
    return found != names.end() ? found->name : QString();
}

bool isSameLink(const cIEDDef& a, const cIEDDef& b)
{
    if (a.name != b.name || a.linkType != b.linkType)
        return false;
    return a.linkType == SerialLink || (a.linkType == NetworkLink && a.ipAddress == b.ipAddress) ||
           (a.linkType == ModemLink && a.phoneNumber == b.phoneNumber);
}

QString viewerHelpFile()
{
    if (const auto name = GetHelpFile())
        return *name;
    prompts::warn("Unable to find name of ZOZEvor file in registry.");
    return "voran manual2.pdf";
}

} // namespace

cSystemDoc::cSystemDoc(std::vector<PlugInTemplate> plugIns) : m_plugIns(std::move(plugIns))
{
    m_bClosing = false;
    mCurrentIED.linkType = NoLink;
}

cSystemDoc::~cSystemDoc()
{
    try {
        if (m_viewer)
            m_viewer->CloseSarvex();
    } catch (const automation::Error&) {
        // The user has closed it already.
    }
}

const PlugInTemplate* cSystemDoc::templateOf(PlugIn kind) const
{
    const auto found = std::ranges::find(m_plugIns, kind, &PlugInTemplate::kind);
    return found != m_plugIns.end() ? &*found : nullptr;
}

void cSystemDoc::launch(PlugIn kind)
{
    const PlugInTemplate* plugIn = templateOf(kind);
    Workbook* workbook = mMainMenuFrame ? mMainMenuFrame->workbook() : nullptr;
    if (!plugIn || !workbook || GetCurrentIED().isEmpty())
        return;

    cBridgedeckWorksheet* frame = frameOf(kind);
    if (!frame)
        openFrame(*plugIn, *workbook);
    else if (isRunning(kind) && frame == workbook->activeWorksheet())
        frame->ShowWorksheet(true);
    else if (isRunning(kind))
        workbook->activateWorksheet(*frame);
}

void cSystemDoc::openFrame(const PlugInTemplate& plugIn, Workbook& workbook)
{
    std::unique_ptr<cBridgedeckWorksheet> frame = plugIn.makeFrame();
    // The configuration editor, opened from the configuration manager, has no entry of its own and shows its icon.
    const keelson::PlugIn iconOf =
        plugIn.kind == keelson::PlugIn::ConfigView ? keelson::PlugIn::ConfigMgr : plugIn.kind;
    if (const auto manager = std::ranges::find(managers(), iconOf, &Manager::plugIn); manager != managers().end())
        frame->setWindowIcon(suiteIcon(manager->command.icon));

    // The one place of a plug-in's registration: it runs until its frame closes, and its frame stays registered
    // until it is destroyed (the worksheet's destructor deregisters it).
    registerFrame(plugIn.kind, frame.get());
    setRunning(plugIn.kind, true);
    QObject::connect(frame.get(), &cBridgedeckWorksheet::closing, [kind = plugIn.kind] {
        if (cBridgedeckDocBase* document = instance())
            document->setRunning(kind, false);
    });
    // A user who cancels the wait for the recorder's first answer gives the manager up: it closes, and the link
    // stays for the next one.
    const int cancelledBefore = linkwell::cCommBase::CancelledLogIns();
    cBridgedeckWorksheet* opened = cBridgedeckWorksheet::open(std::move(frame), plugIn.mainView, workbook);
    if (opened && linkwell::cCommBase::CancelledLogIns() != cancelledBefore)
        opened->IssueCloseCommand();
}

void cSystemDoc::LaunchConfigMgr(int mode)
{
    if (!GetCurrentIED().isEmpty() && !IsRunningConfigMgr())
        mLaunchMode = mode;
    launch(PlugIn::ConfigMgr);
}

void cSystemDoc::LaunchVoranConfigView(const QString& file, bool fromIED)
{
    if (GetCurrentIED().isEmpty())
        return;
    mConfigFilename = file;
    if (!IsRunningVoranConfigView())
        mConfigFromIED = fromIED;
    launch(PlugIn::ConfigView);
}

/// A frame that is busy closes when its work ends, and one with unsaved work asks the user.
void cSystemDoc::askToClose(PlugIn kind)
{
    const QPointer frame(frameOf(kind));
    if (frame && !frame->isClosed())
        frame->IssueCloseCommand();
}

bool cSystemDoc::SetCurrentDevice()
{
    const bool changed = !isSameLink(mActiveIED, mCurrentIED);
    // What the frames save as they close belongs to the device that they were opened for.
    if (changed) {
        for (const PlugInTemplate& plugIn : m_plugIns)
            askToClose(plugIn.kind);
    }
    mCurrentIED = mActiveIED;
    if (changed)
        UpdateAllViews(nullptr, HintDeviceChanged);
    return changed;
}

void cSystemDoc::SetConnected(bool connected)
{
    mConnected = connected;
    if (!connected) {
        for (const PlugIn kind : deviceBoundPlugIns)
            askToClose(kind);
    } else if (const auto name = cIEDDef::GetActiveIED()) {
        mCurrentIED.ReadFromRegistry(*name);
    }
}

const sUnitIdent* cSystemDoc::ReadUnitIdent()
{
    if (!mUnitIdent && mConnected) {
        sUnitIdent unit;
        if (linkwell::cIEDconfig(GetCurrentIED()).GetUnitID(unit, linkwell::AccessCheck::Skip) == linkwell::result::Ok)
            mUnitIdent = unit;
    }
    return cBridgedeckDocBase::ReadUnitIdent();
}

const cVersion* cSystemDoc::ReadIEDVersion()
{
    if (const sUnitIdent* unit = mIEDVersion ? nullptr : ReadUnitIdent())
        mIEDVersion.emplace(unit->firmwareVersion);
    return cBridgedeckDocBase::ReadIEDVersion();
}

const sIED_Identification* cSystemDoc::ReadIED_Identification()
{
    if (!mConnected || !ReadIEDVersion())
        return nullptr;
    sIED_Identification identification;
    if (linkwell::cIEDconfig(GetCurrentIED()).GetIED_Identification(identification) != linkwell::result::Ok)
        return nullptr;
    return &mIEDIdentification.emplace(identification);
}

void cSystemDoc::UpdateAllViews(View* sender, const Hint& hint)
{
    if (hint.id() == HintConnected || hint.id() == HintDisconnected) {
        mIEDVersion.reset();
        mUnitIdent.reset();
        mIEDIdentification.reset();
    }
    cBridgedeckDocBase::UpdateAllViews(sender, hint);
}

QString cSystemDoc::GetCurrentWorkingDir() const
{
    return programFolder() + '/';
}

QString cSystemDoc::GetRecordType(std::uint16_t version, std::uint16_t type) const
{
    return version <= lastVersionWithOldTypes ? nameOfType(oldRecordTypes, type)
                                              : nameOfType(recordTypes, type & namedTypeBits);
}

QStringList cSystemDoc::deviceFiles(const QString& pattern) const
{
    const QString folder = deviceFolder();
    if (folder.isEmpty() || MKDIR_EX(folder) != 0)
        return {};
    QStringList paths;
    for (const QString& name : QDir(folder).entryList({pattern}, QDir::Files, QDir::Name))
        paths.append(joinPath(folder, name));
    return paths;
}

std::optional<QStringList> cSystemDoc::GetTrendEventList(const QString& path, const OleDate& from, const OleDate& to)
{
    return orsel::cGenericRecord("Trend Manager", path).GetTrendEventList(from, to);
}

bool cSystemDoc::LaunchGraph(const QString& path, const QString& showName)
{
    // Chosen while another Graph waits for the viewer, it would wait inside that one, which could then neither end nor
    // take its Cancel before it: it is shown after that one, under the same wait.
    if (m_graphsAsked) {
        m_graphsAsked->push_back({path, showName});
        return true;
    }
    std::deque<AskedGraph> asked{{path, showName}};
    bool firstShown = false;
    QString problem;
    {
        const QScopedValueRollback asking(m_graphsAsked, &asked);
        // The viewer may be slow to start, or stopped: the wait is counted, and its Cancel gives it up.
        linkwell::cAnswerWait wait(keelson::mainWindow(), "Graph", {}, linkwell::cAnswerWait::Shown::OnceNoticed,
                                   "Sarvex");
        const automation::GiveUpWhen giveUp([&wait] { return wait.isCancelled(); });
        try {
            for (bool first = true; !asked.empty() && problem.isEmpty(); first = false) {
                const AskedGraph next = asked.front();
                asked.pop_front();
                wait.setStage(format("Showing %s in Sarvex", next.showName));
                problem = showRecord(next.path, next.showName);
                firstShown = first ? problem.isEmpty() : firstShown;
            }
        } catch (const automation::GivenUp&) {
            // The user's own Cancel, which needs no word, and gives up the records chosen meanwhile too.
            return false;
        } catch (const automation::NoAnswer&) {
            m_viewer.reset();
            problem = viewerSilentText;
        }
        wait.end();
    }
    // Once the wait has gone, so that a Graph chosen while the box is up is a Graph of its own.
    if (!problem.isEmpty())
        prompts::warn(problem);
    return firstShown;
}

QString cSystemDoc::showRecord(const QString& path, const QString& showName)
{
    if (const auto viewer = m_viewer) {
        try {
            viewer->Add(path, showName);
            return {};
        } catch (const automation::Error& error) {
            if (endsTheGraph(error))
                throw;
            // The user has closed the viewer since the last record.
            m_viewer.reset();
        }
    }
    return showInNewViewer(path, showName);
}

QString cSystemDoc::showInNewViewer(const QString& path, const QString& showName)
{
    std::shared_ptr<ISarvexDocument> viewer;
    try {
        viewer = std::make_shared<ISarvexDocument>();
    } catch (const automation::Error& error) {
        if (endsTheGraph(error))
            throw;
        return QStringLiteral("Please check whether the Sarvex application is registered !!");
    }
    try {
        // A viewer that shows nothing would take the record out of sight, and the next call would fail for it.
        if (viewer->ActivateGraph() != 0)
            return whyNotShown({});
        viewer->SetHelpFile(viewerHelpFile());
        viewer->Add(path, showName);
    } catch (const automation::Error& error) {
        if (endsTheGraph(error))
            throw;
        return whyNotShown(error.text());
    }
    m_viewer = viewer;
    return {};
}

} // namespace zek::bridgedeck
