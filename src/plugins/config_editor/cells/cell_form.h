// The controls of a form as the cell bindings see them.
#pragma once

class QWidget;

namespace zek::voran {
class CFiler;
}

namespace zek::cfgedit {

/// A form view gives its controls by their numbers and passes on to its frame what its cells changed.
class CellForm {
public:
    virtual ~CellForm() = default;

    /// Null when the form has no control of that number.
    virtual QWidget* control(int id) const = 0;
    /// What cells are given as their context: the view's model holder, or none.
    virtual voran::CFiler* cellContext() const { return nullptr; }
    /// The editor frame's `SetItemChanged`.
    virtual void itemChanged(unsigned /*bits*/) {}
};

} // namespace zek::cfgedit
