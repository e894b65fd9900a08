// The list of functions that saving would drop or that would misbehave.
#pragma once

#include <QDialog>

namespace zek::cfgedit {

/// The functions that saving would drop or that would misbehave.
class cFunctionListDlg : public QDialog {
    Q_OBJECT

public:
    cFunctionListDlg(QWidget* parent, const QString& explanation, const QStringList& functions);
};

} // namespace zek::cfgedit
