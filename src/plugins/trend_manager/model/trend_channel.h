// One trended channel: its name split against the quantity table, and its files by day.
#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <optional>

namespace zek::drifter {

struct TrendFile;

/// Wall-clock seconds since 1970: a local date and time read as if it were UTC.
using LocalSeconds = std::int64_t;

/// The recorder's trend options, as bits 4 to 6 of a file's flags give them.
enum class TrendOptionCode : std::uint16_t { Damped, Undamped, Average, Minimum, Maximum };

/// "Avg" for 2; empty for Damped and for values beyond the options.
QString optionName(std::uint16_t option);

class TrendChannel {
public:
    static constexpr std::uint16_t NotCurrent = 0xFFFF;
    static constexpr int MaxNameLength = 33;
    static constexpr int MaxPrefixLength = 10;
    static constexpr int MaxSuffixLength = 12;
    static constexpr int MaxTypeNameLength = 9;

    TrendChannel(const QString& name, std::uint16_t option);

    /// The name as the recorder gave it, cut to 33 characters.
    const QString& originalName() const { return m_originalName; }
    /// With the quantity's display name in place of its key: "Feeder1:VaHar".
    const QString& name() const { return m_name; }
    /// The quantity part of the shown name, from behind the accepted colon.
    QString display() const { return m_name.mid(m_displayStart); }
    /// The text of its tree item: the shown name at the root, the quantity part in a group, and the option.
    QString itemText() const;
    const QString& prefix() const { return m_prefix; }
    const QString& typeName() const { return m_typeName; }
    const QString& suffix() const { return m_suffix; }
    /// -1 when the name carries no known quantity.
    int typeIndex() const { return m_typeIndex; }
    std::uint16_t option() const { return m_option; }

    std::uint16_t signature = 0;
    /// Both set while the recorder trends the channel now.
    std::uint16_t currentIndex = NotCurrent;
    std::uint16_t deviceChannel = NotCurrent;
    bool isCurrent() const { return currentIndex != NotCurrent; }

    /// By start. Two files of one day may both be here: the recorder can hold both, and each stays reachable.
    /// Borrowed from the model, which owns the files.
    std::multimap<LocalSeconds, TrendFile*> files;

    /// Unknown quantities first, then by function, quantity index, qualifier and option. 0 is the same channel.
    int compare(const TrendChannel& other) const;

private:
    int parseName();

    QString m_originalName;
    QString m_name;
    QString m_prefix;
    QString m_typeName;
    QString m_suffix;
    qsizetype m_displayStart = 0;
    int m_typeIndex = -1;
    std::uint16_t m_option = 0;
};

} // namespace zek::drifter
