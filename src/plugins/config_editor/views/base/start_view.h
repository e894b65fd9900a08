// The right-hand view that the editor opens with, until the tree shows the identification in its own view.
#pragma once

#include "plugins/config_editor/views/base/voran_rhs_view.h"

namespace zek::cfgedit {

class cVoranStartView : public cVoranRHSView {
    Q_OBJECT

public:
    /// Holds nothing, so it gives up nothing.
    bool SetFiler(ChangeFlags& changed, voran::CFiler*& previous, voran::CFiler* object) override;
};

} // namespace zek::cfgedit
