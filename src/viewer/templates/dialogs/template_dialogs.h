// The two small dialogs that ask for the name of a template.
#pragma once

#include "toolkit/components/dialogs/y_dialog.h"
#include "viewer/templates/template.h"

namespace zek::sarvex {

/// "Save Template As". It only asks: the caller checks the name, saves, and registers the default.
class Template::Dialog : public YDialog {
public:
    static constexpr int nameId = 100;
    static constexpr int defaultId = 1202;

    Dialog(QWidget* parent, const QString& proposedName, bool isDefault);

    QString name() const { return getItemText(nameId); }
    bool isDefault() const { return isItemChecked(defaultId); }

protected:
    void OnOK() override;
};

class Template::Rename : public YDialog {
public:
    static constexpr int nameId = 100;

    Rename(QWidget* parent, const QString& name);

    QString name() const { return getItemText(nameId); }
};

} // namespace zek::sarvex
