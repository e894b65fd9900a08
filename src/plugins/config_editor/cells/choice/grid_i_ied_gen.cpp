#include "plugins/config_editor/cells/choice/grid_i_ied_gen.h"

#include "plugins/config_editor/cells/choice/simple_choices.h"

namespace zek::cfgedit {

namespace {
const QStringList& generations()
{
    static const QStringList names{"VORAN R2 - 1 Channel Group", "VORAN R2 - 2 Channel Groups",
                                   "VORAN R3 - 18 Channels", "VORAN R3 - 36 Channels"};
    return names;
}
} // namespace

int cGridiIedGen::GetText(voran::CFiler& model, QString& text, unsigned& /*state*/)
{
    const int* generation = memberIn<int>(model);
    text = generation ? generations().value(*generation - 1) : QString();
    return 0;
}

unsigned cGridiIedGen::SetText(voran::CFiler& model, QString& text, voran::CFiler* /*context*/)
{
    int* generation = memberIn<int>(model);
    const int line = indexOfChoice(generations(), text, Qt::CaseSensitive);
    if (!generation || line < 0)
        return 0;
    if (*generation == line + 1)
        return Accepted;
    *generation = line + 1;
    return Accepted | Changed;
}

std::optional<QStringList> cGridiIedGen::GetChoiceList(voran::CFiler& /*model*/, voran::CFiler* /*context*/)
{
    return generations();
}

} // namespace zek::cfgedit
