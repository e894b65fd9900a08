// Tables that bind the keys of a settings file to the fields that hold them.
#pragma once

#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace zek {
class Profile;
}

namespace zek::kdrv {

enum class Encoding {
    Text,
    Real,
    Integer,
    /// In a list, read as a real and truncated.
    IntegerFromReal,
    /// As `IntegerFromReal`, and held one higher than the file has it.
    Curve,
};

struct Setting {
    using Field = std::variant<QString*, float*, int*, short*>;
    /// What a field holds.
    using Value = std::variant<QString, float, int, short>;

    QString key;
    /// One field for a plain value, eight for a list of the setting groups' values.
    std::vector<Field> fields;
    Encoding encoding;
    /// The decimals of a real, or the greatest length of a text.
    int precision;
    /// Stands for a missing key. In a list it reaches the first group only.
    QString fallback;
    QString section = {};
};

inline constexpr int DefaultTextLength = 63;

Setting text(const QString& key, QString& field, int length = DefaultTextLength, const QString& fallback = {});
Setting real(const QString& key, float& field, int decimals = 2, const QString& fallback = "0");
Setting integer(const QString& key, int& field, const QString& fallback = "0");
Setting integer(const QString& key, short& field, const QString& fallback = "0");
Setting integerFromReal(const QString& key, int& field);
Setting curve(const QString& key, int& field);

/// A value of the file that did not read whole, and what its field was given in its place.
struct UnreadSetting {
    QString section;
    QString key;
    /// 0 for a key of one value, else the setting group's number from 1; `GroupCount` + 1 for the values of a list
    /// past the last group, which have no field.
    int group = 0;
    Setting::Value given;
};

/// What the field holds.
Setting::Value valueOf(const Setting::Field& field);

/// Settings in the order in which they are written. It borrows the fields.
class SettingTable {
public:
    SettingTable() = default;
    SettingTable(const QString& section, std::vector<Setting> settings);

    void add(const QString& section, std::vector<Setting> settings);
    void append(const SettingTable& other);
    /// Makes lists of the settings: `nextGroup` has the same keys, bound to the fields of the next setting group.
    void addGroup(const SettingTable& nextGroup);

    /// Each value of the file that does not read whole is told, and added to `unread` when there is one.
    void read(const Profile& profile, std::vector<UnreadSetting>* unread = nullptr) const;
    void write(Profile& profile) const;
    /// The field of the value, if the table has it.
    std::optional<Setting::Field> field(const UnreadSetting& value) const;

private:
    std::vector<Setting> m_settings;
};

} // namespace zek::kdrv
