// The name that the edited configuration is saved under, among those in the device's configurations folder.
#pragma once

#include "plugins/config_editor/close/close_ui.h"
#include "plugins/config_editor/close/save_target.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zek::cfgedit {

/// The name to save the configuration under, among those in the device's configurations folder.
class cSaveConfigDlg : public QDialog {
    Q_OBJECT

public:
    cSaveConfigDlg(QWidget* parent, const SaveRequest& request, const QStringList& existingNames,
                   ConfirmConversion confirmConversion);

    SaveResult result() const { return {m_code, m_path}; }
    void accept() override;
    void reject() override;

private:
    SaveRequest m_request;
    ConfirmConversion m_confirmConversion;
    SaveCode m_code = SaveCode::ExitWithoutSaving;
    QString m_path;
    QLineEdit* m_name;
    QListWidget* m_existing;
    QPushButton* m_ok;
};

} // namespace zek::cfgedit
