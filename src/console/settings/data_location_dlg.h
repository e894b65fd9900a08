// The dialog in which the user chooses the base folder of all devices' files.
#pragma once

#include <QDialog>

class QLineEdit;

namespace zek::bridgedeck {

class cDataLocationDlg : public QDialog {
    Q_OBJECT

public:
    explicit cDataLocationDlg(QWidget* parent = nullptr);

    void SetLocation(const QString& location);
    QString GetLocation() const;

    void accept() override;

private:
    void tidyLocation();

    QLineEdit* m_location;
};

/// Runs the dialog, creates the chosen folder and stores it. Existing device folders stay where they are.
void changeDataLocation(QWidget* parent);

} // namespace zek::bridgedeck
