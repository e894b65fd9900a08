// Asks, after one of several channels failed to calibrate, whether to go on with the others.
#pragma once

#include <QDialog>

namespace zek::toolhall {

class cCalibrationErrorDlg : public QDialog {
    Q_OBJECT

public:
    /// `channel` counts from 1.
    cCalibrationErrorDlg(int channel, const QString& text, QWidget* parent = nullptr);
};

} // namespace zek::toolhall
