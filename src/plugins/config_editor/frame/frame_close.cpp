// Leaving the editor: the close sequence on screen, and the end of the frame.
#include "plugins/config_editor/close/close_dialogs.h"
#include "plugins/config_editor/close/close_sequence.h"
#include "plugins/config_editor/frame/command_view.h"
#include "plugins/config_editor/frame/config_frame.h"
#include "plugins/config_editor/tree/tree_view.h"

#include "config_model/ui/confirm_version_dlg.h"
#include "config_model/voran_cfg.h"
#include "console_framework/ui/console_notice.h"
#include "console_framework/ui/plug_in_document.h"
#include "device_comms/blocks/settings_blocks.h"
#include "device_comms/services/ied_config.h"
#include "platform/ui/document.h"

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>

namespace zek::cfgedit {

namespace {

/// The configuration service of the current recorder.
class RecorderService : public SendService {
public:
    explicit RecorderService(const QString& device) : m_service(device) {}

    bool isConnected() override { return m_service.IsConnected(); }
    std::optional<bool> pmuInstalled() override
    {
        linkwell::sICPmuModuleInfo info;
        if (m_service.GetPMUInfo(info) != linkwell::result::Ok)
            return std::nullopt;
        return info.installed == 1;
    }
    std::optional<int> continuousRecordingState() override
    {
        linkwell::sCdrInfo info;
        if (m_service.GetCDRInfo(info) != linkwell::result::Ok)
            return std::nullopt;
        return info.state;
    }
    SendResult putSettingsFile(const QString& path) override
    {
        switch (m_service.PutSettingsFile(path)) {
        case linkwell::result::Ok:
            return SendResult::Sent;
        case linkwell::result::Cancelled:
            return SendResult::Cancelled;
        default:
            return SendResult::Failed;
        }
    }

private:
    linkwell::cIEDconfig m_service;
};

cVoranCfgFrame::CloseUiFactory& closeUiFactory()
{
    static cVoranCfgFrame::CloseUiFactory factory;
    return factory;
}

SendServiceFactory& sendServiceFactory()
{
    static SendServiceFactory factory;
    return factory;
}

} // namespace

void cVoranCfgFrame::setCloseUiFactory(CloseUiFactory factory)
{
    closeUiFactory() = std::move(factory);
}

void cVoranCfgFrame::setSendServiceFactory(SendServiceFactory factory)
{
    sendServiceFactory() = std::move(factory);
}

void cVoranCfgFrame::Close()
{
    if (m_closing || isClosed())
        return;
    keelson::cPlugInDocument* document = keelson::PaneView::GetDocument();
    const QPointer<cVoranCfgFrame> alive(this);
    EnableViews(false);

    const QString device = m_deviceName;
    const ConfirmConversion confirmConversion = [this](const QStringList& warnings) {
        return voran::cConfirmVersionDlg(this, warnings).exec() == QDialog::Accepted;
    };
    CloseInputs inputs{
        .cfg = m_cfg && m_cfg->readResult() == voran::eFilerError::None ? m_cfg.get() : nullptr,
        .fromRecorder = m_openedFromRecorder,
        .path = m_openedFile,
        .modified = isModified(),
        .canContinue = m_canContinue,
        .configFolder = m_device.configsFolder,
        .device = device,
        .deviceIsCurrent = [document, device] { return document && document->GetCurrentIED() == device; },
        .makeService = sendServiceFactory() ? sendServiceFactory() : SendServiceFactory([device] {
            return std::make_unique<RecorderService>(device);
        }),
        .confirmConversion = confirmConversion,
        .settingsSending =
            [document] {
                if (document && !keelson::cPlugInDocument::isClosing())
                    document->UpdateAllViews(nullptr, Hint(keelson::HintLoadingSettings));
            },
        .sampleRateChanged = [] { keelson::postConsoleNotice(keelson::ConsoleNotice::SampleRateChanged); },
    };
    const std::unique_ptr<CloseUi> ui =
        closeUiFactory() ? closeUiFactory()(this) : makeCloseDialogs(this, confirmConversion, [definition = m_device] {
            return definition.GetConfigList().value_or(QStringList());
        });
    // A failure that leaves the close for whoever tells it (a log that cannot be written) leaves the editor open.
    auto unlock = qScopeGuard([&] {
        if (alive && !isClosed())
            EnableViews(true);
    });
    const CloseResult result = runCloseSequence(inputs, *ui);
    unlock.dismiss();
    if (!alive || isClosed())
        return;
    if (result.outcome == CloseOutcome::KeepEditing) {
        // A free slot whose unstored function was dropped as the close began shows a fresh one again.
        if (cVoranTreeView* view = treeView())
            view->ReselectFresh();
        EnableViews(true);
        return;
    }
    if (!result.writtenPath.isEmpty() && document)
        document->SetCurrentConfigFilename(result.writtenPath);
    Close(0);
}

void cVoranCfgFrame::Close(int mode)
{
    if (m_closing)
        return;
    m_closing = true;
    m_closeTimer.stop();
    keelson::cPlugInDocument* document = keelson::PaneView::GetDocument();
    const QString relaunchFile = m_relaunch && document ? document->GetCurrentConfigFilename() : QString();
    if (keelson::PaneView* view = GetCommandView() ? GetCommandView() : GetLHSView())
        CloseView(view);
    else
        closeSheet();
    if (!document || keelson::cPlugInDocument::isClosing())
        return;
    // The editor can be launched again only once this frame has gone.
    if (!relaunchFile.isEmpty()) {
        connect(this, &QObject::destroyed, qApp, [relaunchFile] {
            QTimer::singleShot(0, qApp, [relaunchFile] {
                if (keelson::cPlugInDocument* doc = keelson::PaneView::GetDocument())
                    doc->LaunchVoranConfigView(relaunchFile, false);
            });
        });
        return;
    }
    QTimer::singleShot(0, qApp, [mode] {
        if (keelson::cPlugInDocument* doc = keelson::PaneView::GetDocument())
            doc->LaunchConfigMgr(mode);
    });
}

} // namespace zek::cfgedit
