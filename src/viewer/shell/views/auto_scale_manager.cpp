#include "viewer/shell/views/auto_scale_manager.h"

#include "record_info/brevet.h"

#include <cmath>

namespace zek::sarvex {
namespace {

using enum ChannelType;

constexpr std::array signedTypes{
    Analog,    FaultAnalog,         FaultSummation, FaultWatts,          FaultVars,           SwingWatts,
    SwingVars, TrendMagnitude,      TrendAngle,     TrendSingleHarmonic, TrendSummationAngle, TrendWatts,
    TrendVars, TrendImpedanceAngle, TrendLog};

constexpr std::array magnitudeTypes{FaultNegativeSequence,
                                    FaultPositiveSequence,
                                    FaultZeroSequence,
                                    FaultSingleHarmonic,
                                    FaultThd,
                                    SwingAnalog,
                                    SwingPositiveSequence,
                                    SwingNegativeSequence,
                                    SwingZeroSequence,
                                    SwingSummation,
                                    SwingImpedance,
                                    TrendThd,
                                    TrendDc,
                                    TrendSummationMagnitude,
                                    TrendZeroSequence,
                                    TrendPositiveSequence,
                                    TrendNegativeSequence,
                                    TrendVoltAmperes,
                                    TrendImpedanceMagnitude};

/// A hundredth of the ratio of the channel's transformer; 1 for a channel without one.
double fullScale(const CBrevet& record, int number, ChannelType type)
{
    const double factor = record.GetChannelScaleFactor({type, number});
    return std::abs(1 - factor) <= 0.001 ? 1 : factor / 100;
}

std::optional<Interval> aroundSystemFrequency(const CBrevet& record)
{
    constexpr double margin = 5;
    const int hertz = record.getSystemFrequency();
    if (hertz != 50 && hertz != 60)
        return std::nullopt;
    return Interval{hertz - margin, hertz + margin};
}

std::optional<Interval> limitsOf(const CBrevet& record, int number, ChannelType type)
{
    if (std::ranges::count(signedTypes, type) > 0) {
        const double limit = fullScale(record, number, type);
        return Interval{-limit, limit};
    }
    if (std::ranges::count(magnitudeTypes, type) > 0)
        return Interval{0, fullScale(record, number, type)};

    switch (type) {
    case SwingFrequency:
        return aroundSystemFrequency(record);
    case TrendFrequency:
        return aroundSystemFrequency(record).value_or(Interval{45, 65});
    case TrendPowerFactor:
        return Interval{0, 0.001};
    case SecondAnalog:
    case Digital:
    case Time:
        return std::nullopt;
    default:
        return Interval{-0.1, 0.1};
    }
}

} // namespace

CAutoScaleManager::CAutoScaleManager(ChannelType type, int number, const CBrevet* record)
    : m_type(type), m_number(number), m_record(record)
{
}

bool CAutoScaleManager::CalculateLimits()
{
    const auto limits = m_record ? limitsOf(*m_record, m_number, m_type) : std::nullopt;
    if (limits) {
        m_minimum = limits->low;
        m_maximum = limits->high;
    }
    return limits.has_value();
}

} // namespace zek::sarvex
