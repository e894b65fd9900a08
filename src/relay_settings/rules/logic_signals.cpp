#include "relay_settings/rules/logic_signals.h"

#include "relay_settings/model/file_version.h"

#include <algorithm>
#include <array>
#include <limits>

namespace zek::kdrv {
namespace {

/// In ascending order. Each moved the signals after it up by one.
constexpr std::array AddedInVersion7{Signal::DirectionalGroundForward, Signal::DirectionalGroundReverse,
                                     Signal::FollowLockout};

} // namespace

std::optional<int> signalNumber(Signal signal, int version)
{
    const int number = static_cast<int>(signal);
    if (version >= CurrentVersion)
        return number;
    if (std::ranges::binary_search(AddedInVersion7, signal))
        return std::nullopt;
    const auto addedBefore = std::ranges::lower_bound(AddedInVersion7, signal) - AddedInVersion7.begin();
    return number - static_cast<int>(addedBefore);
}

int operandFromVersion6(int number)
{
    for (Signal added : AddedInVersion7) {
        if (number >= static_cast<int>(added) && number < std::numeric_limits<int>::max())
            ++number;
    }
    return number;
}

} // namespace zek::kdrv
