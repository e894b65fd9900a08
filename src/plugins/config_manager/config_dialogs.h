// The dialogs of the configuration manager: the name of an imported configuration, and the configurations of
// another recorder to copy.
#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace zek::setkeeper {

class cImportConfigDlg : public QDialog {
    Q_OBJECT

public:
    /// Lists the configurations already in the folder.
    cImportConfigDlg(QWidget* parent, const QString& suggestedName, const QString& folder, const QStringList& existing);

    /// Once accepted: the file to write.
    const QString& targetPath() const { return m_target; }
    void accept() override;

private:
    QString m_folder;
    QString m_target;
    QLineEdit* m_name = nullptr;
    QListWidget* m_existing = nullptr;
    QPushButton* m_ok = nullptr;
};

class cCopyConfigFromIEDDlg : public QDialog {
    Q_OBJECT

public:
    /// `copy` is called once per chosen file, with its full path.
    cCopyConfigFromIEDDlg(QWidget* parent, const QString& currentIED, std::function<void(const QString&)> copy);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showFilesOf(const QString& deviceName);
    void copySelected();

    std::function<void(const QString&)> m_copy;
    QTreeWidget* m_devices = nullptr;
    QTreeWidget* m_files = nullptr;
    QPushButton* m_copyButton = nullptr;
    QStringList m_paths;
};

} // namespace zek::setkeeper
