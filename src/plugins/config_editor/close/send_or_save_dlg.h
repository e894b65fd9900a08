// Whether to send the edited configuration to the recorder, save it in a file, go on editing or abandon it.
#pragma once

#include "plugins/config_editor/close/close_ui.h"

#include <QDialog>

namespace zek::cfgedit {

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

} // namespace zek::cfgedit
