#include "comm_server/data_to_ied.h"

#include "comm_server/data_from_ied.h"

namespace zek::skiffer {

cDataToIED::cDataToIED(const QString& address, quint16 port)
{
    connect(&m_listener, &net::LocalListener::accepted, this,
            [this, address, port](int descriptor) { new cDataFromIED(descriptor, address, port, this); });
    m_listener.listen(0);
}

cDataToIED::~cDataToIED()
{
    m_listener.acceptPending();
    for (cDataFromIED* relay : findChildren<cDataFromIED*>())
        relay->relayPending();
}

} // namespace zek::skiffer
