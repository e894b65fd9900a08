// Asks which kind of view to add.
#pragma once

#include <QDialog>

class QComboBox;

namespace zek::sarvex {

class CViewPickListDlg : public QDialog {
    Q_OBJECT

public:
    /// It proposes "Trend" when that is among the names, else the first.
    CViewPickListDlg(const QStringList& names, QWidget* parent);

    QString selectedText() const;

private:
    QComboBox* m_views;
};

} // namespace zek::sarvex
