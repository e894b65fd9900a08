#include "comm_server/hang_up.h"

#include "platform/core/wait.h"

#include <QDeadlineTimer>
#include <QTimer>

namespace zek::skiffer {

void hangUp(const net::DialUpLink& link, QObject* context, const std::function<void()>& then)
{
    link.hangUp();
    const QDeadlineTimer deadline(scaled(3s));
    auto* poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        if (link.isUp() && !deadline.hasExpired())
            return;
        poll->stop();
        poll->deleteLater();
        then();
    });
    poll->start(10ms);
}

} // namespace zek::skiffer
