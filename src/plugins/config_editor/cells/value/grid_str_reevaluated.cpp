#include "plugins/config_editor/cells/value/grid_str_reevaluated.h"

namespace zek::cfgedit {

int cGridstrReevaluated::GetText(voran::CFiler& model, QString& text, unsigned& /*state*/)
{
    const QString* member = memberIn<QString>(model);
    text = member ? *member : QString();
    return 1;
}

unsigned cGridstrReevaluated::SetText(voran::CFiler& /*model*/, QString& /*text*/, voran::CFiler* /*context*/)
{
    return Accepted;
}

} // namespace zek::cfgedit
