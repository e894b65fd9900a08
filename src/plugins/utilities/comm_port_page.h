// The Communication page: the service port, port 2 with its modem, and the SCADA port or network SCADA.
#pragma once

#include "device_comms/blocks/settings_blocks.h"
#include "plugins/utilities/block_fields.h"
#include "plugins/utilities/comm_port.h"
#include "plugins/utilities/page_ranges.h"
#include "plugins/utilities/utility_page.h"

#include <QLineEdit>

#include <optional>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zek::toolhall {

class cNotify;

class cCommPort2View : public cUtilityRHSView {
    Q_OBJECT

public:
    cCommPort2View();

    void SaveToIED() override;
    void RestoreFromIED() override;
    void OnConnectionChanged(bool connected) override;
    void OnInitialUpdate() override;
    void OnShowWindow(bool show) override;
    void OnClose() override;
    bool offerToSave() override;

    /// The baud rates that the lists offer.
    static const QStringList& baudRates();

protected:
    explicit cCommPort2View(UtilityPage page);

    // The page's parts, for the PMU page to add to.
    virtual void showExtras() {}
    /// False after telling the user of a bad field.
    virtual bool storeExtras() { return true; }
    /// A modem's string keeps only what the recorder can hold, as it is typed.
    void refuseUnheldInit(QLineEdit* field);
    virtual void enableExtras(bool /*connected*/) {}
    virtual void loadedExtras() {}
    bool isPmuPage() const { return page() == UtilityPage::CommunicationPmu; }

    /// Selects the value's rate; one that the list does not offer gets an entry of its own.
    static void showBaud(QComboBox* list, int value);
    static void storeBaud(QComboBox* list, int& value);
    /// The complaint about a field that does not hold a whole number of the range; empty when it does.
    static QString rangeComplaint(const QLineEdit* edit, PageRange range);
    /// Changes made by the user mark the page modified.
    void edited();
    /// Takes the controls into the working copy; false, after telling the user, at the first bad field.
    bool store();
    /// Whether the field passes its checks, which tell the user of a bad one; while the page keeps its values
    /// quietly through a lost link, every field passes, and one that holds no number keeps its value.
    bool passes(QWidget* control);
    template <typename Number>
    static void takeNumber(const QLineEdit* edit, Number& value)
    {
        bool ok = false;
        const int number = edit->text().trimmed().toInt(&ok);
        if (ok)
            value = Number(number);
    }
    void show();

    QGridLayout* grid() const { return m_grid; }
    cCommPort m_working;
    /// The fields that the user changed since the recorder's were last shown.
    cEditedFields<cCommPort> m_changes{blockFields<cCommPort>()};
    cCommPort* m_device = nullptr; ///< the frame's
    int m_commVersion = 0;
    bool m_loaded = false;
    bool m_controlsReady = false;
    bool m_filling = false;
    bool m_quiet = false;

private:
    void build();
    bool loadSettings();
    bool refreshControls();
    void showSettings();
    bool saveSettings();
    bool askToSave();
    void onDirectSerial();
    void applyRules();
    int scadaIndex() const;
    /// The frame's notification settings as it holds them; none before communication version 2 or while they could
    /// not be read.
    cNotify* notification() const;
    bool notifiesByModem() const;

    QGridLayout* m_grid;
    QComboBox* m_port1Baud;
    QComboBox* m_port2Baud;
    QComboBox* m_scadaBaud;
    QButtonGroup* m_port2Use;
    QRadioButton* m_direct;
    QRadioButton* m_externalModem;
    QRadioButton* m_internalModem;
    QLineEdit* m_modemInit;
    QButtonGroup* m_scada;
    QLabel* m_networkHeading;
    QLineEdit* m_slaveAddress;
    QLineEdit* m_timeout;
    QButtonGroup* m_parity;
    QLineEdit* m_masterAddress;
    QLineEdit* m_masterPort;
};

} // namespace zek::toolhall
