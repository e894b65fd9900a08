// Shows the viewer's version, its build date and its maker's web address.
#pragma once

#include <QDialog>

namespace zek::sarvex {

class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent);
};

} // namespace zek::sarvex
