// The properties dialog of a component.
#pragma once

#include "toolkit/components/dialogs/y_dialog.h"

namespace zek {

class YComponent;

/// A class with properties of its own derives a dialog from this and runs it from `YComponent::properties`, so its
/// subclasses inherit the dialog too.
class YComponentDialog : public YDialog {
public:
    /// When this control is labelled "Name", it shows and sets the component's name.
    static constexpr int NameId = 100;

    /// "Component Properties", with the name alone.
    YComponentDialog(QWidget* parent, YComponent& component);

protected:
    /// Without controls.
    YComponentDialog(QWidget* parent, YComponent& component, const QString& caption);

    void addNameEdit();
    YComponent& getComponent() const { return m_component; }

    void OnInitDialog() override;
    void OnOK() override;

private:
    bool editsName() const;

    YComponent& m_component;
};

} // namespace zek
