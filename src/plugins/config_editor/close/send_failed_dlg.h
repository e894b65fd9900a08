// What to do after the recorder did not take the configuration.
#pragma once

#include "plugins/config_editor/close/close_ui.h"

#include <QDialog>

namespace zek::cfgedit {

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

} // namespace zek::cfgedit
