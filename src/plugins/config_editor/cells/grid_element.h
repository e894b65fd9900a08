// What a grid cell carries so that an edit can be traced back to its member.
#pragma once

#include <QMetaType>

namespace zek::voran {
class CFiler;
}

namespace zek::cfgedit {

class cGridEntry;

/// The binding and the model object of one cell; the grid section that filled the cell owns it.
struct cGridElement {
    cGridEntry* entry = nullptr;
    voran::CFiler* model = nullptr;
};

} // namespace zek::cfgedit

Q_DECLARE_METATYPE(const zek::cfgedit::cGridElement*)
