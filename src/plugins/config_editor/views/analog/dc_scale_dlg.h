// The dialog that sets a DC analog input's scale: a straight line through two points with units of the user's.
#pragma once

#include "plugins/config_editor/views/analog/scale_field.h"

#include "config_model/functions/analog_cfg.h"

#include <QDialog>

class QComboBox;
class QLabel;

namespace zek::cfgedit {

/// The scale is borrowed and holds the edited values only after `exec` returned `Accepted`. Accepting also adds the
/// primary unit to the stored DC units.
class cDCScaleDlg : public QDialog {
    Q_OBJECT

public:
    /// Fills what the scale lacks from the function's module.
    cDCScaleDlg(QWidget* parent, const voran::CAnalogCfg& function, voran::cScale& scale);

    /// The fields leave the edits first: losing the focus at the end must not reach them.
    ~cDCScaleDlg() override;

    void accept() override;

private:
    void buildControls();
    void fill();
    bool store();
    void leaveFullScale();
    void leavePrimary(ScaleField& field, float& value);
    void leaveSecondary(ScaleField& field, float& value);
    void showSecondaryUnit(const QString& unit);
    void editPrimaryUnit(const QString& text);
    void enablePoints(bool enable);

    const voran::CAnalogCfg& m_function;
    voran::cScale& m_scale;
    voran::cScale m_edited;
    voran::cModuleType m_module;

    std::vector<std::unique_ptr<ScaleField>> m_fields;
    ScaleField* m_fullScale = nullptr;
    ScaleField* m_secondary1 = nullptr;
    ScaleField* m_secondary2 = nullptr;
    ScaleField* m_primary1 = nullptr;
    ScaleField* m_primary2 = nullptr;
    QComboBox* m_secondaryUnit = nullptr;
    QLabel* m_fixedSecondaryUnit = nullptr;
    QLabel* m_unitsCaption = nullptr;
    QComboBox* m_primaryUnit = nullptr;
    QLabel* m_primaryUnit2 = nullptr;
    QLabel* m_fullScaleUnit = nullptr;
    QLabel* m_pointUnit1 = nullptr;
    QLabel* m_pointUnit2 = nullptr;
    QLabel* m_moduleNote = nullptr;
};

} // namespace zek::cfgedit
