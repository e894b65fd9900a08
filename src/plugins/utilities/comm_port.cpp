#include "plugins/utilities/comm_port.h"

#include "config_model/filer/filer_section.h"
#include "console_framework/ui/plug_in_document.h"
#include "device_comms/services/ied_config.h"

namespace zek::toolhall {

namespace {

constexpr int concentratorLength = 15; // and a zero
constexpr int firstPmuVersion = 203;

} // namespace

const voran::CFilerSection& cCommPort::CreateFilerSection()
{
    static const voran::CFilerSection schema = voran::CFilerSection("COMMPORT", CommPortClass)
                                                   .LoadCfgType(&cCommPort::PORT1BAUD, "PORT1BAUD")
                                                   .LoadCfgType(&cCommPort::SCADA_MODE, "SCADA_MODE")
                                                   .LoadCfgType(&cCommPort::SCADA_BAUD, "SCADA_BAUD")
                                                   .LoadCfgType(&cCommPort::SCADA_PARITY, "SCADA_PARITY")
                                                   .LoadCfgType(&cCommPort::SCADA_SLAVEADDR, "SCADA_SLAVEADDR")
                                                   .LoadCfgType(&cCommPort::SCADA_TIMEOUT, "SCADA_TIMEOUT")
                                                   .LoadCfgType(&cCommPort::SCADA_TCPIPPORT, "SCADA_TCPIPPORT")
                                                   .LoadCfgType(&cCommPort::SCADA_MASTERIPADDR, "SCADA_MASTERIPADDR")
                                                   .LoadCfgType(&cCommPort::PORT2BAUD, "PORT2BAUD")
                                                   .LoadCfgType(&cCommPort::MODEM, "MODEM")
                                                   .LoadCfgType(&cCommPort::MODEMINSTALLED, "MODEMINSTALLED")
                                                   .LoadCfgType(&cCommPort::LANINSTALLED, "LANINSTALLED")
                                                   .LoadCfgType(&cCommPort::LANIPADDRESS, "LANIPADDRESS")
                                                   .LoadCfgType(&cCommPort::MODEMINIT, "MODEMINIT");
    return schema;
}

void cCommPort::FromCommParams(const linkwell::sCommDef& block)
{
    PORT1BAUD = int(block.port1Baud);
    SCADA_MODE = int(block.scadaMode);
    SCADA_BAUD = int(block.scadaBaud);
    SCADA_PARITY = int(block.scadaParity);
    SCADA_SLAVEADDR = int(block.scadaSlaveAddress);
    SCADA_TIMEOUT = int(block.scadaTimeout);
    SCADA_TCPIPPORT = int(block.scadaPort);
    SCADA_MASTERIPADDR.value = block.scadaMasterAddress;
    PORT2BAUD = int(block.port2Baud);
    MODEM = int(block.port2Modem);
    MODEMINSTALLED = std::int16_t(block.modemInstalled);
    LANINSTALLED = std::int16_t(block.lanInstalled);
    LANIPADDRESS.value = block.lanAddress;
    MODEMINIT = block.modemInit;
    m_nIntModemBaud = int(block.internalModemBaud);
    m_strIntModemInit = block.internalModemInit;
    m_nPMUID = int(block.pmuId);
    m_nPMUMode = int(block.pmuMode);
    m_strDCAddress = block.concentratorAddress;
    m_nDCPort = int(block.concentratorPort);
}

linkwell::sCommDef cCommPort::ToCommDef() const
{
    linkwell::sCommDef block;
    block.port1Baud = std::uint32_t(PORT1BAUD);
    block.scadaMode = std::uint32_t(SCADA_MODE);
    block.scadaBaud = std::uint32_t(SCADA_BAUD);
    block.scadaParity = std::uint32_t(SCADA_PARITY);
    block.scadaSlaveAddress = std::uint32_t(SCADA_SLAVEADDR);
    block.scadaTimeout = std::uint32_t(SCADA_TIMEOUT);
    block.scadaPort = std::uint32_t(SCADA_TCPIPPORT);
    block.scadaMasterAddress = SCADA_MASTERIPADDR.value;
    block.port2Baud = std::uint32_t(PORT2BAUD);
    block.port2Modem = std::uint32_t(MODEM);
    block.modemInstalled = std::uint16_t(MODEMINSTALLED);
    block.lanInstalled = std::uint16_t(LANINSTALLED);
    block.lanAddress = LANIPADDRESS.value;
    block.modemInit = MODEMINIT.left(modemInitLength);
    block.internalModemBaud = std::uint32_t(m_nIntModemBaud);
    block.internalModemInit = m_strIntModemInit.left(modemInitLength);
    block.pmuId = std::uint32_t(m_nPMUID);
    block.pmuMode = std::uint32_t(m_nPMUMode);
    block.concentratorAddress = m_strDCAddress.left(concentratorLength);
    block.concentratorPort = std::uint32_t(m_nDCPort);
    return block;
}

void cCommPort::copyFrom(const cCommPort& other)
{
    FromCommParams(other.ToCommDef());
    // Texts are kept whole in memory.
    MODEMINIT = other.MODEMINIT;
    m_strIntModemInit = other.m_strIntModemInit;
    m_strDCAddress = other.m_strDCAddress;
    MODEMINSTALLED = other.MODEMINSTALLED;
    LANINSTALLED = other.LANINSTALLED;
}

bool cCommPort::IsChanged(const cCommPort& other) const
{
    return ToCommDef() != other.ToCommDef() || MODEMINIT != other.MODEMINIT ||
           m_strIntModemInit != other.m_strIntModemInit || m_strDCAddress != other.m_strDCAddress;
}

linkwell::Result cCommPort::ReadFromIED(keelson::cPlugInDocument& document)
{
    const int version = document.GetCommVersion();
    const QString device = document.GetCurrentIED();
    if (device.isEmpty())
        return linkwell::result::Failed;
    linkwell::cIEDconfig service(device);
    if (!service.IsConnected())
        return linkwell::result::NotConnected;
    linkwell::sCommParams block;
    const linkwell::Result status = service.GetCommSettings(block, version);
    if (status == linkwell::result::Ok)
        FromCommParams(block);
    return status;
}

linkwell::Result cCommPort::WriteToIED(keelson::cPlugInDocument& document) const
{
    const QString device = document.GetCurrentIED();
    if (device.isEmpty())
        return linkwell::result::Failed;
    linkwell::cIEDconfig service(device);
    if (!service.IsConnected())
        return linkwell::result::NotConnected;
    return service.SetCommSettings(ToCommDef());
}

bool cCommPort::IsPMUModulePresent(keelson::cPlugInDocument& document)
{
    if (document.GetCommVersion() < firstPmuVersion || document.GetCurrentIED().isEmpty())
        return false;
    linkwell::cIEDconfig service(document.GetCurrentIED());
    if (!service.IsConnected())
        return false;
    linkwell::sICPmuModuleInfo info{};
    return service.GetPMUInfo(info) == linkwell::result::Ok && info.installed != 0;
}

} // namespace zek::toolhall
