#include "toolkit/base/y_system.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSysInfo>

#include <cstdlib>

namespace zek {

std::int64_t YSystem::currentTimeMillis()
{
    QElapsedTimer timer;
    timer.start();
    return timer.msecsSinceReference();
}

QString YSystem::getName()
{
    return QSysInfo::kernelType();
}

QString YSystem::getUserName()
{
    return qEnvironmentVariable("USER", qEnvironmentVariable("LOGNAME"));
}

QString YSystem::getComputerName()
{
    return QSysInfo::machineHostName();
}

Qt::CursorShape YSystem::loadCursor(const QString& name)
{
    static const QHash<QString, Qt::CursorShape> cursors = {
        {"HAND_OPEN", Qt::OpenHandCursor},      {"HAND_CLOSE", Qt::ClosedHandCursor},
        {"HORZ_APERTURE", Qt::SizeHorCursor},   {"VERT_APERTURE", Qt::SizeVerCursor},
        {"COMPONENT_DRAG", Qt::DragMoveCursor},
    };
    return cursors.value(name.toUpper(), Qt::ArrowCursor);
}

void YSystem::exit(int code)
{
    std::exit(code);
}

} // namespace zek
