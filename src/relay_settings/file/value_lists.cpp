#include "relay_settings/file/value_lists.h"

#include "platform/core/profile.h"
#include "platform/core/prompts.h"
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

void tellValuesPastTheGroups(const QString& section, const QString& key, const QString& text)
{
    static_assert(GroupCount == 8);
    prompts::warn(QStringLiteral("The setting \"%1\" of [%2] holds \"%3\", more values than the eight setting groups; "
                                 "those after the eighth are not read.")
                      .arg(key, section, text));
}

/// The file's own list is read whole or not at all, value by value; the fallback is the program's own.
template <typename T, typename Parse>
GroupValues<T> readNumbers(const QString& section, const QString& key, const QString& fallback, const Profile& profile,
                           Lengths lengths, Parse parse, std::vector<int>* unreadGroups,
                           const QString& notRead = UnreadNumber)
{
    const GroupValues<T> defaults =
        split<T>(fallback, lengths, [&](const QString& piece) { return parse(piece).value_or(0); });
    const std::optional<QString> held = profile.value(section, key);
    if (!held)
        return defaults;
    // Groups after the last value get 0, as a shorter list has always given them. A number is read whole, however
    // long its text: cut to the format's lengths, it would become its leading digits.
    QStringList pieces = held->split(Separator);
    // A ';' at the very end adds no value.
    if (pieces.size() > 1 && pieces.back().isEmpty())
        pieces.removeLast();
    // Values for more groups than there are would be lost without a word at the next write.
    if (pieces.size() > GroupCount) {
        tellValuesPastTheGroups(section, key, *held);
        if (unreadGroups)
            unreadGroups->push_back(GroupCount + 1);
    }
    GroupValues<T> values{};
    for (int group = 0; group < GroupCount && group < pieces.size(); ++group) {
        if (const auto value = parse(pieces[group])) {
            values[group] = static_cast<T>(*value);
        } else {
            values[group] = defaults[group];
            tellUnreadNumber(section, key, *held, group + 1, notRead);
            if (unreadGroups)
                unreadGroups->push_back(group + 1);
        }
    }
    return values;
}

/// Single precision holds it.
std::optional<double> wholeReal(const QString& text)
{
    const std::optional<double> value = parseDouble(text);
    if (!value || std::abs(*value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return value;
}

/// An integer written as a real ("2" or "2.00"): one with a fraction would lose it.
std::optional<int> wholeIntegerFromReal(const QString& text)
{
    const std::optional<double> value = parseDouble(text);
    if (!value || std::trunc(*value) != *value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*value);
}

std::optional<int> wholeInteger(const QString& text)
{
    const std::optional<std::int64_t> value = parseInt(text);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*value);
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

void tellUnreadNumber(const QString& section, const QString& key, const QString& text, int group,
                      const QString& notRead)
{
    const QString which = group > 0 ? QStringLiteral(" for setting group %1").arg(group) : QString();
    prompts::warn(QStringLiteral("The setting \"%1\" of [%2] holds \"%3\", %4%5; it is not read.")
                      .arg(key, section, text, notRead, which));
}

GroupValues<float> ReadFloatList(const QString& section, const QString& key, const QString& fallback,
                                 const Profile& profile, std::vector<int>* unreadGroups)
{
    return readNumbers<float>(section, key, fallback, profile, NumberLengths, wholeReal, unreadGroups);
}

GroupValues<int> ReadIntList(const QString& section, const QString& key, const QString& fallback,
                             const Profile& profile, std::vector<int>* unreadGroups)
{
    return readNumbers<int>(section, key, fallback, profile, NumberLengths, wholeInteger, unreadGroups);
}

GroupValues<int> ReadIntFromRealList(const QString& section, const QString& key, const QString& fallback,
                                     const Profile& profile, std::vector<int>* unreadGroups)
{
    return readNumbers<int>(section, key, fallback, profile, NumberLengths, wholeIntegerFromReal, unreadGroups,
                            "which gives no integer");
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
