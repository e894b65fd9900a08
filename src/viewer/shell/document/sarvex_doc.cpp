#include "viewer/shell/document/sarvex_doc.h"

#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "platform/ui/application.h"
#include "platform/ui/printing.h"
#include "record_info/brevet.h"
#include "record_info/comtrade/code_page.h"
#include "record_info/comtrade/comtrade_reader.h"
#include "viewer/shell/document/server_call.h"
#include "viewer/shell/frame/main_frame.h"
#include "viewer/shell/sarvex_app.h"
#include "viewer/shell/tree/tree_pane_view.h"
#include "viewer/shell/views/tabbed_wnd.h"
#include "viewer/templates/template_manager.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <array>

namespace zek::sarvex {
namespace {

using orsel::RecordType;

constexpr const char* derivedValue = "Derived";

TemplateManager& templates()
{
    return theApp().templateManager();
}

bool isComtradePath(const QString& path)
{
    return equalsIgnoreCase(CBrevet::getExtensionOfFile(path), u"cfg");
}

/// One text for one file, however its path is spelt ("./", "//", a link).
QString fileIdentity(const QString& path)
{
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(file.absoluteFilePath()) : canonical;
}

/// A record that is open keeps the names that it was read with: a code page chosen since counts from its next opening.
void tellOfCodePage(const CBrevet& record)
{
    const brevet::ComtradeReader* reader = record.comtradeReader();
    if (!reader || reader->codePage() == "UTF-8" || reader->codePage() == brevet::chosenCodePage())
        return;
    prompts::inform(format("'%s' is open, its names read in the code page %s: the code page %s counts from its next "
                           "opening.",
                           record.GetRecordShowName(), reader->codePage(), brevet::chosenCodePage()));
}

} // namespace

CSarvexDoc::CSarvexDoc() : m_derived(leadingInt(viewerKey().text(derivedValue).value_or(QString())) != 0)
{
    using enum RecordType;
    handle(Command::Import, [this] { ImportComtrade(); });
    handleIf(
        Command::ShowRecordSummary, [this] { showRecordSummary(); },
        [this] {
            const auto isOfKind = [this](RecordType kind) { return m_selected->isOfKind(kind); };
            return m_selected && !m_openedPaths.isEmpty() &&
                   std::ranges::none_of(std::array{TrendLog, LinkedTrend, EventLog, Continuous}, isOfKind);
        });
    handleIf(
        Command::Export, [this] { exportRecord(); },
        [this] { return m_selected && !m_openedPaths.isEmpty() && m_selected->mayBeExported(); });
}

CSarvexDoc::~CSarvexDoc()
{
    viewerKey().setText(derivedValue, QString::number(int(m_derived)));
}

short CSarvexDoc::Add(const QString& path, const QString& showName)
{
    CMainFrame* frame = mainFrame();
    if (!frame)
        return failure;
    if (frame->IsAutoMode()) {
        // Nothing is opened while the queue is printed, and a caller must not take that for success; nor wait, on a
        // desktop, until somebody answers a box of a viewer that is hidden and perhaps watched by nobody.
        const QString why = refusalInAutoMode(path);
        if (Application::canShowWindows())
            QTimer::singleShot(0, frame, [why] { prompts::warn(why); });
        else
            prompts::warn(why);
        return failure;
    }
    // A record that is open is brought forward as it is, with the views that the user added.
    if (m_openedPaths.contains(fileIdentity(path))) {
        frame->bringToFront();
        const auto open = std::ranges::find(m_records, fileIdentity(path), [](const auto& record) {
            return fileIdentity(record->GetOriginalRecPath());
        });
        if (open != m_records.end())
            tellOfCodePage(**open);
        return success;
    }

    const prompts::WaitCursor waitCursor;
    const CBrevet* record = openRecord(path, showName, m_addCounter);
    if (!record) {
        // The reader of a COMTRADE record has said why already.
        if (!isComtradePath(path)) {
            prompts::warn(QFileInfo::exists(path)
                              ? QString("Invalid record;  Bad CRC or filename or incompatible record version")
                              : format("The record '%s' does not exist.", path));
        }
        return failure;
    }
    frame->bringToFront();
    chooseTemplateForNew(*record);
    frame->postUpdateTemplateCombo();
    return success;
}

QString CSarvexDoc::refusalInAutoMode(const QString& path)
{
    return format("Automatic printing is on: the record %s is not opened.", path);
}

short CSarvexDoc::AddForAutoPrint(const QString& path, const QString& showName, std::vector<prompts::Message>& said)
{
    if (m_openedPaths.contains(fileIdentity(path)))
        return success;
    CMainFrame* frame = mainFrame();
    if (!frame || !QFileInfo::exists(path))
        return failure;

    short result = failure;
    try {
        if (openUnattended(path, showName)) {
            const prompts::Hold printing;
            printing::JobGroup jobs;
            result = frame->GetTabbedWnd()->PrintAllViews() ? success : notPrinted;
            said = printing.messages();
            // The record stays queued and is printed whole once there is room: its views printed so far would come
            // out twice.
            if (const QStringList withdrawn = result == notPrinted ? jobs.withdraw() : QStringList();
                !withdrawn.isEmpty()) {
                const QString removed =
                    format("The views of the record printed before were removed, so that it comes out "
                           "whole once there is room: %s.",
                           withdrawn.join(", "));
                if (said.empty())
                    said.push_back({removed});
                else
                    said.front().text += ' ' + removed;
            }
        }
    } catch (const std::exception& error) {
        qWarning("%s: %s", qPrintable(path), error.what());
    }
    appState().printRunning = false;
    return result;
}

bool CSarvexDoc::openUnattended(const QString& path, const QString& showName)
{
    // A remark on one record, such as a view that it does not support, must not hold up the queue.
    const prompts::Silence nobodyIsThere;
    const CBrevet* record = openRecord(path, showName, m_autoPrintCounter);
    if (!record)
        return false;
    mainFrame()->showMaximized();
    ApplyTemplateByName(chooseTemplateForNew(*record));
    return true;
}

bool CSarvexDoc::ReopenRecord(const QString& path, const QString& showName)
{
    const std::size_t recordCount = m_records.size();
    RemoveOpenedPath(path);
    Add(path, showName);
    if (!m_openedPaths.contains(fileIdentity(path)))
        m_openedPaths.append(fileIdentity(path));
    return m_records.size() > recordCount;
}

void CSarvexDoc::forgetRecord(const CBrevet& record)
{
    if (m_active == &record)
        m_active = nullptr;
    if (m_selected == &record)
        m_selected = nullptr;
}

void CSarvexDoc::RemoveOpenedPath(const QString& path)
{
    m_openedPaths.removeAll(fileIdentity(path));
}

CBrevet* CSarvexDoc::openRecord(const QString& path, const QString& showName, int& copyCounter)
{
    auto record = std::make_unique<CBrevet>(path);
    if (!record->isRecordOK())
        return nullptr;

    m_lastPath = path;
    if (!record->needsWorkingCopy()) {
        ++copyCounter;
    } else if (const auto copy = m_copies.make(path, showName, record->GetSerialNo(), copyCounter)) {
        m_lastPath = *copy;
        record = std::make_unique<CBrevet>(*copy);
    }
    record->SetOriginalRecordPath(path);
    record->SetRecordShowName(showName);
    record->SetUniqueFilePath(m_lastPath);
    record->calculateOnCreate = m_derived;

    // Where the stamps and the rates disagree, every time read off the record depends on which one is followed.
    if (const brevet::ComtradeReader* reader = record->comtradeReader(); reader && !reader->timeAxisRemark().isEmpty())
        prompts::warn(reader->timeAxisRemark(), QFileInfo(path).fileName());

    CBrevet* opened = m_records.emplace_back(std::move(record)).get();
    m_openedPaths.append(fileIdentity(path));
    m_active = opened;
    NoteRecordIED(*opened);
    UpdateAllViews(nullptr, {ViewHint::RecordOpened, opened});
    return opened;
}

void CSarvexDoc::ImportComtrade()
{
    const QString path =
        prompts::askPath({.kind = prompts::FileRequest::Kind::Open,
                          .caption = "Import",
                          .initialPath = m_active ? QFileInfo(m_active->GetOriginalRecPath()).path() : QString(),
                          .filter = "COMTRADE Files (*.cfg)",
                          .defaultExtension = "cfg"});
    if (hasExtension(path, ".cfg"))
        Add(path, CBrevet::ParseFileName(path));
    else if (!path.isEmpty())
        prompts::warn("Please open a valid COMTRADE file");
}

void CSarvexDoc::ApplyTemplateByName(const QString& name)
{
    CMainFrame* frame = mainFrame();
    if (!frame)
        return;
    if (equalsIgnoreCase(name, Template::defaultName)) {
        if (m_active) {
            templates().NewTemplate();
            UpdateAllViews(nullptr, ViewHint::ApplyTemplate);
        }
    } else if (templates().LoadTemplate(name)) {
        frame->GetTreeView()->ApplyTemplate();
    } else if (frame->IsAutoMode()) {
        ApplyTemplateByName(Template::defaultName);
    }
    frame->RefreshLayout();
}

QString CSarvexDoc::chooseTemplateForNew(const CBrevet& record)
{
    // A recorder's default template suits only the devices that it names, so it has to be read first.
    const QString name = Template::GetDefaultTemplateName(record.GetProductType());
    if (record.isRecorder() && !name.isEmpty())
        templates().LoadTemplate(name);
    return chooseTemplateFor(record);
}

QString CSarvexDoc::chooseTemplateFor(const CBrevet& record)
{
    const QString name = Template::GetDefaultTemplateName(record.GetProductType());
    const QString ied = record.GetIEDName();
    const bool suits = !record.isRecorder() || equalsIgnoreCase(GetCurrentTemplate()->FindIEDName(ied), ied);
    if (suits && !name.isEmpty() && templates().LoadTemplate(name))
        return name;
    templates().NewTemplate();
    return Template::defaultName;
}

Template* CSarvexDoc::GetCurrentTemplate() const
{
    return templates().GetCurrentTemplate();
}

CBrevet* CSarvexDoc::GetBrevetByIEDName(const QString& name) const
{
    return mainFrame() ? mainFrame()->GetTreeView()->FindRecordByIEDName(name) : nullptr;
}

void CSarvexDoc::NoteRecordIED(const CBrevet& record)
{
    const QString name = record.GetIEDName();
    appState().currentIedName = name.isEmpty() ? "NoName" : name;
    if (!settings().templateDirectory.isEmpty())
        QDir().mkpath(settings().templateDirectory);
    if (CMainFrame* frame = mainFrame())
        frame->postUpdateTemplateCombo();
}

void CSarvexDoc::showRecordSummary()
{
    constexpr int modeless = 0;
    callServer(m_summaryServer, "ZEK.Glimmet.cGlimmet",
               {m_selected->GetUniqueFilePath(), m_selected->GetRecordShowName(), modeless},
               "Please check to see whether the Record Summary COM Object is registered");
}

void CSarvexDoc::exportRecord()
{
    callServer(m_exportServer, "ZEKOutbinder.IExport", {m_selected->GetOriginalRecPath()},
               "Please check to see whether the Export COM Object is registered");
}

} // namespace zek::sarvex
