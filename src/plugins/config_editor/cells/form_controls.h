// A form's controls, found through the platform's form helper, as the cell bindings see them.
#pragma once

#include "plugins/config_editor/cells/cell_form.h"

#include <functional>

namespace zek {
class Form;
}

namespace zek::cfgedit {

/// A `CellForm` over the platform's form helper, which knows the controls by number.
class FormControls : public CellForm {
public:
    explicit FormControls(const Form& form, voran::CFiler* context = nullptr) : m_form(form), m_context(context) {}

    QWidget* control(int id) const override;
    voran::CFiler* cellContext() const override { return m_context; }
    void itemChanged(unsigned bits) override
    {
        if (onItemChanged)
            onItemChanged(bits);
    }

    std::function<void(unsigned)> onItemChanged;

private:
    const Form& m_form;
    voran::CFiler* m_context;
};

} // namespace zek::cfgedit
