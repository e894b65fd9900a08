// Takes what the user typed or chose in a form control into the view's working copy, and shows what follows from it.
#pragma once

#include "plugins/config_editor/frame/change_flags.h"

namespace zek {
class GridModel;
}
namespace zek::voran {
class CFiler;
}

namespace zek::cfgedit {

class CellForm;
class cGridSection;
class cVoranRHSView;

/// The control's binding converts its text into `replica`; the control shows the accepted or the previous value,
/// and every control and block cell linked to it is refreshed, each at most once. Nothing for a control that no
/// binding of `section` shows. Then Save is offered for a change, and the tree relabels the shown function.
ChangeFlags updateField(cVoranRHSView& view, CellForm& form, cGridSection& section, voran::CFiler& replica,
                        int controlId, GridModel* grid);

} // namespace zek::cfgedit
