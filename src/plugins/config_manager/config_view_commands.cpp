// The commands of the configuration manager's view.
#include "plugins/config_manager/config_view.h"

#include "config_model/ui/confirm_version_dlg.h"
#include "console_framework/core/ied_def.h"
#include "console_framework/ui/console_notice.h"
#include "console_framework/ui/dialogs/verify_dlg.h"
#include "console_framework/ui/plug_in_document.h"
#include "device_comms/blocks/settings_blocks.h"
#include "device_comms/link/answer_wait.h"
#include "device_comms/link/unanswered_watch.h"
#include "platform/core/profile.h"
#include "platform/core/prompts.h"
#include "plugins/config_manager/config_dialogs.h"
#include "plugins/config_manager/core/config_files.h"
#include "plugins/config_manager/core/config_load.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <type_traits>

namespace zek::setkeeper {

namespace {

/// After the editor has been opened.
constexpr auto closeDelay = std::chrono::milliseconds(60);
constexpr char fileFilter[] = "Voran Config File (*.vrs)";

/// The recorder and the console, as a load sees them.
class RecorderTarget : public LoadTarget {
public:
    RecorderTarget(View* sender, std::shared_ptr<linkwell::cIEDconfig> service)
        : m_sender(sender), m_service(std::move(service))
    {
    }

    bool isConnected() override { return m_service && m_service->IsConnected(); }
    int generation() override { return document() ? document()->GetIedGen() : 0; }
    int systemFrequency() override { return document() ? document()->GetSystemFreq() : 0; }
    int settingsVersion() override { return document() ? document()->GetRequiredSettingsVersion() : 1; }
    int commVersion() override { return document() ? document()->GetCommVersion() : 0; }
    std::optional<int> sampleRate() override
    {
        const int rate = asking("Getting Settings", [this] { return m_service->GetSampleRate(); });
        return m_unanswered || m_cancelledBeforeUpload ? std::nullopt : std::optional(rate);
    }
    std::optional<int> continuousRecordingState() override
    {
        linkwell::sCdrInfo info;
        const linkwell::Result read = asking("Asking the IED about its Continuous Disturbance Recording (CDR)",
                                             [&] { return m_service->GetCDRInfo(info); });
        // An answer that came as the user cancelled ends the send all the same.
        if (read != linkwell::result::Ok || m_cancelledBeforeUpload)
            return std::nullopt;
        return info.state;
    }
    linkwell::Result putSettingsFile(const QString& path) override
    {
        const linkwell::UnansweredWatch watch;
        const linkwell::Result sent = m_service->PutSettingsFile(path);
        m_unanswered = watch.seen();
        m_cancelledAfterUpload = sent == linkwell::result::Cancelled && m_service->mSettingsSent;
        m_putUnanswered = m_unanswered || m_cancelledAfterUpload;
        return sent;
    }
    /// The settings themselves went out and were not confirmed, as against the question before them.
    bool putWentUnanswered() const { return m_putUnanswered; }
    bool wentUnanswered() const override { return m_unanswered; }
    bool cancelledAfterUpload() const override { return m_cancelledAfterUpload; }
    bool cancelledBeforeUpload() const override { return m_cancelledBeforeUpload; }
    void settingsSending() override
    {
        if (document())
            document()->UpdateAllViews(m_sender, Hint(keelson::HintLoadingSettings));
    }
    void sampleRateChanged() override { keelson::postConsoleNotice(keelson::ConsoleNotice::SampleRateChanged); }

private:
    static keelson::cPlugInDocument* document() { return keelson::PaneView::GetDocument(); }

    /// A question before the upload: a wait longer than the line's own pauses shows the window that counts it, whose
    /// Cancel ends the question without taking the link for lost.
    template <typename Request>
    std::invoke_result_t<Request> asking(const QString& stage, Request request)
    {
        const linkwell::UnansweredWatch watch;
        linkwell::cAnswerWait wait(keelson::mainWindow(), "Load to IED", stage,
                                   linkwell::cAnswerWait::Shown::OnceNoticed);
        auto answer = request();
        m_cancelledBeforeUpload = wait.isCancelled();
        wait.end();
        m_unanswered = watch.seen();
        return answer;
    }

    View* m_sender;
    std::shared_ptr<linkwell::cIEDconfig> m_service;
    bool m_unanswered = false;
    bool m_putUnanswered = false;
    bool m_cancelledAfterUpload = false;
    bool m_cancelledBeforeUpload = false;
};

/// The settings of a send that went unanswered.
struct UnconfirmedSend {
    QByteArray sent;
    /// The user cancelled the wait; else the link was lost.
    bool cancelled = false;
};

} // namespace

void cConfigMgrLHSView::checkUnconfirmedSend()
{
    const keelson::cIEDDef recorder = device();
    std::optional<UnconfirmedSend> send = linkwell::UnconfirmedChanges<UnconfirmedSend>::take(recorder);
    const auto service = m_link.get();
    if (!send)
        return;
    const QTemporaryDir aside;
    keelson::cIEDDef fetching = recorder;
    fetching.configsFolder = aside.path();
    QString fetched;
    std::optional<QByteArray> present;
    if (service && service->IsConnected() && aside.isValid() &&
        service->GetSettingsFile(fetching, fetched) == linkwell::result::Ok && !isDestroyed())
        present = readFile(fetched);
    if (isDestroyed())
        return;
    if (!present) {
        // The next connect reads them again.
        linkwell::UnconfirmedChanges<UnconfirmedSend>::keep(recorder, std::move(*send));
        return;
    }
    const QString unconfirmed = QString("The new settings that the IED did not confirm before %1 were ")
                                    .arg(send->cancelled ? "the wait was cancelled" : "the link was lost");
    if (holdsEverySetting(*present, send->sent))
        prompts::show({.text = unconfirmed + "taken: the IED holds them.", .icon = prompts::Icon::Information});
    else
        prompts::warn(unconfirmed + "not taken: the IED holds other settings. Load them again to send them.");
}

void cConfigMgrLHSView::openInEditor(const QString& path, bool fromIED)
{
    if (keelson::cPlugInDocument* doc = GetDocument())
        doc->LaunchVoranConfigView(path, fromIED);
    m_closeTimer.start(closeDelay);
}

void cConfigMgrLHSView::OnConfigmgrEdit()
{
    const Busy busy(*this);
    const Selection chosen = selection();
    if (!chosen.single())
        return;
    if (chosen.first == m_present) {
        const auto service = m_link.get();
        if (!service || !service->IsConnected())
            return;
        // Fetched aside first: a file of the recorder's name in the folder may be the user's own.
        const QTemporaryDir aside;
        keelson::cIEDDef fetching = device();
        const QString folder = fetching.configsFolder;
        fetching.configsFolder = aside.path();
        if (!aside.isValid()) {
            prompts::show({.text = QStringLiteral("Could not make a folder to fetch the IED's settings into, in %1: %2")
                                       .arg(QDir::tempPath(), aside.errorString()),
                           .caption = "Config Manager",
                           .icon = prompts::Icon::Error});
            return;
        }
        QString fetched;
        if (service->GetSettingsFile(fetching, fetched) != linkwell::result::Ok || isDestroyed())
            return;
        const std::optional<QString> path = placePresentSettings(fetched, folder);
        if (!path)
            return;
        const Profile settings = Profile::load(*path).value_or(Profile());
        if (checkEditable(settings.integer("ID", "SETTINGS_VERS", 0)))
            openInEditor(*path, true);
        return;
    }
    if (cConfigMgrLocalConfig* entry = chosen.entry) {
        entry->refresh();
        if (checkEditable(entry->settingsVersion()))
            openInEditor(entry->path(), false);
    }
}

void cConfigMgrLHSView::OnConfigmgrGetFromIED()
{
    const auto service = m_link.get();
    if (!service || !service->IsConnected())
        return UpdateButtons();
    const Busy busy(*this);
    DisableButtons();
    const keelson::cIEDDef definition = device();
    const auto path = getFromIED(definition.configsFolder,
                                 [&](QString& target) { return service->GetSettingsFile(definition, target); });
    if (isDestroyed())
        return;
    if (path) {
        m_list.add(*path);
        m_list.sort(int(ConfigColumn::Name));
        showEntries();
        SelectCfgByName(*path);
    }
}

void cConfigMgrLHSView::OnConfigmgrLoadToIED()
{
    const Selection chosen = selection();
    if (!chosen.single() || !chosen.entry)
        return;
    const auto service = m_link.get();
    if (!service || !service->IsConnected())
        return UpdateButtons();
    const Busy busy(*this);
    DisableButtons();
    const QString path = chosen.entry->path();
    chosen.entry->refresh();
    RecorderTarget target(this, service);
    // The file as it was sent, which may be a converted copy, since the user may change the file meanwhile.
    std::optional<QByteArray> sent;
    const LoadOutcome outcome = loadToIED(
        *chosen.entry, target,
        [this](const QStringList& losses) {
            return voran::cConfirmVersionDlg(this, losses).exec() == QDialog::Accepted;
        },
        &sent);
    if (isDestroyed())
        return;
    // Read back after the next connect.
    if (outcome == LoadOutcome::Unanswered && target.putWentUnanswered() && sent)
        linkwell::UnconfirmedChanges<UnconfirmedSend>::keep(device(),
                                                            {std::move(*sent), target.cancelledAfterUpload()});
    if (cConfigMgrLocalConfig* entry = m_list.find(path); entry && itemOf(path))
        SetLocalItemStrings(*itemOf(path), *entry);
    UpdateFromRemoteNode();
}

bool cConfigMgrLHSView::sendOnStart()
{
    const Busy busy(*this);
    RecorderTarget target(this, m_link.get());
    const QString path = GetDocument()->GetCurrentConfigFilename();
    // As it was sent: the user may lose the file at the question.
    std::optional<QByteArray> sent = readFile(path);
    setkeeper::sendOnStart(path, target, [this](const QString& question) {
        return keelson::cVerifyDlg(question, "Yes, save it", "No, lose it", this).exec() == QDialog::Accepted;
    });
    if (isDestroyed() || !target.putWentUnanswered() || !sent)
        return false;
    linkwell::UnconfirmedChanges<UnconfirmedSend>::keep(device(), {std::move(*sent), target.cancelledAfterUpload()});
    return true;
}

void cConfigMgrLHSView::OnConfigmgrCopy()
{
    const Selection chosen = selection();
    if (!chosen.single() || !chosen.entry)
        return;
    const Busy busy(*this);
    if (copyInPlace(chosen.entry->path()))
        FillTreeCtrl();
}

void cConfigMgrLHSView::OnConfigmgrDelete()
{
    const Selection chosen = selection();
    if (!chosen.entry)
        return;
    const Busy busy(*this);
    const QString question =
        chosen.count > 1
            ? QStringLiteral("Are you sure you want to delete multiple configs from the database?")
            : QStringLiteral("Are you sure you want to remove %1 from the database?").arg(chosen.entry->displayName());
    keelson::cVerifyDlg ask(question, "Delete", "Keep", this);
    ask.MakeSecondButtonDefault();
    if (ask.exec() != QDialog::Accepted || isDestroyed())
        return;
    QStringList paths;
    for (const QTreeWidgetItem* item : m_tree->selectedItems())
        if (const cConfigMgrLocalConfig* entry = entryOf(item))
            paths.append(entry->path());
    for (const QString& path : paths)
        if (deleteConfigFile(path))
            if (const cConfigMgrLocalConfig* entry = m_list.find(path))
                m_list.remove(*entry);
    if (!isDestroyed())
        showEntries();
}

void cConfigMgrLHSView::OnConfigmgrRename()
{
    const Selection chosen = selection();
    if (chosen.single() && chosen.entry)
        m_tree->editItem(chosen.first, 0);
}

void cConfigMgrLHSView::OnItemChanged(QTreeWidgetItem* item, int column)
{
    cConfigMgrLocalConfig* entry = entryOf(item);
    if (m_filling || column != 0 || !entry || item->text(0) == entry->displayName())
        return;
    const QString text = item->text(0);
    m_filling = true;
    item->setText(0, entry->displayName());
    m_filling = false;
    const QString before = entry->path();
    if (renameConfig(*entry, text, configsFolder()) != RenameOutcome::Renamed || isDestroyed())
        return;
    if (QTreeWidgetItem* renamed = itemOf(before)) {
        m_filling = true;
        SetLocalItemStrings(*renamed, *entry);
        m_filling = false;
    }
    m_list.sort(int(ConfigColumn::Name));
    // Put in order once the event that ended the edit has acted: a click on another file chooses the file that was
    // under the pointer, which then stays the chosen one; after Enter the renamed file does.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isDestroyed())
                return;
            showEntries();
            if (QTreeWidgetItem* current = m_tree->currentItem())
                m_tree->scrollToItem(current);
        },
        Qt::QueuedConnection);
}

void cConfigMgrLHSView::OnConfigmgrImport()
{
    const Busy busy(*this);
    const QString source =
        prompts::askPath({.kind = prompts::FileRequest::Kind::Open, .caption = "Import", .filter = fileFilter});
    if (source.isEmpty() || isDestroyed())
        return;
    const auto configuration = readConfiguration(source);
    if (!configuration || isDestroyed())
        return;
    const keelson::cIEDDef definition = device();
    cImportConfigDlg dialog(this, suggestedImportName(source), definition.configsFolder,
                            definition.GetConfigList().value_or(QStringList()));
    if (dialog.exec() != QDialog::Accepted || isDestroyed())
        return;
    writeConfiguration(*configuration, dialog.targetPath());
    if (!isDestroyed()) {
        FillTreeCtrl();
        SelectCfgByName(dialog.targetPath());
    }
}

void cConfigMgrLHSView::OnConfigmgrSaveAs()
{
    const Selection chosen = selection();
    if (!chosen.single() || !chosen.entry)
        return;
    const Busy busy(*this);
    const QString path = chosen.entry->path();
    const auto configuration = readConfiguration(path);
    if (!configuration) {
        FillTreeCtrl();
        return;
    }
    QString initial = path;
    initial.chop(4);
    const QString target = prompts::askPath({.kind = prompts::FileRequest::Kind::Save,
                                             .caption = "Save As",
                                             .initialPath = initial,
                                             .filter = fileFilter,
                                             .defaultExtension = "vrs"});
    if (target.isEmpty() || isDestroyed())
        return;
    writeConfiguration(*configuration, target);
    if (!isDestroyed())
        FillTreeCtrl();
}

void cConfigMgrLHSView::OnConfigmgrDuplicateIED()
{
    const Busy busy(*this);
    keelson::cPlugInDocument* doc = GetDocument();
    cCopyConfigFromIEDDlg dialog(this, doc ? doc->GetCurrentIED() : QString(),
                                 [this](const QString& source) { ConfigmgrCopyFrom(source); });
    dialog.exec();
}

void cConfigMgrLHSView::ConfigmgrCopyFrom(const QString& source)
{
    const auto copied = copyFromOtherIED(source, configsFolder());
    if (!copied || isDestroyed())
        return;
    FillTreeCtrl();
    SelectCfgByName(*copied);
}

void cConfigMgrLHSView::OnConfigmgrNew()
{
    const Busy busy(*this);
    const keelson::cIEDDef definition = device();
    const auto path = createNewConfig(definition.configsFolder, definition.generation, definition.serialNumber);
    if (!path || isDestroyed())
        return;
    m_list.add(*path);
    m_list.sort(int(ConfigColumn::Name));
    showEntries();
    SelectCfgByName(*path);
    openInEditor(*path, false);
}

void cConfigMgrLHSView::OnConfigmgrRefresh()
{
    const Busy busy(*this);
    FillTreeCtrl();
}

} // namespace zek::setkeeper
