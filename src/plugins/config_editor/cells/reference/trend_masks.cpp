#include "plugins/config_editor/cells/reference/trend_masks.h"

#include "config_model/functions/base/phasor.h"
#include "config_model/functions/base/voran_section.h"
#include "config_model/voran_cfg.h"
#include "plugins/config_editor/cells/grid_entry.h"

#include <algorithm>
#include <functional>

namespace zek::cfgedit {

using namespace voran;

namespace {

constexpr unsigned allOptions = (1u << ceTrendOption::optionCount) - 1;

/// Digital inputs, logic functions and fault locators have nothing to trend.
constexpr TypeFlags trendedTypes = 0x9DFFFFF0;

std::uint64_t computations = 0;

/// The options a meter of a function could be trended with at all.
unsigned allowedOptions(const CPhasor& function, int meter)
{
    if (!function.hasType(trendedTypes))
        return 0;
    const std::vector<sMeterChoice>& meters = function.schema().meters();
    if (meter < 0 || meter >= std::ssize(meters))
        return 0;
    return function.hasType(meters[std::size_t(meter)].typeMask) ? allOptions : 0;
}

bool before(const CPhasor* function, int meter, const CPhasor* otherFunction, int otherMeter)
{
    if (function != otherFunction)
        return std::less<const CPhasor*>{}(function, otherFunction);
    return meter < otherMeter;
}

} // namespace

cTrend* trendOf(CFiler& model)
{
    return dynamic_cast<cTrend*>(&model);
}

unsigned TrendUses::freeOptions(const CrefMeter* slot, const CPhasor& function, int meter) const
{
    unsigned free = allowedOptions(function, meter);
    const int leftOut = m_trend && slot >= &m_trend->meters.front() && slot <= &m_trend->meters.back()
                            ? int(static_cast<const ceTrendOption*>(slot) - m_trend->meters.data())
                            : -1;
    auto use = std::lower_bound(m_uses.begin(), m_uses.end(), std::pair(&function, meter),
                                [](const Use& u, const std::pair<const CPhasor*, int>& key) {
                                    return before(u.function, u.meter, key.first, key.second);
                                });
    for (; use != m_uses.end() && use->function == &function && use->meter == meter; ++use) {
        if (use->slot != leftOut)
            free &= ~use->option;
    }
    return free;
}

const TrendUses* trendUses(CFiler& model)
{
    const cTrend* trend = trendOf(model);
    if (!trend || !cGridEntry::configurationOf(model))
        return nullptr;

    // One memo for the trend last asked about: it is a function of the slots alone, so it is checked
    // against them at each call and worked out again only when they changed.
    static TrendUses memo;
    std::vector<TrendUses::Key> current;
    current.reserve(trend->meters.size());
    for (const ceTrendOption& slot : trend->meters)
        current.push_back({slot.function, slot.meter, slot.optionBit()});
    if (memo.m_trend == trend && memo.m_slots == current)
        return &memo;

    ++computations;
    memo.m_trend = trend;
    memo.m_slots = std::move(current);
    memo.m_uses.clear();
    for (int index = 0; index < std::ssize(memo.m_slots); ++index) {
        const TrendUses::Key& slot = memo.m_slots[std::size_t(index)];
        if (slot.function)
            memo.m_uses.push_back({slot.function, slot.meter, index, slot.option});
    }
    std::stable_sort(memo.m_uses.begin(), memo.m_uses.end(), [](const TrendUses::Use& a, const TrendUses::Use& b) {
        return before(a.function, a.meter, b.function, b.meter);
    });
    return &memo;
}

std::uint64_t trendUseComputations()
{
    return computations;
}

} // namespace zek::cfgedit
