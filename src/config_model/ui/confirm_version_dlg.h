// Asks whether to go on with a conversion, showing what it will lose.
#pragma once

#include <QDialog>

namespace zek::voran {

/// Accepted for "Continue".
class cConfirmVersionDlg : public QDialog {
    Q_OBJECT

public:
    /// `warnings` are the lines of `CVoranCfg::PreDumpScan`.
    cConfirmVersionDlg(QWidget* parent, const QStringList& warnings);
};

} // namespace zek::voran
