#include "relay_settings/file/value_lists.h"

#include "platform/core/profile.h"
#include "platform/core/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zek::kdrv {
namespace {

constexpr QChar Separator = u';';

/// The numbers of characters that the format allows.
struct Lengths {
    int list;
    int piece;
};
constexpr Lengths NumberLengths{255, 63};
constexpr Lengths TextLengths{1023, 255};

template <typename T, typename Convert>
GroupValues<T> split(const QString& list, Lengths lengths, Convert convert)
{
    const QStringList pieces = list.left(lengths.list).split(Separator);
    GroupValues<T> values{};
    for (int group = 0; group < GroupCount && group < pieces.size(); ++group)
        values[group] = static_cast<T>(convert(pieces[group].left(lengths.piece)));
    return values;
}

template <typename T, typename Format>
QString join(const GroupValues<T>& values, Format toText)
{
    QStringList pieces;
    for (const T& value : values)
        pieces << toText(value);
    return pieces.join(Separator);
}

} // namespace

GroupValues<float> ReadFloatList(const QString& section, const QString& key, const QString& fallback,
                                 const Profile& profile)
{
    return split<float>(profile.value(section, key).value_or(fallback), NumberLengths, leadingDouble);
}

GroupValues<int> ReadIntList(const QString& section, const QString& key, const QString& fallback,
                             const Profile& profile)
{
    return split<int>(profile.value(section, key).value_or(fallback), NumberLengths, leadingInt);
}

GroupValues<QString> ReadStringList(const QString& section, const QString& key, const QString& fallback,
                                    const Profile& profile)
{
    return split<QString>(profile.value(section, key).value_or(fallback), TextLengths, std::identity());
}

void WriteFloatList(const QString& section, const QString& key, const GroupValues<float>& values, Profile& profile,
                    int decimals)
{
    const auto toText = [decimals](float value) {
        return decimals > 0 ? format("%.*f", decimals, value) : QString::number(truncated(value));
    };
    profile.set(section, key, join(values, toText));
}

void WriteIntList(const QString& section, const QString& key, const GroupValues<int>& values, Profile& profile)
{
    profile.set(section, key, join(values, [](int value) { return QString::number(value); }));
}

void WriteStringList(const QString& section, const QString& key, const GroupValues<QString>& values, Profile& profile)
{
    profile.set(section, key, join(values, [](QString value) { return value.replace(Separator, u','); }));
}

int truncated(double value)
{
    using Range = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Range::min(), Range::max()));
}

} // namespace zek::kdrv
