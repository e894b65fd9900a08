#include "plugins/config_editor/cells/choice/grid_i_system_frequency.h"

#include "plugins/config_editor/cells/cell_numbers.h"

namespace zek::cfgedit {

int cGridiSystemFrequency::GetText(voran::CFiler& model, QString& text, unsigned& /*state*/)
{
    const int* hertz = memberIn<int>(model);
    text = hertz ? QString::number(*hertz) : QString();
    return 0;
}

unsigned cGridiSystemFrequency::SetText(voran::CFiler& model, QString& text, voran::CFiler* /*context*/)
{
    int* hertz = memberIn<int>(model);
    const std::optional<long long> typed = wholeInt(text);
    if (!hertz || !typed || (*typed != 50 && *typed != 60))
        return 0;
    const auto wanted = static_cast<int>(*typed);
    if (wanted == *hertz)
        return Accepted;
    *hertz = wanted;
    return Accepted | Changed | FrequencyChanged;
}

std::optional<QStringList> cGridiSystemFrequency::GetChoiceList(voran::CFiler& /*model*/, voran::CFiler* /*context*/)
{
    return QStringList{"50", "60"};
}

} // namespace zek::cfgedit
