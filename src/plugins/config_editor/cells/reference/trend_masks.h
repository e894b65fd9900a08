// The trend options still free for each meter, worked out once for each state of the trend's slots.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace zek::voran {
class CFiler;
class CPhasor;
class CrefMeter;
class cTrend;
} // namespace zek::voran

namespace zek::cfgedit {

/// The trend that the model object is; null for any other object.
voran::cTrend* trendOf(voran::CFiler& model);

/// Which slot of a trend condenses which meter with which option.
class TrendUses {
public:
    /// The options of `meter` of `function` that no slot but `slot` uses (every slot counts for null).
    unsigned freeOptions(const voran::CrefMeter* slot, const voran::CPhasor& function, int meter) const;

private:
    friend const TrendUses* trendUses(voran::CFiler& model);

    struct Use {
        const voran::CPhasor* function;
        int meter;
        int slot;
        unsigned option;
    };
    struct Key {
        const voran::CPhasor* function;
        int meter;
        unsigned option;
        bool operator==(const Key&) const = default;
    };

    const voran::cTrend* m_trend = nullptr;
    std::vector<Key> m_slots; ///< What the uses were worked out from, slot by slot.
    std::vector<Use> m_uses;  ///< Sorted by function and meter.
};

/// The uses of the trend that the model object is, worked out again only when its slots changed;
/// null for an object that is not a trend of a configuration.
const TrendUses* trendUses(voran::CFiler& model);

/// How often the uses of a trend have been worked out so far.
std::uint64_t trendUseComputations();

} // namespace zek::cfgedit
