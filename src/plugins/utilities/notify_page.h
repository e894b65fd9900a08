// The Notify page: whether and how the recorder calls out when it makes a new recording. Recorders from
// communication version 203 have an internal modem of their own, and get the page with four ways to connect.
#pragma once

#include "plugins/utilities/block_fields.h"
#include "plugins/utilities/notify_settings.h"
#include "plugins/utilities/utility_page.h"

#include <optional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zek::toolhall {

class IpAddressEdit;

class cNotifyPage : public cUtilityRHSView {
    Q_OBJECT

public:
    void SaveToIED() override;
    void RestoreFromIED() override;
    void OnConnectionChanged(bool connected) override;
    void OnInitialUpdate() override;
    void OnShowWindow(bool show) override;
    void OnClose() override;
    bool offerToSave() override;

protected:
    /// `withInternalModem`: the page of recorders from communication version 203.
    cNotifyPage(UtilityPage page, bool withInternalModem);
    void OnOtherUpdate(View* sender, const Hint& hint) override;

private:
    void refresh();
    bool loadFromFrame();
    /// The working copy to the controls, and back; `store` is false when a field is out of range.
    void load();
    bool store();
    /// What the buttons and the list hold, into the working copy, without the checks.
    void takeControls();
    /// The address as the settings hold it, or the recorder's text of one that did not read.
    void showAddress();
    void enableControls();
    int modeOfButtons() const;
    void checkMode(int mode);
    bool saveNotify();
    bool askToSave();
    void edited();

    bool m_second;
    cNotify m_work;
    /// The fields that the user changed since the recorder's were last shown.
    cEditedFields<cNotify> m_changes{blockFields<cNotify>()};
    cNotify* m_shared = nullptr;
    std::optional<NotifyPorts> m_ports;
    bool m_loaded = false;
    bool m_modified = false;
    bool m_haveSettings = false;
    bool m_initialized = false;
    int m_version = 0;

    QButtonGroup* m_modes;
    QRadioButton* m_modem;
    QRadioButton* m_internalModem = nullptr;
    QRadioButton* m_lan;
    QRadioButton* m_doNotConnect;
    QLabel* m_phoneLabel;
    QLineEdit* m_phone;
    QLabel* m_addressLabel;
    IpAddressEdit* m_address;
    QLabel* m_attemptsLabel;
    QLineEdit* m_attempts;
    QLabel* m_delayLabel;
    QLineEdit* m_delay;
    QLabel* m_delayUnits;
    QLabel* m_priorityLabel;
    QComboBox* m_priority;
};

/// For recorders before communication version 203.
class cNotifyView : public cNotifyPage {
    Q_OBJECT

public:
    cNotifyView() : cNotifyPage(UtilityPage::Notify, false) {}
};

class cNotifyView2 : public cNotifyPage {
    Q_OBJECT

public:
    cNotifyView2() : cNotifyPage(UtilityPage::Notify2, true) {}
};

} // namespace zek::toolhall
