// The dialogs of the close sequence on screen. Each keeps its result code, set by the button before the dialog ends.
#pragma once

#include "plugins/config_editor/close/close_ui.h"
#include "plugins/config_editor/close/save_target.h"

#include <QDialog>

#include <memory>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zek::cfgedit {

/// The functions that saving would drop or that would misbehave.
class cFunctionListDlg : public QDialog {
    Q_OBJECT

public:
    cFunctionListDlg(QWidget* parent, const QString& explanation, const QStringList& functions);
};

/// Send to the recorder, save in a file, go on editing or abandon.
class cSendOrSaveDlg : public QDialog {
    Q_OBJECT

public:
    cSendOrSaveDlg(QWidget* parent, bool canContinue);
    SendChoice resultCode() const { return m_code; }
    void reject() override;

private:
    void finish(SendChoice code);

    SendChoice m_code = SendChoice::ContinueEditing;
    bool m_canContinue;
};

/// After a failed send: retry, save in a file or abandon.
class cSendFailedDlg : public QDialog {
    Q_OBJECT

public:
    explicit cSendFailedDlg(QWidget* parent);
    SendFailedChoice resultCode() const { return m_code; }
    void reject() override;

private:
    void finish(SendFailedChoice code);

    SendFailedChoice m_code = SendFailedChoice::Abandon;
};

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

/// The dialogs above, over `parent`.
std::unique_ptr<CloseUi> makeCloseDialogs(QWidget* parent, ConfirmConversion confirmConversion);

} // namespace zek::cfgedit
