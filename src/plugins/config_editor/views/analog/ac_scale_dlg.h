// The dialog that sets an AC analog input's scale: full scale, one secondary point and its primary value.
#pragma once

#include "plugins/config_editor/views/analog/scale_field.h"

#include "config_model/functions/analog_cfg.h"

#include <QDialog>

class QComboBox;
class QLabel;

namespace zek::cfgedit {

/// The scale is borrowed and holds the edited values only after `exec` returned `Accepted`.
class cACScaleDlg : public QDialog {
    Q_OBJECT

public:
    /// Fills what the scale lacks from the function's module.
    cACScaleDlg(QWidget* parent, const voran::CAnalogCfg& function, voran::cScale& scale);

    /// The fields leave the edits first: losing the focus at the end must not reach them.
    ~cACScaleDlg() override;

    void accept() override;

private:
    void buildControls();
    void fill();
    /// Checks every field and stores it; false after telling the user of the first bad one.
    bool store();
    void leaveFullScale();
    void leavePrimary();
    void leaveSecondary();

    const voran::CAnalogCfg& m_function;
    voran::cScale& m_scale;
    voran::cScale m_edited;
    voran::cModuleType m_module;

    QLabel* m_moduleName = nullptr;
    ScaleField* m_fullScale = nullptr;
    ScaleField* m_primary = nullptr;
    ScaleField* m_secondary = nullptr;
    QComboBox* m_primaryUnit = nullptr;
    QLabel* m_fullScaleUnit = nullptr;
    QLabel* m_secondaryUnit = nullptr;
    QLabel* m_moduleNote = nullptr;
    std::vector<std::unique_ptr<ScaleField>> m_fields;
};

} // namespace zek::cfgedit
