#include "toolkit/components/dialogs/y_component_dialog.h"

#include "toolkit/components/core/y_component.h"

namespace zek {
namespace {

const char* const nameLabel = "Name";

} // namespace

YComponentDialog::YComponentDialog(QWidget* parent, YComponent& component)
    : YComponentDialog(parent, component, "Component Properties")
{
    addNameEdit();
}

YComponentDialog::YComponentDialog(QWidget* parent, YComponent& component, const QString& caption)
    : YDialog(caption, parent), m_component(component)
{
}

void YComponentDialog::addNameEdit()
{
    addEdit(NameId, nameLabel);
}

bool YComponentDialog::editsName() const
{
    return getItemLabel(NameId) == nameLabel;
}

void YComponentDialog::OnInitDialog()
{
    if (editsName())
        setItemText(NameId, m_component.getName());
}

void YComponentDialog::OnOK()
{
    if (editsName())
        m_component.setName(getItemText(NameId));
    YDialog::OnOK();
}

} // namespace zek
