// The box that names the program, its version and its maker.
#pragma once

#include <QDialog>

namespace zek::bridgedeck {

class cAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit cAboutDlg(QWidget* parent);
};

} // namespace zek::bridgedeck
