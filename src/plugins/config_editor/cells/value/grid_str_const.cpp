#include "plugins/config_editor/cells/value/grid_str_const.h"

namespace zek::cfgedit {

cGridstrConst::cGridstrConst(unsigned groupCaption, int columnCaption, QString style, QString text, unsigned flags)
    : cGridEntry(groupCaption, columnCaption, std::move(style), MemberRef(), 0, flags), m_text(std::move(text))
{
}

int cGridstrConst::GetText(voran::CFiler& /*model*/, QString& text, unsigned& /*state*/)
{
    text = m_text;
    return 0;
}

unsigned cGridstrConst::SetText(voran::CFiler& /*model*/, QString& /*text*/, voran::CFiler* /*context*/)
{
    return Accepted;
}

int cGridstrConst::Refresh(voran::CFiler& /*model*/, QString& text, unsigned& /*state*/)
{
    text = m_text;
    return 0;
}

} // namespace zek::cfgedit
