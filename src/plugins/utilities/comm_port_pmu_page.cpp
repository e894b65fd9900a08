#include "plugins/utilities/comm_port_pmu_page.h"

#include "platform/net/routes.h"
#include "platform/ui/form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace zek::toolhall {

namespace {

constexpr int initLength = 100;
constexpr int addressLength = 15;

} // namespace

cCommPortPMUView::cCommPortPMUView() : cCommPort2View(UtilityPage::CommunicationPmu)
{
    auto* modem = named<QGroupBox>("internalModemGroup", "Internal Modem");
    auto* modemRows = new QFormLayout(modem);
    m_internalBaud = named<QComboBox>("internalModemBaud");
    m_internalBaud->addItems(baudRates()); // this list keeps 115200
    m_internalInit = named<QLineEdit>("internalModemInit");
    m_internalInit->setMaxLength(initLength);
    refuseUnheldInit(m_internalInit);
    modemRows->addRow("Baud rate:", m_internalBaud);
    modemRows->addRow("Initialization:", m_internalInit);

    auto* pmu = named<QGroupBox>("pmuGroup", "PMU");
    auto* pmuRows = new QFormLayout(pmu);
    m_pmuId = named<QLineEdit>("pmuId");
    m_pmuMode = named<QComboBox>("pmuMode");
    m_pmuMode->addItems({"Do Not Transmit", "Internal Modem", "Port 2", "Network (TCP)", "Network (UDP)"});
    m_concentratorAddress = named<QLineEdit>("concentratorAddress");
    m_concentratorAddress->setPlaceholderText("0.0.0.0");
    m_concentratorPort = named<QLineEdit>("concentratorPort");
    pmuRows->addRow("ID:", m_pmuId);
    pmuRows->addRow("Mode:", m_pmuMode);
    pmuRows->addRow("IP Address of DC:\n(Data Concentrator)", m_concentratorAddress);
    pmuRows->addRow("Port of DC:", m_concentratorPort);

    grid()->addWidget(modem, 2, 0);
    grid()->addWidget(pmu, 2, 1);

    // Checked only while the recorder has a PMU module: the fields are disabled otherwise.
    form().check(m_pmuId, [this] { return rangeComplaint(m_pmuId, {1, 65534}); });
    form().check(m_concentratorAddress, [this] {
        return m_concentratorAddress->text().trimmed().isEmpty() ||
                       net::parseAddress(m_concentratorAddress->text().trimmed())
                   ? QString()
                   : QString("Please enter an address of four numbers from 0 to 255.");
    });
    form().check(m_concentratorPort, [this] { return rangeComplaint(m_concentratorPort, page_range::networkPort); });
    for (QLineEdit* field : {m_pmuId, m_concentratorAddress, m_concentratorPort})
        checkOnLeave(field);

    connect(m_pmuMode, &QComboBox::activated, this, &cCommPortPMUView::onPmuModeChange);
    connect(m_internalBaud, &QComboBox::activated, this, [this] {
        if (m_controlsReady)
            edited();
    });
    for (QLineEdit* edit : {m_internalInit, m_pmuId, m_concentratorAddress, m_concentratorPort})
        connect(edit, &QLineEdit::textEdited, this, [this] {
            if (m_controlsReady)
                edited();
        });
}

void cCommPortPMUView::showExtras()
{
    showBaud(m_internalBaud, m_working.m_nIntModemBaud);
    m_internalInit->setText(m_working.m_strIntModemInit.left(initLength));
    m_pmuMode->setCurrentIndex(
        m_working.m_nPMUMode >= 0 && m_working.m_nPMUMode < m_pmuMode->count() ? m_working.m_nPMUMode : DoNotTransmit);
    m_pmuId->setText(QString::number(m_working.m_nPMUID));
    m_concentratorPort->setText(QString::number(m_working.m_nDCPort));
    const QStringList parts = m_working.m_strDCAddress.left(addressLength).split('.');
    m_concentratorAddress->setText(parts.size() == 4 && net::parseAddress(parts.join('.')) ? parts.join('.')
                                                                                           : QString());
}

bool cCommPortPMUView::storeExtras()
{
    storeBaud(m_internalBaud, m_working.m_nIntModemBaud);
    if (m_internalInit->isEnabled())
        m_working.m_strIntModemInit = m_internalInit->text();
    m_working.m_nPMUMode = m_pmuMode->currentIndex();
    if (m_pmuId->isEnabled()) {
        if (!passes(m_pmuId))
            return false;
        takeNumber(m_pmuId, m_working.m_nPMUID);
    }
    if (m_concentratorAddress->isEnabled()) {
        if (!passes(m_concentratorAddress))
            return false;
        // A field that the user emptied is no concentrator; one shown empty, because the recorder's text is no
        // address, keeps that text until the user types. Only a quiet store gets past the check above.
        const QString typed = m_concentratorAddress->text().trimmed();
        if (const auto address = net::parseAddress(typed))
            m_working.m_strDCAddress = net::formatAddress(*address);
        else if (typed.isEmpty() && m_concentratorAddress->isModified())
            m_working.m_strDCAddress.clear();
    }
    if (m_concentratorPort->isEnabled()) {
        if (!passes(m_concentratorPort))
            return false;
        takeNumber(m_concentratorPort, m_working.m_nDCPort);
    }
    return true;
}

void cCommPortPMUView::loadedExtras()
{
    if (keelson::cPlugInDocument* document = GetDocument())
        m_pmuPresent = m_device && cCommPort::IsPMUModulePresent(*document);
}

void cCommPortPMUView::enableExtras(bool connected)
{
    const bool internal = connected && m_device && m_device->MODEMINSTALLED;
    m_internalBaud->setEnabled(internal);
    m_internalInit->setEnabled(internal);
    enablePmuControls(connected && m_pmuPresent);
}

void cCommPortPMUView::enablePmuControls(bool on)
{
    m_pmuMode->setEnabled(on);
    const int mode = m_pmuMode->currentIndex();
    m_pmuId->setEnabled(on && mode != DoNotTransmit);
    m_concentratorAddress->setEnabled(on && (mode == NetworkTcp || mode == NetworkUdp));
    m_concentratorPort->setEnabled(on && (mode == NetworkTcp || mode == NetworkUdp));
}

void cCommPortPMUView::onPmuModeChange()
{
    if (!m_pmuPresent)
        return;
    enablePmuControls(true);
    if (m_controlsReady) {
        m_working.m_nPMUMode = m_pmuMode->currentIndex();
        edited();
    }
}

} // namespace zek::toolhall
