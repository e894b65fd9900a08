// The first settings page: what the recorder reports about itself, and the four station texts that it keeps.
#pragma once

#include "console_framework/core/unit_ident.h"
#include "device_comms/services/ied_config.h"
#include "plugins/utilities/utility_page.h"

class QLabel;
class QLineEdit;

namespace zek::toolhall {

class cIEDIdentificationView : public cUtilityRHSView {
    Q_OBJECT

public:
    cIEDIdentificationView();

    void SaveToIED() override;
    void CancelChanges() override;
    void RestoreFromIED() override;
    void OnConnectionChanged(bool connected) override;
    void OnInitialUpdate() override;
    void OnShowWindow(bool show) override;
    void OnClose() override;
    bool offerToSave() override;

protected:
    void joinLink() override { m_service.join(); }
    void leaveLink() override { m_service.leave(); }

private:
    cPageSettings<keelson::sUnitIdent>::Read read();
    void refresh();
    bool askToSave();
    bool saveIdentification();
    void cancelIdentification();
    void showDeviceTexts();
    void showPmuVersion();
    void showCommands();
    void enableEdits(bool on);
    void onUnitIdEdited(const QString& text);

    keelson::cDeviceLink<linkwell::cIEDconfig> m_service;
    cPageSettings<keelson::sUnitIdent> m_settings;
    bool m_initialUpdateDone = false;

    QLabel* m_model;
    QLabel* m_serialNumber;
    QLineEdit* m_unitId;
    QLabel* m_firmware;
    QLabel* m_settingsVersion;
    QLabel* m_commVersion;
    QLabel* m_frequency;
    QLineEdit* m_stationName;
    QLineEdit* m_stationNumber;
    QLineEdit* m_location;
    QLabel* m_pmuCaption;
    QLabel* m_pmuVersion;
};

} // namespace zek::toolhall
