#include "plugins/record_list/record_key.h"

#include "platform/core/date_time.h"
#include "platform/core/text.h"

namespace zek::stackroom {

cRcdTime cRcdTime::fromTime(std::uint32_t seconds, std::uint32_t microseconds)
{
    constexpr int millisecondShift = 6;
    return {{seconds, std::uint16_t(microseconds / 1000 << millisecondShift)}};
}

int cRcdTime::Compare(const cRcdTime& a, const cRcdTime& b)
{
    const auto order =
        std::pair(std::int32_t(a.seconds), a.fraction) <=> std::pair(std::int32_t(b.seconds), b.fraction);
    return int(order > 0) - int(order < 0);
}

QString cRcdTime::FormatName(const QString& unitPrefix) const
{
    const QString time = formatTime(localTime(seconds), "%Y-%m-%d-%H:%M:%S");
    const QString name = format("%s.%03d%s", time, milliseconds(), recordExtension);
    return unitPrefix.isEmpty() ? name : unitPrefix + '-' + name;
}

QString cRcdTime::GetLocalName() const
{
    constexpr char kindLetters[] = "ZFSB";
    return format("%s.%03d%c%d%s", formatTime(localTime(seconds), "%Y-%m-%d-%H.%M.%S"), milliseconds(),
                  kindLetters[int(kind())], member() + 1, recordExtension);
}

} // namespace zek::stackroom
