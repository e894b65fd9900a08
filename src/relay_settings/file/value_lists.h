// Keys that hold the values of the eight setting groups, joined by ';'.
#pragma once

#include "relay_settings/model/relay_settings.h"

#include <vector>

namespace zek {
class Profile;
}

namespace zek::kdrv {

template <typename T>
using GroupValues = std::array<T, GroupCount>;

/// Groups that the list, or the fallback for a missing key, has no value for get 0 or an empty text. A value of the
/// file's list that does not read whole as a number is told and not read: its group gets the fallback's value, as for
/// a missing key, and its number, from 1, is added to `unreadGroups` when there is one. An empty list has one empty
/// value, which is no number. A list of more values than there are groups is told, and `GroupCount` + 1 added to
/// `unreadGroups`: those values are not read.
GroupValues<float> ReadFloatList(const QString& section, const QString& key, const QString& fallback,
                                 const Profile& profile, std::vector<int>* unreadGroups = nullptr);
GroupValues<int> ReadIntList(const QString& section, const QString& key, const QString& fallback,
                             const Profile& profile, std::vector<int>* unreadGroups = nullptr);
/// Integers written as reals: a value with a fraction, or one that an integer cannot hold, is not read.
GroupValues<int> ReadIntFromRealList(const QString& section, const QString& key, const QString& fallback,
                                     const Profile& profile, std::vector<int>* unreadGroups = nullptr);
inline constexpr const char* UnreadNumber = "which gives no number";
/// Tells of a value of the file that does not read whole as a number; `group` is 0 for a key of one value. `notRead`
/// says why, after the value.
void tellUnreadNumber(const QString& section, const QString& key, const QString& text, int group = 0,
                      const QString& notRead = UnreadNumber);
GroupValues<QString> ReadStringList(const QString& section, const QString& key, const QString& fallback,
                                    const Profile& profile);

/// With no decimals the values are truncated, not rounded.
void WriteFloatList(const QString& section, const QString& key, const GroupValues<float>& values, Profile& profile,
                    int decimals);
void WriteIntList(const QString& section, const QString& key, const GroupValues<int>& values, Profile& profile);
/// A ';' within a text becomes ',', or the texts after it would go to the wrong groups.
void WriteStringList(const QString& section, const QString& key, const GroupValues<QString>& values, Profile& profile);

/// Truncates toward zero; a value that no integer can hold gives the nearest one.
int truncated(double value);

} // namespace zek::kdrv
