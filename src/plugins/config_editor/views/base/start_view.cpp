#include "plugins/config_editor/views/base/start_view.h"

namespace zek::cfgedit {

bool cVoranStartView::SetFiler(ChangeFlags& changed, voran::CFiler*& previous, voran::CFiler* /*object*/)
{
    changed = 0;
    previous = nullptr;
    return true;
}

} // namespace zek::cfgedit
