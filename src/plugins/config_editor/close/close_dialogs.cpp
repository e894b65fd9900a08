#include "plugins/config_editor/close/close_dialogs.h"

#include "plugins/config_editor/close/function_list_dlg.h"
#include "plugins/config_editor/close/save_config_dlg.h"
#include "plugins/config_editor/close/send_failed_dlg.h"
#include "plugins/config_editor/close/send_or_save_dlg.h"

#include "console_framework/ui/dialogs/verify_dlg.h"

namespace zek::cfgedit {

namespace {

class CloseDialogs : public CloseUi {
public:
    CloseDialogs(QWidget* parent, ConfirmConversion confirmConversion, ConfigList configList)
        : m_parent(parent), m_confirmConversion(std::move(confirmConversion)), m_configList(std::move(configList))
    {
    }

    bool confirmFunctions(const QString& explanation, const QStringList& functions) override
    {
        return cFunctionListDlg(m_parent, explanation, functions).exec() == QDialog::Accepted;
    }
    SendChoice askSendOrSave(bool canContinue) override
    {
        cSendOrSaveDlg dialog(m_parent, canContinue);
        dialog.exec();
        return dialog.resultCode();
    }
    SendFailedChoice askAfterFailedSend() override
    {
        cSendFailedDlg dialog(nullptr);
        dialog.exec();
        return dialog.resultCode();
    }
    bool confirmDiscard() override
    {
        keelson::cVerifyDlg dialog("Are you sure you want to discard all of the changes you made since you started "
                                   "editing the configuration?",
                                   "Continue", "Discard", m_parent);
        return dialog.DoModal() == keelson::SecondButton;
    }
    SaveResult askSaveName(const SaveRequest& request) override
    {
        const QStringList paths = m_configList ? m_configList() : QStringList();
        cSaveConfigDlg dialog(m_parent, request, savedConfigurationNames(paths), m_confirmConversion);
        dialog.exec();
        return dialog.result();
    }

private:
    QWidget* m_parent;
    ConfirmConversion m_confirmConversion;
    ConfigList m_configList;
};

} // namespace
std::unique_ptr<CloseUi> makeCloseDialogs(QWidget* parent, ConfirmConversion confirmConversion, ConfigList configList)
{
    return std::make_unique<CloseDialogs>(parent, std::move(confirmConversion), std::move(configList));
}

} // namespace zek::cfgedit
