#include "toolkit/graph/data/y_range.h"

#include "platform/core/archive.h"
#include "toolkit/base/values/y_date.h"
#include "toolkit/base/values/y_double.h"

#include <algorithm>
#include <array>
#include <optional>

namespace zek {
namespace {

constexpr int schema = 3;
constexpr std::size_t maxGridLines = 101;
constexpr double secondsPerMinute = 60.0;
constexpr double smallestWidth = 1e-15;

/// How far rounding may have carried a value from a whole number that it stands for.
constexpr double roundingSlack = 1e-9;

/// From each time unit to the next: seconds, minutes, hours, days, months, years.
constexpr std::array timeUnitRatios{60.0, 60.0, 24.0, 30.0, 12.0};
constexpr std::array timeLabelFormats{"%M:%S", "%H:%M", "%d/%H", "%m/%d", "%y/%m"};

/// The step, in hundredths of the power of ten above the width, for widths of up to so many of those hundredths.
struct GridChoice {
    double widthUpTo;
    double step;
};
constexpr std::array<GridChoice, 4> gridChoices{{{9.0, 1.0}, {18.0, 2.0}, {22.5, 2.5}, {45.0, 5.0}}};
constexpr double coarsestStep = 10.0;

double powerOfTen(int exponent)
{
    return std::pow(10.0, exponent);
}

int exponentCovering(double width)
{
    constexpr int lowest = -15;
    constexpr int highest = 19;
    int exponent = lowest;
    while (exponent < highest && powerOfTen(exponent) * (1.0 + roundingSlack) < width)
        ++exponent;
    return exponent;
}

double readableStep(double width)
{
    const double unit = powerOfTen(exponentCovering(width) - 2);
    for (const GridChoice& choice : gridChoices) {
        if (width / unit <= choice.widthUpTo + roundingSlack)
            return unit * choice.step;
    }
    return unit * coarsestStep;
}

bool isNearlyWhole(double value)
{
    const double slack = roundingSlack + 4 * std::numeric_limits<double>::epsilon() * std::abs(value);
    return std::abs(value - std::round(value)) <= slack;
}

/// The decimals that a step of less than one needs to show whole; 0 for a step of one and more.
int decimalsOfStep(double step)
{
    constexpr int mostDecimals = 6;
    if (!(step > 0.0) || step >= 1.0 - roundingSlack)
        return 0;
    int decimals = 1;
    while (decimals < mostDecimals && !isNearlyWhole(step * powerOfTen(decimals)))
        ++decimals;
    return decimals;
}

/// The whole number that the value stands for, or else the value.
double settled(double value)
{
    return isNearlyWhole(value) ? std::round(value) : value;
}

int decade(double value)
{
    return YDouble::truncate(settled(std::log10(value)));
}

/// What the prefix of the labels stands for; nothing when they have none.
std::optional<double> labelDivisor(const Interval& limits)
{
    const double magnitude = std::max(std::abs(limits.low), std::abs(limits.high));
    for (const double divisor : {1e15, 1e12, 1e9, 1e6, 1e3}) {
        if (magnitude >= divisor)
            return divisor;
    }
    if (magnitude > 1e-3)
        return std::nullopt;

    constexpr std::array<std::pair<double, double>, 4> small{
        {{1e-6, 1e-3}, {1e-9, 1e-6}, {1e-12, 1e-9}, {1e-15, 1e-12}}};
    for (const auto& [from, divisor] : small) {
        if (magnitude >= from)
            return divisor;
    }
    return std::nullopt;
}

} // namespace

bool YRange::setLimits(double low, double high)
{
    if (!(high - low >= m_minAperture))
        return false;
    m_limits = {low, high};
    return true;
}

bool YRange::setBounds(double low, double high)
{
    const Interval bounds{low, high};
    if (!bounds.isFinite() || bounds.width() < 0.0)
        return false;
    m_bounds = bounds;
    m_boundWidth = bounds.width();
    return true;
}

bool YRange::fit(const Interval& extents)
{
    if (!extents.isFinite())
        return false;
    setBounds(extents.low, extents.high);
    setLimits(extents.low, extents.high);
    computeGrid(true);
    return true;
}

void YRange::setGrid(double step)
{
    if (step > 0.0)
        m_grid = step;
}

void YRange::setMinAperture(double width)
{
    if (width >= 0.0)
        m_minAperture = width;
}

void YRange::computeGrid(bool snap)
{
    if (!m_limits.isFinite())
        return;

    m_timeLevel = 0;
    if (hasCalendarGrid()) {
        computeTimeGrid();
        return;
    }

    widenDegenerateLimits();
    if (m_unitized) {
        m_grid = 1.0;
        return;
    }
    m_grid = readableStep(getRangeSize());
    if (snap)
        moveLimitsToGrid();
}

bool YRange::hasCalendarGrid() const
{
    return isTime() && getRangeSize() >= secondsPerMinute;
}

void YRange::computeTimeGrid()
{
    constexpr double maxSteps = 60.0;
    m_grid = 1.0;
    for (const double ratio : timeUnitRatios) {
        if (getRangeSize() / m_grid <= maxSteps)
            break;
        m_grid *= ratio;
        ++m_timeLevel;
    }
}

void YRange::widenDegenerateLimits()
{
    const double value = m_limits.low;
    if (value != m_limits.high) {
        constexpr double padding = smallestWidth / 10;
        if (getRangeSize() < smallestWidth)
            m_limits = {m_limits.low - padding, m_limits.high + padding};
        return;
    }

    constexpr double share = 0.05;
    const double outer = value + (value + value) * share;
    const double inner = value - (outer + value) * share;
    m_limits = value == 0.0 ? Interval{-1.0, 1.0} : Interval{std::min(inner, outer), std::max(inner, outer)};
}

void YRange::moveLimitsToGrid()
{
    if (!isNearlyWhole(m_limits.low / m_grid))
        m_limits.low = std::floor(m_limits.low / m_grid) * m_grid;
    if (!isNearlyWhole(m_limits.high / m_grid))
        m_limits.high = std::ceil(m_limits.high / m_grid) * m_grid;
}

void YRange::snapToGrid()
{
    if (!isTime() && getRangeSize() > m_grid)
        moveLimitsToGrid();
}

void YRange::growLimits(double amount)
{
    if (setLimits(m_limits.low - amount, m_limits.high + amount))
        computeGrid(true);
}

void YRange::expandLimits()
{
    growLimits(getRangeSize() / 4);
}

void YRange::compressLimits()
{
    growLimits(-getRangeSize() / 4);
}

void YRange::containValue(double x)
{
    const double middle = (m_limits.low + m_limits.high) / 2;
    const double shift = std::ceil(settled((x - middle) / m_grid)) * m_grid;
    if (std::isfinite(shift))
        m_limits = {m_limits.low + shift, m_limits.high + shift};
}

std::vector<double> YRange::getGridValues() const
{
    const YDate start(m_limits.low);
    const double origin = hasCalendarGrid() && start.isValid() ? start.ceil(m_timeLevel) : 0.0;
    const double lastStep = std::floor(settled((m_limits.high - origin) / m_grid));

    std::vector<double> values;
    double step = std::ceil(settled((m_limits.low - origin) / m_grid));
    for (; step <= lastStep && values.size() < maxGridLines; ++step)
        values.push_back(origin + step * m_grid);
    return values;
}

int YRange::getPrecision() const
{
    if (m_unitized)
        return 0;
    if (const auto divisor = labelDivisor(m_limits))
        return std::abs(decade(m_grid / *divisor));

    // A step of 1 gets one decimal, 0.1 two and 10 none.
    return std::max(4 - decade(m_grid * 1000), 0);
}

int YRange::getTickPrecision() const
{
    const auto divisor = labelDivisor(m_limits);
    // Steps of ten and more need no decimals, and "-100.000M" would not fit beside a plot.
    if (divisor && m_grid >= 10 * *divisor && isNearlyWhole(m_grid / *divisor))
        return -1;

    const int precision = getPrecision();
    const int decimals = divisor ? precision + 1 : precision;
    const double stepInLastDigits = m_grid / divisor.value_or(1.0) * powerOfTen(decimals);
    return isNearlyWhole(stepInLastDigits) ? precision : precision + 1;
}

double YRange::snapZero(double x, int digits) const
{
    const double threshold = std::abs(getRangeSize()) / powerOfTen(std::clamp(digits, 1, 6));
    return std::abs(x) < threshold ? 0.0 : x;
}

QString YRange::toTimeLabel(double seconds) const
{
    if (seconds < 0.0 || m_timeLevel >= static_cast<int>(timeLabelFormats.size()))
        return {};
    const int decimals = m_timeLevel == 0 ? decimalsOfStep(m_grid) : 0;
    if (decimals == 0)
        return YDate(seconds + 0.5).toString(timeLabelFormats[m_timeLevel]);

    // Steps below a second would all read as the same second: the ticks carry the fraction.
    const double scale = powerOfTen(decimals);
    const double ticks = std::round(seconds * scale);
    const double whole = std::floor(ticks / scale);
    const auto fraction = static_cast<long long>(ticks - whole * scale);
    return YDate(whole).toString(timeLabelFormats[0]) + QString(".%1").arg(fraction, decimals, 10, QChar('0'));
}

void YRange::writeObject(Archive& archive) const
{
    archive.write(schema);
    for (const double value : {m_limits.low, m_limits.high, m_grid, m_boundWidth, m_minAperture})
        archive.write(value);
    archive.write(m_unitType);
}

void YRange::readObject(Archive& archive)
{
    const int stored = archive.read<int>();
    if (stored >= 1) {
        archive.io(m_limits.low, m_limits.high);
        setGrid(archive.read<double>());
        archive.io(m_boundWidth);
    }
    if (stored >= 2)
        setMinAperture(archive.read<double>());
    if (stored >= 3)
        m_unitType = archive.read<UnitType>() == UnitType::Time ? UnitType::Time : UnitType::Plain;
}

bool YRange::operator==(const YRange& other) const
{
    const auto fields = [](const YRange& range) {
        return std::tie(range.m_unitType, range.m_timeLevel, range.m_limits, range.m_grid, range.m_minAperture,
                        range.m_unitized, range.m_bounds, range.m_boundWidth);
    };
    return fields(*this) == fields(other);
}

} // namespace zek
