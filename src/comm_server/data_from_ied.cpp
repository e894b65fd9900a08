#include "comm_server/data_from_ied.h"

namespace zek::skiffer {

namespace {

/// Sent, without a frame, for each block that cannot be passed to the recorder.
constexpr QByteArrayView refusal = "ERR ";
/// A side whose peer is this far behind is not read until the peer has caught up.
constexpr qsizetype backlogLimit = 256 * 1024;

} // namespace

cDataFromIED::cDataFromIED(int clientDescriptor, const QString& address, quint16 port, QObject* parent)
    : QObject(parent)
{
    using net::TcpConnection;
    connect(&m_client, &TcpConnection::received, this, &cDataFromIED::onClientData);
    connect(&m_client, &TcpConnection::drained, this, &cDataFromIED::applyBackPressure);
    connect(&m_client, &TcpConnection::ended, this, &QObject::deleteLater);
    connect(&m_device, &TcpConnection::connected, this, &cDataFromIED::onDeviceConnected);
    connect(&m_device, &TcpConnection::received, this, &cDataFromIED::onDeviceData);
    connect(&m_device, &TcpConnection::drained, this, &cDataFromIED::applyBackPressure);
    connect(&m_device, &TcpConnection::ended, this, &cDataFromIED::onDeviceEnded);
    connect(&m_connectTimeout, &QTimer::timeout, this, &cDataFromIED::refuseWaitingBlocks);

    m_client.adopt(clientDescriptor);
    m_client.resetOnExit();
    if (m_device.open(address, port))
        m_connectTimeout.start(scaled(deviceConnectTimeout));
}

void cDataFromIED::onClientData(const QByteArray& block)
{
    if (!m_device.send(block))
        m_client.send(refusal);
    else if (!m_deviceReached)
        ++m_waitingBlocks;
    applyBackPressure();
}

void cDataFromIED::onDeviceConnected()
{
    m_deviceReached = true;
    m_connectTimeout.stop();
    applyBackPressure();
}

void cDataFromIED::onDeviceData(const QByteArray& block)
{
    m_client.send(m_filter.pass(block));
    applyBackPressure();
}

void cDataFromIED::onDeviceEnded()
{
    if (!m_deviceReached) {
        refuseWaitingBlocks();
    } else if (m_device.error()) {
        m_client.reset();
        deleteLater();
    } else {
        // The recorder has gone in order: so does the client, once it has what the recorder sent last, so that a
        // console that only listens learns of it too.
        m_client.send(m_filter.heldBack());
        m_client.close();
        deleteLater();
    }
}

void cDataFromIED::refuseWaitingBlocks()
{
    m_connectTimeout.stop();
    // What has been refused must not reach the recorder after all.
    m_device.reset();
    for (; m_waitingBlocks > 0; --m_waitingBlocks)
        m_client.send(refusal);
    applyBackPressure();
}

void cDataFromIED::applyBackPressure()
{
    const bool clientBehind = m_client.unsentBytes() > backlogLimit;
    m_device.setReadingPaused(clientBehind);
    m_client.setReadingPaused(clientBehind || m_device.unsentBytes() > backlogLimit);
}

} // namespace zek::skiffer
