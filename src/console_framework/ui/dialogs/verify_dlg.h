// A question with two buttons whose texts the caller chooses.
#pragma once

#include "console_framework/ui/dialogs/modal_dialog.h"

namespace zek::keelson {

class cVerifyDlg : public ModalDialog {
    Q_OBJECT

public:
    /// A button whose text is empty is hidden.
    cVerifyDlg(const QString& question, const QString& firstButton, const QString& secondButton,
               QWidget* parent = nullptr);

    /// The caption; "Acknowledge Request" until it is set.
    void SetHeadingText(const QString& heading) { setWindowTitle(heading); }
    /// Enter presses the second button, and the focus starts there: for a question whose first button erases or
    /// overwrites.
    void MakeSecondButtonDefault();
};

} // namespace zek::keelson
