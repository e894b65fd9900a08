#include "viewer/templates/dialogs/template_dialogs.h"

#include "platform/core/prompts.h"

#include <QLineEdit>

namespace zek::sarvex {

namespace {

void offerName(QLineEdit* edit, const QString& name)
{
    edit->setText(name);
    edit->selectAll();
    edit->setFocus();
}

} // namespace

Template::Dialog::Dialog(QWidget* parent, const QString& proposedName, bool isDefault)
    : YDialog("Save Template As", parent)
{
    offerName(addEdit(nameId, "Name"), proposedName);
    addCheckBox(defaultId, "Save as  default template");
    setItemChecked(defaultId, isDefault);
}

void Template::Dialog::OnOK()
{
    if (name().isEmpty()) {
        prompts::Message message;
        message.text = "No template name was specified.\nYou must provide a name.";
        message.icon = prompts::Icon::Question;
        prompts::show(message);
        reject();
    } else {
        YDialog::OnOK();
    }
}

Template::Rename::Rename(QWidget* parent, const QString& name) : YDialog("Rename", parent)
{
    offerName(addEdit(nameId, "Name"), name);
}

} // namespace zek::sarvex
