#include "plugins/utilities/comm_port_page.h"

#include "console_framework/core/update_hints.h"
#include "console_framework/ui/bridgedeck_doc_base.h"
#include "device_comms/blocks/wire_layouts.h"
#include "platform/core/prompts.h"
#include "platform/net/routes.h"
#include "platform/ui/document.h"
#include "plugins/utilities/page_ranges.h"
#include "plugins/utilities/utility_frame.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace zek::toolhall {

namespace {

constexpr int modemInitLength = 100;
constexpr int firstSlaveVersion = linkwell::since_version::scadaTimeout;
constexpr int firstNetworkVersion = linkwell::since_version::networkPorts;
constexpr int firstLongLimitsVersion = 201;
constexpr int firstNotifyVersion = 2;
constexpr int serialDnp3Index = 2; // DNP3 Level 2 on port 3
constexpr int firstNetworkIndex = 3;
constexpr int internalModemIndex = 2;
constexpr int parityTable[] = {cCommPort::ParityOdd, cCommPort::ParityEven, cCommPort::ParityNone};
constexpr int recordersOwnRate = Qt::UserRole + 1; // an entry added for a rate that the list does not offer

QButtonGroup* radios(QWidget* owner, QGridLayout* layout, int row, int column, const QStringList& names,
                     const QStringList& texts)
{
    auto* group = new QButtonGroup(owner);
    for (int index = 0; index < texts.size(); ++index) {
        auto* button = named<QRadioButton>(names[index], texts[index]);
        group->addButton(button, index);
        layout->addWidget(button, row + index, column);
    }
    return group;
}

void checkButton(QButtonGroup* group, int id)
{
    if (QAbstractButton* button = group->button(id)) {
        button->setChecked(true);
        return;
    }
    // No button for the value: none is checked.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

} // namespace

const QStringList& cCommPort2View::baudRates()
{
    static const QStringList rates{"1200", "2400", "9600", "19200", "38400", "57600", "115200"};
    return rates;
}

QString cCommPort2View::rangeComplaint(const QLineEdit* edit, PageRange range)
{
    bool ok = false;
    const int value = edit->text().trimmed().toInt(&ok);
    if (ok && range.holds(value))
        return {};
    return QString("Please enter an integer between %1 and %2.").arg(range.lowest).arg(range.highest);
}

cCommPort2View::cCommPort2View() : cCommPort2View(UtilityPage::Communication) {}

cCommPort2View::cCommPort2View(UtilityPage page) : cUtilityRHSView(page)
{
    keepThroughLostLink<cCommPort>("Communications Settings",
                                   {.mine = [this](bool unconfirmed) -> std::optional<cCommPort> {
                                        if (!m_loaded || !m_device || !m_controlsReady)
                                            return std::nullopt;
                                        {
                                            const QScopedValueRollback quiet(m_quiet, true);
                                            store();
                                        }
                                        // Kept when the user changed a field, or a save of them is in doubt.
                                        if (!unconfirmed && !m_changes.holdsEdits(m_working))
                                            return std::nullopt;
                                        return m_working;
                                    },
                                    .fields = [this] { return m_changes.userFields(m_working); },
                                    .recorder = [this]() -> std::optional<cCommPort> {
                                        if (!m_loaded || !m_device)
                                            return std::nullopt;
                                        return *m_device;
                                    },
                                    .putBack =
                                        [this](const cCommPort& mine, const std::vector<bool>& fields) {
                                            if (m_device)
                                                m_working.copyFrom(m_changes.putBack(*m_device, mine, fields));
                                            show();
                                            EnableCancel(true);
                                            EnableGetFromIED(isLinkConnected());
                                        },
                                    .same = &holdsUserFields<cCommPort>});
    setObjectName(page == UtilityPage::Communication ? "commPortPage" : "commPortPmuPage");
    build();
}

void cCommPort2View::build()
{
    auto* box = named<QGroupBox>("communicationGroup", "Communication");
    m_grid = new QGridLayout(box);

    auto* service = named<QGroupBox>("servicePortGroup", "Service Port");
    auto* serviceRows = new QGridLayout(service);
    m_port1Baud = named<QComboBox>("port1Baud");
    serviceRows->addWidget(new QLabel("Baud rate:"), 0, 0);
    serviceRows->addWidget(m_port1Baud, 0, 1);
    serviceRows->setRowStretch(1, 1);
    serviceRows->setColumnStretch(1, 1);

    auto* port2 = named<QGroupBox>("port2Group", isPmuPage() ? "Port 2" : "Direct/Modem");
    auto* port2Grid = new QGridLayout(port2);
    m_port2Use = radios(this, port2Grid, 0, 0, {"directSerial", "externalModem", "internalModem"},
                        {isPmuPage() ? "Direct Serial" : "Direct Serial (Port 2)",
                         isPmuPage() ? "External Modem" : "External Modem (Port 2)", "Internal Modem"});
    m_direct = static_cast<QRadioButton*>(m_port2Use->button(0));
    m_externalModem = static_cast<QRadioButton*>(m_port2Use->button(1));
    m_internalModem = static_cast<QRadioButton*>(m_port2Use->button(internalModemIndex));
    m_port2Baud = named<QComboBox>("port2Baud");
    port2Grid->addWidget(new QLabel("Baud rate:"), 3, 0);
    port2Grid->addWidget(m_port2Baud, 3, 1);
    m_modemInit = named<QLineEdit>("modemInit");
    m_modemInit->setMaxLength(modemInitLength);
    port2Grid->addWidget(new QLabel("Modem initialization:"), 4, 0);
    port2Grid->addWidget(m_modemInit, 4, 1);

    auto* scada = named<QGroupBox>("scadaGroup", "SCADA");
    auto* scadaGrid = new QGridLayout(scada);
    m_scada = radios(this, scadaGrid, 0, 0, {"modbusAscii", "modbusRtu", "dnp3"},
                     {"Modbus ASCII", "Modbus RTU", "DNP3 Level 2"});
    m_networkHeading = named<QLabel>("networkHeading", "Ethernet (Network Port):");
    scadaGrid->addWidget(m_networkHeading, 3, 0);
    for (int index = 3; index < 5; ++index) {
        auto* button = named<QRadioButton>(index == 3 ? "dnp3Tcp" : "dnp3Udp",
                                           index == 3 ? "DNP3 Level 2 - TCP" : "DNP3 Level 2 - UDP");
        m_scada->addButton(button, index);
        scadaGrid->addWidget(button, index + 1, 0);
    }
    m_scadaBaud = named<QComboBox>("scadaBaud");
    m_slaveAddress = named<QLineEdit>("slaveAddress");
    m_timeout = named<QLineEdit>("datalinkTimeout");
    m_masterAddress = named<QLineEdit>("masterAddress");
    m_masterAddress->setPlaceholderText("0.0.0.0");
    m_masterPort = named<QLineEdit>("masterPort");
    scadaGrid->addWidget(new QLabel("Baud rate:"), 0, 1);
    scadaGrid->addWidget(m_scadaBaud, 0, 2);
    scadaGrid->addWidget(new QLabel("Slave address:"), 1, 1);
    scadaGrid->addWidget(m_slaveAddress, 1, 2);
    scadaGrid->addWidget(new QLabel("Datalink timeout:"), 2, 1);
    auto* timeoutRow = new QHBoxLayout;
    timeoutRow->addWidget(m_timeout);
    timeoutRow->addWidget(new QLabel("ms (0 to disable)"));
    scadaGrid->addLayout(timeoutRow, 2, 2);
    auto* parityBox = named<QGroupBox>("parityGroup", "Parity");
    auto* parityGrid = new QGridLayout(parityBox);
    m_parity = radios(this, parityGrid, 0, 0, {"parityOdd", "parityEven", "parityNone"}, {"Odd", "Even", "None"});
    scadaGrid->addWidget(parityBox, 3, 1, 2, 2);
    scadaGrid->addWidget(new QLabel("Master address:"), 5, 1);
    scadaGrid->addWidget(m_masterAddress, 5, 2);
    scadaGrid->addWidget(new QLabel("Master port:"), 6, 1);
    scadaGrid->addWidget(m_masterPort, 6, 2);

    m_grid->addWidget(service, 0, 0);
    m_grid->addWidget(port2, 1, 0);
    m_grid->addWidget(scada, 0, 1, 2, 1);
    auto* page = new QVBoxLayout(this);
    page->addWidget(box);
    page->addStretch();

    for (QComboBox* list : {m_port1Baud, m_port2Baud, m_scadaBaud})
        list->addItems(baudRates());

    // The checks run in the order of the page, when a field is left and on Save; a disabled field is not checked.
    form().check(m_slaveAddress, [this] {
        const int mode = scadaIndex() + 1;
        return rangeComplaint(m_slaveAddress, mode <= cCommPort::ModbusRtu ? page_range::modbusSlaveAddress
                                                                           : page_range::dnp3SlaveAddress);
    });
    form().check(m_timeout, [this] { return rangeComplaint(m_timeout, page_range::datalinkTimeout); });
    form().check(m_masterAddress, [this] {
        return m_masterAddress->text().trimmed().isEmpty() || net::parseAddress(m_masterAddress->text().trimmed())
                   ? QString()
                   : QString("Please enter an address of four numbers from 0 to 255.");
    });
    form().check(m_masterPort, [this] { return rangeComplaint(m_masterPort, page_range::networkPort); });
    for (QWidget* field : {static_cast<QWidget*>(m_slaveAddress), static_cast<QWidget*>(m_timeout),
                           static_cast<QWidget*>(m_masterAddress), static_cast<QWidget*>(m_masterPort)})
        checkOnLeave(field);

    connect(m_port2Use, &QButtonGroup::idClicked, this, [this](int id) {
        if (m_filling || !m_controlsReady)
            return;
        store();
        applyRules();
        edited();
        if (id == 0)
            onDirectSerial();
    });
    for (QButtonGroup* group : {m_scada, m_parity})
        connect(group, &QButtonGroup::idClicked, this, [this] {
            if (m_filling || !m_controlsReady)
                return;
            applyRules();
            store();
            edited();
        });
    for (QComboBox* list : {m_port1Baud, m_port2Baud, m_scadaBaud})
        connect(list, &QComboBox::activated, this, [this] {
            if (!m_filling && m_controlsReady && store())
                edited();
        });
    refuseUnheldInit(m_modemInit);
    for (QLineEdit* edit : {m_modemInit, m_slaveAddress, m_timeout, m_masterAddress, m_masterPort})
        connect(edit, &QLineEdit::textEdited, this, [this] {
            if (!m_filling && m_controlsReady)
                edited();
        });
}

void cCommPort2View::refuseUnheldInit(QLineEdit* field)
{
    connect(field, &QLineEdit::textEdited, this, [field] {
        refuseUnheld(field, &isRecorderCharacter,
                     "A modem's initialization can hold only Western European text: the recorder could not keep any "
                     "other character as it was typed.",
                     "Communications Settings");
    });
}

int cCommPort2View::scadaIndex() const
{
    return m_scada->checkedId();
}

void cCommPort2View::showBaud(QComboBox* list, int value)
{
    // A rate that the list does not offer is the recorder's own: it gets an entry of this list, in order, so that it
    // shows as the current rate and stays until the user picks another. It goes once another rate is shown.
    const QString text = QString::number(value);
    for (int index = list->count() - 1; index >= 0; --index) {
        if (list->itemData(index, recordersOwnRate).toBool() && list->itemText(index) != text)
            list->removeItem(index);
    }
    int index = list->findText(text);
    if (index < 0 && value > 0) {
        index = 0;
        while (index < list->count() && list->itemText(index).toInt() < value)
            ++index;
        list->insertItem(index, text);
        list->setItemData(index, true, recordersOwnRate);
    }
    list->setCurrentIndex(index);
}

void cCommPort2View::storeBaud(QComboBox* list, int& value)
{
    if (list->currentIndex() >= 0)
        value = list->currentText().toInt();
}

void cCommPort2View::OnInitialUpdate()
{
    if (keelson::cPlugInDocument* document = GetDocument())
        m_commVersion = document->GetCommVersion();
    m_internalModem->setVisible(!isPmuPage() && m_commVersion >= firstNetworkVersion);
    if (m_commVersion < firstNetworkVersion && !isPmuPage())
        m_externalModem->setText("Modem");
    if (isVisible())
        showSettings();
}

void cCommPort2View::OnShowWindow(bool shown)
{
    cUtilityRHSView::OnShowWindow(shown);
    if (shown) {
        showSettings();
        return;
    }
    if (!m_controlsReady)
        return;
    if (!m_loaded || !store() || !m_changes.holdsEdits(m_working))
        return;
    if (askToSave()) {
        // A failed save keeps the user's values, which wait on the page with Save.
        if (!saveSettings())
            comeBackToFront();
        return;
    }
    // No: the edits give way to what the recorder holds.
    m_working.copyFrom(*m_device);
    m_changes.reset(m_working);
    show();
    EnableSave(false);
    EnableGetFromIED(false);
}

bool cCommPort2View::offerToSave()
{
    return !(m_controlsReady && m_loaded && m_device && store() && m_changes.holdsEdits(m_working) && askToSave() &&
             !saveSettings());
}

void cCommPort2View::OnClose()
{
    if (!offerToSave()) {
        refuseClose();
        return;
    }
    cUtilityRHSView::OnClose();
}

bool cCommPort2View::askToSave()
{
    return prompts::show({.text = QString("You have changed Communications Setting(s).  Would you like to save the "
                                          "changes to %1?")
                                      .arg(deviceName()),
                          .caption = "Communications Settings have Changed ...",
                          .icon = prompts::Icon::Question,
                          .buttons = prompts::Buttons::YesNo}) == prompts::Answer::Yes;
}

void cCommPort2View::showSettings()
{
    const QPointer<cCommPort2View> self(this);
    {
        const Busy busy(*this);
        EnableSave(false);
        EnableGetFromIED(false);
        const bool loaded = loadSettings();
        if (!self)
            return;
        if (loaded && !m_controlsReady) {
            m_controlsReady = refreshControls();
        } else if (loaded) {
            // Read again for this showing: what the user has not changed shows the recorder's values.
            {
                const QScopedValueRollback quiet(m_quiet, true);
                store();
            }
            m_changes.refresh(m_working, *m_device);
            show();
        }
        if (loaded)
            loadedExtras();
    }
    if (!self)
        return;
    OnConnectionChanged(isLinkConnected() && m_loaded);
    const bool modified = m_loaded && m_working.IsChanged(*m_device);
    EnableSave(modified);
    EnableGetFromIED(modified);
    if (m_loaded && m_controlsReady)
        offerKeptEdits();
}

bool cCommPort2View::loadSettings()
{
    cUtilityMgrFrame* owner = frame();
    keelson::cPlugInDocument* document = GetDocument();
    if (!owner || !document)
        return false;
    if (m_commVersion >= firstLongLimitsVersion) {
        for (QComboBox* list : {m_port1Baud, m_port2Baud, m_scadaBaud}) {
            for (int index = 0; index < list->count(); ++index) {
                if (list->itemText(index).startsWith("115200") && !list->itemData(index, recordersOwnRate).toBool()) {
                    list->removeItem(index);
                    break;
                }
            }
        }
    }
    m_device = owner->GetCommPortSettings();
    // The notification settings are the frame's, shared with the Notify page; a recorder without them still has
    // its ports edited.
    if (m_device && m_commVersion >= firstNotifyVersion)
        owner->GetNotifySettings();
    m_loaded = m_device != nullptr;
    if (m_loaded && !m_controlsReady) {
        m_working.copyFrom(*m_device);
        m_changes.reset(m_working);
    }
    return m_loaded;
}

bool cCommPort2View::refreshControls()
{
    if (cUtilityMgrFrame* owner = frame())
        m_device = owner->GetCommPortSettings();
    if (!m_device)
        return false;
    m_working.copyFrom(*m_device);
    m_changes.reset(m_working);
    show();
    return true;
}

void cCommPort2View::show()
{
    m_filling = true;
    showBaud(m_port1Baud, m_working.PORT1BAUD);
    showBaud(m_port2Baud, m_working.PORT2BAUD);
    const bool internal = m_commVersion >= firstNetworkVersion && !isPmuPage() && m_device && m_device->MODEMINSTALLED;
    if (internal)
        m_working.MODEM = 1; // the internal modem is port 2's modem
    checkButton(m_port2Use, internal ? internalModemIndex : m_working.MODEM);
    m_modemInit->setText(m_working.MODEMINIT.left(modemInitLength));
    const bool lan = m_device && m_device->LANINSTALLED;
    m_networkHeading->setVisible(lan);
    m_scada->button(3)->setVisible(lan);
    m_scada->button(4)->setVisible(lan);
    checkButton(m_scada, m_working.SCADA_MODE - 1);
    m_slaveAddress->setText(m_commVersion >= firstSlaveVersion ? QString::number(m_working.SCADA_SLAVEADDR) : "");
    m_timeout->setText(QString::number(m_working.SCADA_TIMEOUT));
    checkButton(m_parity, int(std::ranges::find(parityTable, m_working.SCADA_PARITY) - std::begin(parityTable)) % 3);
    showBaud(m_scadaBaud, m_working.SCADA_BAUD);
    if (m_commVersion >= firstNetworkVersion) {
        m_masterAddress->setText(
            m_working.SCADA_MASTERIPADDR.value ? net::formatAddress(m_working.SCADA_MASTERIPADDR.value) : QString());
        m_masterPort->setText(QString::number(m_working.SCADA_TCPIPPORT));
    } else {
        m_masterAddress->clear();
        m_masterPort->clear();
    }
    showExtras();
    m_filling = false;
    applyRules();
}

void cCommPort2View::applyRules()
{
    const bool connected = isLinkConnected() && m_loaded;
    const int use = m_port2Use->checkedId();
    const bool internal = m_commVersion >= firstNetworkVersion && !isPmuPage() && m_device && m_device->MODEMINSTALLED;
    m_direct->setEnabled(connected && !internal);
    m_externalModem->setEnabled(connected && !internal);
    m_internalModem->setEnabled(connected && internal);
    m_modemInit->setEnabled(connected && use != 0 && use != -1);
    const int index = scadaIndex();
    const int mode = index + 1;
    m_slaveAddress->setEnabled(connected && m_commVersion >= firstSlaveVersion && mode >= cCommPort::ModbusAscii &&
                               mode <= cCommPort::Dnp3Udp);
    m_timeout->setEnabled(connected && index == serialDnp3Index && m_commVersion >= firstSlaveVersion);
    const bool network = index >= firstNetworkIndex;
    for (QAbstractButton* button : m_parity->buttons())
        button->setEnabled(connected && !network);
    m_scadaBaud->setEnabled(connected && !network);
    if (network) {
        m_scadaBaud->setCurrentIndex(-1);
    } else if (m_scadaBaud->currentIndex() < 0) {
        showBaud(m_scadaBaud, m_working.SCADA_BAUD);
    }
    const bool master = connected && network && m_commVersion >= firstNetworkVersion;
    m_masterAddress->setEnabled(master);
    m_masterPort->setEnabled(master);
}

bool cCommPort2View::store()
{
    if (m_filling)
        return true;
    storeBaud(m_port1Baud, m_working.PORT1BAUD);
    storeBaud(m_port2Baud, m_working.PORT2BAUD);
    if (const int use = m_port2Use->checkedId(); use >= 0 && use < internalModemIndex)
        m_working.MODEM = use;
    if (m_modemInit->isEnabled())
        m_working.MODEMINIT = m_modemInit->text();
    const int index = scadaIndex();
    m_working.SCADA_MODE = index + 1;
    if (m_slaveAddress->isEnabled()) {
        if (!passes(m_slaveAddress))
            return false;
        takeNumber(m_slaveAddress, m_working.SCADA_SLAVEADDR);
    }
    if (m_timeout->isEnabled()) {
        if (!passes(m_timeout))
            return false;
        takeNumber(m_timeout, m_working.SCADA_TIMEOUT);
    }
    if (index < firstNetworkIndex) {
        if (const int parity = m_parity->checkedId(); parity >= 0)
            m_working.SCADA_PARITY = parityTable[parity];
        storeBaud(m_scadaBaud, m_working.SCADA_BAUD);
    }
    if (m_masterAddress->isEnabled()) {
        if (!passes(m_masterAddress))
            return false;
        // An empty field is no master, which is shown empty too. Only a quiet store gets past the check above.
        const QString typed = m_masterAddress->text().trimmed();
        m_working.SCADA_MASTERIPADDR.value =
            typed.isEmpty() ? 0 : net::parseAddress(typed).value_or(m_working.SCADA_MASTERIPADDR.value);
    }
    if (m_masterPort->isEnabled()) {
        if (!passes(m_masterPort))
            return false;
        takeNumber(m_masterPort, m_working.SCADA_TCPIPPORT);
    }
    return storeExtras();
}

bool cCommPort2View::passes(QWidget* control)
{
    return m_quiet || form().checkControl(control);
}

void cCommPort2View::edited()
{
    const bool modified = m_device && m_working.IsChanged(*m_device);
    EnableSave(modified || m_device);
    EnableCancel(true);
    EnableGetFromIED(modified || m_device);
}

cNotify* cCommPort2View::notification() const
{
    const cUtilityMgrFrame* owner = frame();
    return owner && m_commVersion >= firstNotifyVersion ? owner->notifySettingsHeld() : nullptr;
}

bool cCommPort2View::notifiesByModem() const
{
    const cNotify* settings = notification();
    return settings && settings->connectionMode == cNotify::Modem;
}

void cCommPort2View::onDirectSerial()
{
    if (notifiesByModem())
        prompts::show({.text = "This IED is set to Notify through a modem.  If you save this \nsetting with no modem "
                               "defined, the IED will no longer Notify.",
                       .caption = "Selecting Direct Serial for Port 2",
                       .icon = prompts::Icon::Warning});
}

void cCommPort2View::SaveToIED()
{
    saveSettings();
}

bool cCommPort2View::saveSettings()
{
    const QString device = deviceName();
    const QString group = "Commport Settings";
    const auto tell = [&](Status) {
        prompts::show({.text = "Unable to save, possible cause:  no connection to IED or Communication to IED failure",
                       .caption = QString("Saving Commport Settings to %1...").arg(device),
                       .icon = prompts::Icon::Error});
    };
    const auto keepEdits = [this] {
        EnableSave(true);
        EnableGetFromIED(true);
        return false;
    };
    const auto fail = [&] {
        tell(linkwell::result::Failed);
        return keepEdits();
    };
    keelson::cPlugInDocument* document = GetDocument();
    if (!m_loaded || !m_device || !document)
        return fail();
    if (!form().commit() || !store())
        return false; // the check has told the user; nothing is sent
    if (m_working.SCADA_MODE != cCommPort::Dnp3Serial || m_commVersion < firstSlaveVersion)
        m_working.SCADA_TIMEOUT = 0;

    const QPointer<cCommPort2View> self(this);
    // Only the user's changes are the page's to send, even back to what the copy kept holds: the rest goes as the
    // recorder holds it now, never as that copy, which a save left in doubt here or on the other page of the block
    // leaves as it was.
    cCommPort sent;
    const Status status = runSave(
        group, HoldMain::No,
        [&]() -> SaveStep {
            if (const linkwell::Result read = sent.ReadFromIED(*document); read != linkwell::result::Ok)
                return {read, true};
            if (!self || !m_device)
                return {linkwell::result::Failed};
            m_changes.layOver(sent, m_working);
            return {sent.WriteToIED(*document)};
        },
        tell);
    if (!self)
        return false;
    if (status != linkwell::result::Ok)
        return keepEdits();
    // Only what the recorder took becomes its copy.
    m_device->copyFrom(sent);

    // The frame's notification settings, which the Notify page saves too, are the only copy: the correction sends
    // what that page saved last. A correction that the frame made without sending goes now.
    const bool noModem = m_device->MODEM == 0 && m_device->MODEMINSTALLED == 0;
    if (noModem && m_commVersion >= firstNotifyVersion && frame()) {
        whileBusy([&] { return frame()->GetNotifySettings(); });
        if (!self)
            return false;
    }
    const cNotify* shared = notification();
    if (noModem && shared && (shared->connectionMode == cNotify::Modem || frame()->isNotifyCorrectionUnsent())) {
        prompts::show({.text = QString("No modem defined, disabling Notify on %1.").arg(device),
                       .caption = "Saving Communication Settings",
                       .icon = prompts::Icon::Warning});
        shared = self ? notification() : nullptr;
        if (!shared)
            return self ? fail() : false;
        // The correction is of the connection only, laid over what the recorder holds now: the frame's copy stays at
        // what the recorder last confirmed, which a Notify save left in doubt may have changed.
        cNotify corrected = *shared;
        const Status status = runSave(
            group, HoldMain::No,
            [&]() -> SaveStep {
                // A read that fails here comes after the ports were sent: it is told as the save's failure.
                if (const linkwell::Result read = corrected.ReadFromIED(document); read != linkwell::result::Ok)
                    return {read};
                cEditedFields<cNotify> connectionOnly(blockFields<cNotify>());
                connectionOnly.reset(corrected);
                corrected.connectionMode = cNotify::DoNotConnect;
                return {self && frame() ? frame()->sendNotifySettings(corrected, connectionOnly)
                                        : linkwell::Result(linkwell::result::Failed)};
            },
            tell);
        if (!self)
            return false;
        if (status != linkwell::result::Ok)
            return keepEdits();
        document->UpdateAllViews(nullptr, Hint(keelson::HintPortSettingsChanged));
        if (!self)
            return false;
    }
    showSaved();
    if (!self)
        return false;
    if (auto* shared = dynamic_cast<keelson::cBridgedeckDocBase*>(document))
        shared->mSettingsSaved = true;
    EnableSave(false);
    EnableCancel(false);
    EnableGetFromIED(false);
    refreshControls();
    return true;
}

void cCommPort2View::RestoreFromIED()
{
    if (!m_loaded || !refreshControls()) {
        prompts::show({.text = "Unable to get Commport Settings from IED, possible cause:  no connection to IED",
                       .caption = QString("Querying for Commport Settings from IED %1...").arg(deviceName()),
                       .icon = prompts::Icon::Error});
        return;
    }
    EnableSave(false);
    EnableCancel(false);
    EnableGetFromIED(false);
}

void cCommPort2View::OnConnectionChanged(bool connected)
{
    if (!connected) {
        m_loaded = false;
        m_controlsReady = false;
    }
    for (QComboBox* list : {m_port1Baud, m_port2Baud})
        list->setEnabled(connected);
    for (QAbstractButton* button : m_scada->buttons())
        button->setEnabled(connected);
    // The other controls follow the choices on the page as well.
    applyRules();
    enableExtras(connected && m_loaded);
}

} // namespace zek::toolhall
