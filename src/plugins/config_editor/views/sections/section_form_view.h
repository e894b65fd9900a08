// A view whose object is edited in form controls through a working copy, and stored when the view gives it up.
#pragma once

#include "plugins/config_editor/cells/cell_form.h"
#include "plugins/config_editor/views/base/voran_rhs_view.h"

namespace zek::cfgedit {

class cSectionFormView : public cVoranRHSView, public CellForm {
    Q_OBJECT

public:
    explicit cSectionFormView(voran::eVoranCfgClass cfgClass);

    void OnInitialUpdate() override;
    bool SetFiler(ChangeFlags& changed, voran::CFiler*& previous, voran::CFiler* object) override;
    bool SaveData(ChangeFlags& changed) override;
    void EnableControls(bool enable) override;
    /// Fills the controls from the working copy.
    virtual void RefreshControls();

    QWidget* control(int id) const override { return controlById(id); }
    void itemChanged(unsigned bits) override;

protected:
    /// The end of a first update: the view is set up, and shows the object that it was given before.
    void showGivenObject();

private:
    voran::eVoranCfgClass m_class;
};

} // namespace zek::cfgedit
