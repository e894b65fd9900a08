#include "relay_settings/file/setting_table.h"

#include "platform/core/profile.h"
#include "platform/core/text.h"
#include "relay_settings/file/value_lists.h"

#include <cmath>
#include <limits>

namespace zek::kdrv {
namespace {

constexpr int NumberLength = 63;

/// The integer that is held for the file's, and the other way round.
int heldValue(const Setting& setting, double inFile)
{
    return truncated(setting.encoding == Encoding::Curve ? truncated(inFile) + 1.0 : inFile);
}

int fileValue(const Setting& setting, int held)
{
    return setting.encoding == Encoding::Curve ? truncated(held - 1.0) : held;
}

/// Whether the field's type holds the number, as read for the file's value.
bool holds(const Setting& setting, double read)
{
    const Setting::Field& field = setting.fields.front();
    if (setting.encoding == Encoding::Real)
        return std::abs(read) <= std::numeric_limits<float>::max();
    if (std::holds_alternative<short*>(field))
        return read >= std::numeric_limits<short>::min() && read <= std::numeric_limits<short>::max();
    const double held = setting.encoding == Encoding::Curve ? read + 1.0 : read;
    return held >= std::numeric_limits<int>::min() && held <= std::numeric_limits<int>::max();
}

void readValue(const Setting& setting, const Profile& profile, std::vector<UnreadSetting>* unread)
{
    const Setting::Field& field = setting.fields.front();
    const std::optional<QString> held = profile.value(setting.section, setting.key);
    const QString value = held.value_or(setting.fallback);
    if (setting.encoding == Encoding::Text) {
        *std::get<QString*>(field) = value.left(setting.precision);
        return;
    }
    // The file's value is read whole, however long its text, or not at all: one that its field cannot hold is not
    // read either. One that is not read is told and gives way to the key's default, as a missing key does. The
    // defaults are ours.
    const auto whole = [&](const QString& text) -> std::optional<double> {
        std::optional<double> number;
        if (setting.encoding == Encoding::Real) {
            number = parseDouble(text);
        } else if (const std::optional<std::int64_t> integer = parseInt(text)) {
            number = double(*integer);
        }
        return number && holds(setting, *number) ? number : std::nullopt;
    };
    std::optional<double> read = held ? whole(*held) : std::nullopt;
    const bool unreadValue = held && !read;
    if (unreadValue)
        tellUnreadNumber(setting.section, setting.key, *held);
    if (!read)
        read = setting.encoding == Encoding::Real ? leadingDouble(setting.fallback.left(NumberLength))
                                                  : double(leadingInt(setting.fallback));
    if (setting.encoding == Encoding::Real)
        *std::get<float*>(field) = static_cast<float>(*read);
    else if (std::holds_alternative<short*>(field))
        *std::get<short*>(field) = static_cast<short>(*read);
    else
        *std::get<int*>(field) = heldValue(setting, *read);
    if (unreadValue && unread)
        unread->push_back({setting.section, setting.key, 0, valueOf(field)});
}

QString valueText(const Setting& setting)
{
    const Setting::Field& field = setting.fields.front();
    if (setting.encoding == Encoding::Text)
        return *std::get<QString*>(field);
    if (setting.encoding == Encoding::Real)
        return format("%.*f", setting.precision, *std::get<float*>(field));
    if (std::holds_alternative<short*>(field))
        return QString::number(*std::get<short*>(field));
    return QString::number(fileValue(setting, *std::get<int*>(field)));
}

template <typename Held, typename T, typename Convert = std::identity>
void scatter(const Setting& setting, const GroupValues<T>& values, Convert convert = {})
{
    for (int group = 0; group < GroupCount; ++group)
        *std::get<Held*>(setting.fields[group]) = convert(values[group]);
}

template <typename T, typename Convert = std::identity>
GroupValues<T> gather(const Setting& setting, Convert convert = {})
{
    GroupValues<T> values{};
    for (int group = 0; group < GroupCount; ++group)
        values[group] = convert(*std::get<T*>(setting.fields[group]));
    return values;
}

void readList(const Setting& setting, const Profile& profile, std::vector<UnreadSetting>* unread)
{
    std::vector<int> unreadGroups;
    const auto listOf = [&](auto read) {
        return read(setting.section, setting.key, setting.fallback, profile, &unreadGroups);
    };
    switch (setting.encoding) {
    case Encoding::Text:
        scatter<QString>(setting, ReadStringList(setting.section, setting.key, setting.fallback, profile),
                         [&](const QString& value) { return value.left(setting.precision); });
        break;
    case Encoding::Real:
        scatter<float>(setting, listOf(ReadFloatList));
        break;
    case Encoding::Integer:
        scatter<int>(setting, listOf(ReadIntList));
        break;
    case Encoding::IntegerFromReal:
    case Encoding::Curve:
        scatter<int>(setting, listOf(ReadIntFromRealList), [&](int value) { return heldValue(setting, value); });
        break;
    }
    if (unread) {
        // Values past the groups have no field: nothing that the user sets can stand for them.
        for (int group : unreadGroups) {
            unread->push_back({setting.section, setting.key, group,
                               group <= GroupCount ? valueOf(setting.fields[group - 1]) : Setting::Value()});
        }
    }
}

void writeList(const Setting& setting, Profile& profile)
{
    if (setting.encoding == Encoding::Text) {
        const auto cut = [&](const QString& value) { return value.left(setting.precision); };
        WriteStringList(setting.section, setting.key, gather<QString>(setting, cut), profile);
    } else if (setting.encoding == Encoding::Real) {
        WriteFloatList(setting.section, setting.key, gather<float>(setting), profile, setting.precision);
    } else {
        const auto toFile = [&](int value) { return fileValue(setting, value); };
        WriteIntList(setting.section, setting.key, gather<int>(setting, toFile), profile);
    }
}

bool isList(const Setting& setting)
{
    return setting.fields.size() == GroupCount;
}

} // namespace

Setting::Value valueOf(const Setting::Field& field)
{
    return std::visit([](auto* held) { return Setting::Value(*held); }, field);
}

Setting text(const QString& key, QString& field, int length, const QString& fallback)
{
    return {key, {&field}, Encoding::Text, length, fallback};
}

Setting real(const QString& key, float& field, int decimals, const QString& fallback)
{
    return {key, {&field}, Encoding::Real, decimals, fallback};
}

Setting integer(const QString& key, int& field, const QString& fallback)
{
    return {key, {&field}, Encoding::Integer, 0, fallback};
}

Setting integer(const QString& key, short& field, const QString& fallback)
{
    return {key, {&field}, Encoding::Integer, 0, fallback};
}

Setting integerFromReal(const QString& key, int& field)
{
    return {key, {&field}, Encoding::IntegerFromReal, 0, "0"};
}

Setting curve(const QString& key, int& field)
{
    return {key, {&field}, Encoding::Curve, 0, "0"};
}

SettingTable::SettingTable(const QString& section, std::vector<Setting> settings)
{
    add(section, std::move(settings));
}

void SettingTable::add(const QString& section, std::vector<Setting> settings)
{
    for (Setting& setting : settings) {
        setting.section = section;
        m_settings.push_back(std::move(setting));
    }
}

void SettingTable::append(const SettingTable& other)
{
    m_settings.insert(m_settings.end(), other.m_settings.begin(), other.m_settings.end());
}

void SettingTable::addGroup(const SettingTable& nextGroup)
{
    for (std::size_t i = 0; i < m_settings.size(); ++i)
        m_settings[i].fields.push_back(nextGroup.m_settings[i].fields.front());
}

void SettingTable::read(const Profile& profile, std::vector<UnreadSetting>* unread) const
{
    for (const Setting& setting : m_settings) {
        if (isList(setting))
            readList(setting, profile, unread);
        else
            readValue(setting, profile, unread);
    }
}

std::optional<Setting::Field> SettingTable::field(const UnreadSetting& value) const
{
    for (const Setting& setting : m_settings) {
        if (setting.section.compare(value.section, Qt::CaseInsensitive) != 0 ||
            setting.key.compare(value.key, Qt::CaseInsensitive) != 0)
            continue;
        const std::size_t index = value.group > 0 ? std::size_t(value.group - 1) : 0;
        if (index < setting.fields.size())
            return setting.fields[index];
    }
    return std::nullopt;
}

void SettingTable::write(Profile& profile) const
{
    for (const Setting& setting : m_settings) {
        if (isList(setting))
            writeList(setting, profile);
        else
            profile.set(setting.section, setting.key, valueText(setting));
    }
}

} // namespace zek::kdrv
