// The Communication page of recorders from communication version 203: the ports, the internal modem and the PMU.
#pragma once

#include "plugins/utilities/comm_port_page.h"

namespace zek::toolhall {

class cCommPortPMUView : public cCommPort2View {
    Q_OBJECT

public:
    enum PmuMode { DoNotTransmit = 0, InternalModem = 1, Port2 = 2, NetworkTcp = 3, NetworkUdp = 4 };

    cCommPortPMUView();

protected:
    void showExtras() override;
    bool storeExtras() override;
    void enableExtras(bool connected) override;
    void loadedExtras() override;

private:
    void enablePmuControls(bool on);
    void onPmuModeChange();

    bool m_pmuPresent = false;
    QComboBox* m_internalBaud;
    QLineEdit* m_internalInit;
    QLineEdit* m_pmuId;
    QComboBox* m_pmuMode;
    QLineEdit* m_concentratorAddress;
    QLineEdit* m_concentratorPort;
};

} // namespace zek::toolhall
