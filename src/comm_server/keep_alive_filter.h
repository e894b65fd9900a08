// Takes the recorder's keep-alive frames out of the stream that it sends.
#pragma once

#include <QByteArray>

namespace zek::skiffer {

/// Follows the frames, however the stream is cut into blocks. Bytes are held back only while the start of a frame
/// could still be that of a keep-alive.
class KeepAliveFilter {
public:
    /// The bytes to pass on, now that `block` has arrived.
    QByteArray pass(QByteArrayView block);
    /// The bytes held back, for when the stream has ended.
    QByteArray heldBack() const;

private:
    bool mayBeKeepAlive() const;

    QByteArray m_header;      ///< What has arrived of the current frame's header.
    qsizetype m_dataLeft = 0; ///< Of the frame whose header is complete.
    bool m_dropping = false;
};

} // namespace zek::skiffer
