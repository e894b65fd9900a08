// The tree of the quantities that a trend can log: channel groups, their elements and functions, and each
// function's meters, marked by whether a trend option is still free for them.
#pragma once

#include <QString>

#include <vector>

namespace zek::voran {
class CPhasor;
class CVoranCfg;
class cTrend;
} // namespace zek::voran

namespace zek::cfgedit {

/// The images of the quantity tree's nodes.
enum class QuantityImage { None = -1, Usable = 2, Used = 4 };

struct TrendQuantity {
    QString label;
    /// Set on a node that stands for one meter of a function.
    voran::CPhasor* function = nullptr;
    int meter = -1;
    QuantityImage image = QuantityImage::None;
    std::vector<TrendQuantity> children;

    bool holdsMeter() const { return function && meter >= 0; }
};

/// Works out afresh which meters `trend` leaves free, and gives one root per channel group in use.
std::vector<TrendQuantity> trendQuantityTree(voran::CVoranCfg& configuration, const voran::cTrend& trend);

/// The image of a meter after the masks were worked out: usable while a trend option is still free for it.
QuantityImage meterImage(const voran::CPhasor& function, int meter);

} // namespace zek::cfgedit
