// The recorder's communication port settings as the utility manager holds them: one section of the backup file, and
// the copy that the communication page edits.
#pragma once

#include "config_model/filer/filer.h"
#include "config_model/filer/value_text.h"
#include "device_comms/blocks/settings_blocks.h"

#include <QString>

namespace zek::keelson {
class cPlugInDocument;
}
namespace zek::voran {
class CFilerSection;
}

namespace zek::toolhall {

/// Backup sections, by their class numbers.
enum UtilityClass { IdentClass = 0, RecTrendClass = 1, CommPortClass = 2, TimeClass = 3, NotifyClass = 5 };

class cCommPort : public voran::CFiler {
public:
    enum ScadaMode { NoScada = 0, ModbusAscii = 1, ModbusRtu = 2, Dnp3Serial = 3, Dnp3Tcp = 4, Dnp3Udp = 5 };
    enum Parity { ParityNone = 1, ParityOdd = 2, ParityEven = 3 };
    /// The characters of a modem's initialization that the recorder's field holds.
    static constexpr int modemInitLength = 101;

    explicit cCommPort(voran::cFilerContainer* owner = nullptr) : CFiler(owner) {}
    int GetClass() const override { return CommPortClass; }
    static const voran::CFilerSection& CreateFilerSection();

    void FromCommParams(const linkwell::sCommDef& block);
    linkwell::sCommDef ToCommDef() const;
    /// Every field but the owner.
    void copyFrom(const cCommPort& other);
    bool IsChanged(const cCommPort& other) const;

    /// The current recorder's; 130 when it is not connected, 145 without a service.
    linkwell::Result ReadFromIED(keelson::cPlugInDocument& document);
    linkwell::Result WriteToIED(keelson::cPlugInDocument& document) const;
    static bool IsPMUModulePresent(keelson::cPlugInDocument& document);

    int PORT1BAUD = 0;
    int SCADA_MODE = 0;
    int SCADA_BAUD = 0;
    int SCADA_PARITY = 0; ///< A `Parity`.
    int SCADA_SLAVEADDR = 0;
    int SCADA_TIMEOUT = 0; ///< Milliseconds.
    int SCADA_TCPIPPORT = 0;
    voran::uIPAddress SCADA_MASTERIPADDR;
    int PORT2BAUD = 0;
    int MODEM = 0; ///< Port 2: 0 direct, 1 modem.
    int MODEMINSTALLED = 0;
    int LANINSTALLED = 0;
    voran::uIPAddress LANIPADDRESS;
    QString MODEMINIT;
    // Not in the backup file.
    int m_nIntModemBaud = 0;
    QString m_strIntModemInit;
    int m_nPMUID = 0;
    int m_nPMUMode = 0;
    QString m_strDCAddress;
    int m_nDCPort = 0;
};

} // namespace zek::toolhall
