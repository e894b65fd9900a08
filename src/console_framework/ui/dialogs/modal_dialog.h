// The base of the console's modal boxes.
#pragma once

#include <QDialog>

namespace zek::keelson {

enum DialogResult : int { FirstButton = 1, SecondButton = 2 };

class ModalDialog : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;

    /// Escape and the close box count as the second button.
    DialogResult DoModal() { return exec() == Accepted ? FirstButton : SecondButton; }
};

} // namespace zek::keelson
