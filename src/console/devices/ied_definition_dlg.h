// The dialog in which one recorder's definition is added or edited.
#pragma once

#include "console/links/dialling.h"

#include <QDialog>

#include <cstdint>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace zek::bridgedeck {

class DeviceFolderField;

/// Works on a copy; OK creates the folders and changes the caller's definition, which the caller then stores.
class cIEDDefinitionDlg : public QDialog {
    Q_OBJECT

public:
    cIEDDefinitionDlg(keelson::cIEDDef& device, const QString& title, const LinkDisplay& display);

    void accept() override;
    /// Does nothing while the recorder is being read.
    void reject() override;

private:
    void createLayout();
    QWidget* createIdentityGroup();
    QWidget* createLinkGroup();
    QWidget* createFolderGroup();
    void connectControls();

    void showDefinition();
    void readControls();
    /// The address that the IP Address field holds whole; nothing when it holds only a part of one, or more.
    std::optional<std::uint32_t> typedAddress() const;
    /// A `Generation`, or 0 while none is selected.
    int selectedModel() const;
    void OnModelChanged();
    void fillConnectThroughList();
    void updateEnabling();
    void OnNameEdited();
    void followName(const QString& name);

    void OnGetInformation();
    void adoptReportedName(const QString& name);

    bool createFolders() const;
    bool mayTakeName() const;

    keelson::cIEDDef& m_device;
    keelson::cIEDDef m_working;
    QLabel* m_statusPane;
    QString m_lastValidName;
    bool m_reading = false;

    QLineEdit* m_name = nullptr;
    QLineEdit* m_serialNumber = nullptr;
    QLineEdit* m_location = nullptr;
    QLineEdit* m_comments = nullptr;
    QComboBox* m_model = nullptr;
    QCheckBox* m_pmuModule = nullptr;
    QButtonGroup* m_link = nullptr; ///< The buttons' ids are `LinkType` values.
    QLineEdit* m_phoneNumber = nullptr;
    QLineEdit* m_ipAddress = nullptr;
    QComboBox* m_connectThrough = nullptr;
    QPushButton* m_getInformation = nullptr;
    DeviceFolderField* m_recordsFolder = nullptr;
    DeviceFolderField* m_configsFolder = nullptr;
};

} // namespace zek::bridgedeck
