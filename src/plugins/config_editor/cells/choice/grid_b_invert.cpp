#include "plugins/config_editor/cells/choice/grid_b_invert.h"

namespace zek::cfgedit {

namespace {
constexpr char straight[] = "NOINV";
constexpr char inverted[] = "INV";
} // namespace

int cGridbInvert::GetText(voran::CFiler& model, QString& text, unsigned& /*state*/)
{
    const bool* invert = memberIn<bool>(model);
    text = invert && *invert ? inverted : straight;
    return 0;
}

unsigned cGridbInvert::SetText(voran::CFiler& model, QString& text, voran::CFiler* /*context*/)
{
    bool* invert = memberIn<bool>(model);
    const QString typed = text.trimmed();
    if (!invert)
        return 0;
    bool wanted = false;
    if (typed.compare(straight, Qt::CaseInsensitive) == 0)
        wanted = false;
    else if (typed.compare(inverted, Qt::CaseInsensitive) == 0)
        wanted = true;
    else
        return 0;
    text = wanted ? inverted : straight;
    if (*invert == wanted)
        return Accepted;
    *invert = wanted;
    return Accepted | Changed;
}

std::optional<QStringList> cGridbInvert::GetChoiceList(voran::CFiler& /*model*/, voran::CFiler* /*context*/)
{
    return QStringList{straight, inverted};
}

} // namespace zek::cfgedit
