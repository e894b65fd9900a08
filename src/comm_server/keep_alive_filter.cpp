#include "comm_server/keep_alive_filter.h"

#include <QtEndian>

namespace zek::skiffer {

namespace {

constexpr QByteArrayView keepAliveCode = "SYSTPING";
constexpr qsizetype headerSize = 10;

} // namespace

QByteArray KeepAliveFilter::pass(QByteArrayView block)
{
    QByteArray passed;
    while (!block.isEmpty()) {
        const qsizetype wanted = m_dataLeft > 0 ? m_dataLeft : headerSize - m_header.size();
        const QByteArrayView part = block.first(std::min(wanted, block.size()));
        block = block.sliced(part.size());
        if (m_dataLeft > 0) {
            m_dataLeft -= part.size();
            if (!m_dropping)
                passed.append(part);
            continue;
        }

        const bool wasHeld = mayBeKeepAlive();
        m_header.append(part);
        m_dropping = mayBeKeepAlive();
        if (!m_dropping)
            passed.append(wasHeld ? QByteArrayView(m_header) : part);
        if (m_header.size() == headerSize) {
            m_dataLeft = qFromLittleEndian<quint16>(m_header.constData() + keepAliveCode.size());
            m_header.clear();
        }
    }
    return passed;
}

QByteArray KeepAliveFilter::heldBack() const
{
    return m_header.size() < keepAliveCode.size() && mayBeKeepAlive() ? m_header : QByteArray();
}

bool KeepAliveFilter::mayBeKeepAlive() const
{
    return keepAliveCode.startsWith(m_header.left(keepAliveCode.size()));
}

} // namespace zek::skiffer
