#include "plugins/config_editor/cells/form_controls.h"

#include "platform/ui/form.h"

namespace zek::cfgedit {

QWidget* FormControls::control(int id) const
{
    return m_form.control(id);
}

} // namespace zek::cfgedit
