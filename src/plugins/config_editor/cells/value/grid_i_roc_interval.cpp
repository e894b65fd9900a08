#include "plugins/config_editor/cells/value/grid_i_roc_interval.h"

#include "plugins/config_editor/cells/captions.h"
#include "plugins/config_editor/cells/cell_numbers.h"

#include <cmath>

namespace zek::cfgedit {

namespace {
constexpr double cyclesPerCount = 0.5;
constexpr double shortest = 0.5;
constexpr double longest = 8.0;
} // namespace

int cGridiROCInterval::GetText(voran::CFiler& model, QString& text, unsigned& /*state*/)
{
    const int* halfCycles = memberIn<int>(model);
    text = halfCycles ? formatFixed(*halfCycles * cyclesPerCount, 1) : QString();
    return 1;
}

unsigned cGridiROCInterval::SetText(voran::CFiler& model, QString& text, voran::CFiler* /*context*/)
{
    int* halfCycles = memberIn<int>(model);
    if (!halfCycles)
        return 0;
    const std::optional<double> typed = wholeFloat(text);
    if (!typed)
        return 0;
    unsigned bits = Accepted | Normalised;
    const auto count = static_cast<int>(std::floor(2 * *typed + 0.499));
    if (count * cyclesPerCount >= shortest && count * cyclesPerCount <= longest && count != *halfCycles) {
        *halfCycles = count;
        bits |= Changed;
    }
    unsigned ignored = 0;
    GetText(model, text, ignored);
    return bits;
}

std::optional<QStringList> cGridiROCInterval::GetChoiceList(voran::CFiler& /*model*/, voran::CFiler* /*context*/)
{
    return editorText(rocIntervalChoices).split("\r\n", Qt::SkipEmptyParts);
}

} // namespace zek::cfgedit
