#include "plugins/config_editor/cells/choice/grid_sample_rate.h"

#include "plugins/config_editor/cells/cell_numbers.h"

#include <algorithm>

namespace zek::cfgedit {

int cGridSampleRate::GetText(voran::CFiler& model, QString& text, unsigned& /*state*/)
{
    const int* rate = memberIn<int>(model);
    text = rate ? QString::number(*rate) : QString();
    return 0;
}

unsigned cGridSampleRate::SetText(voran::CFiler& model, QString& text, voran::CFiler* /*context*/)
{
    int* rate = memberIn<int>(model);
    const std::optional<long long> typed = wholeInt(text);
    if (!rate || !typed || std::ranges::find(rates, *typed) == rates.end())
        return 0;
    const auto wanted = static_cast<int>(*typed);
    text = QString::number(wanted);
    if (wanted == *rate)
        return Accepted | Normalised;
    *rate = wanted;
    return Accepted | Normalised | Changed | VersionChanged;
}

std::optional<QStringList> cGridSampleRate::GetChoiceList(voran::CFiler& /*model*/, voran::CFiler* /*context*/)
{
    QStringList choices;
    for (const int rate : rates)
        choices.append(QString::number(rate));
    return choices;
}

} // namespace zek::cfgedit
