// The base of the views that edit one function in form controls and a grid of its detectors, through a working copy
// that is stored into the function when the view gives it up.
#pragma once

#include "plugins/config_editor/cells/cell_form.h"
#include "plugins/config_editor/cells/grid_host.h"
#include "plugins/config_editor/views/functions/function_form.h"
#include "plugins/config_editor/views/functions/phasor_view.h"

#include <functional>
#include <set>

namespace zek::cfgedit {

class cGridEntry;
class cVoranGridWnd;

class cVoranFormGridView : public cPhasorView, public CellForm, public GridHost {
    Q_OBJECT

public:
    static constexpr int descriptionLength = 12;
    static constexpr int channelLength = 10;

    /// `withGrid`: the form's lower part is a grid of the section's block.
    explicit cVoranFormGridView(bool withGrid = true);
    ~cVoranFormGridView() override;

    void OnInitialUpdate() override;
    /// Stores the shown function first when it holds edits; a new function that never got an element is dropped.
    bool SetFiler(ChangeFlags& changed, voran::CFiler*& previous, voran::CFiler* object) override;
    /// Refuses a name and type that another function of the group has; otherwise stores the working copy and files
    /// the function again where its channel, type or element changed.
    bool SaveData(ChangeFlags& changed) override;
    void ShowUnits(bool primary) override;
    void EnableControls(bool enable) override;
    /// Fills the form and the grid from the working copy.
    virtual void RefreshControls();

    /// The tree shows channels, so the element is chosen in the form and the channel is given.
    bool showingChannelTree() const;
    /// Lays the element and channel controls out for the tree shown; true when that changed them.
    bool layoutElementAndChannel();
    /// After a save in the channel tree: the element box lists the function's element.
    void AfterSave();

    bool hasGrid() const { return m_grid != nullptr; }
    /// Only for a view with a grid.
    cVoranGridWnd& grid() const { return *m_grid; }

    // The form as the cells see it.
    QWidget* control(int id) const override { return controlById(id); }
    voran::CFiler* cellContext() const override;
    void itemChanged(unsigned bits) override;

    /// The control's text goes into the working copy (the base's update); then the grid cells linked to it.
    void OnFieldKillFocus(int controlId) override;

    /// A stored or typed cell means there is something to save.
    void OnGridCellChanged(const cGridElement* link, const QString& text) override;
    void OnGridCellChanged(const cGridElement& cell, const QString& text) override { OnGridCellChanged(&cell, text); }

protected:
    // The saves of the function views, which in the channel tree first make sure that the function can be placed.
    /// The element box must not be empty.
    bool ElementSave(ChangeFlags& changed);
    /// Neither the element box nor the type control may be empty.
    bool ElementAndTypeSave(ChangeFlags& changed, int typeControl);

    /// Builds the form: the title, the rows of controls and the grid below.
    void buildForm(const QString& title, const std::vector<FormRow>& rows, const QString& gridCaption = {});
    /// After the units of the grid changed.
    virtual void afterUnitsShown(bool /*primary*/) {}
    void resizeEvent(QResizeEvent* event) override;
    /// Show Units is offered while the working copy has a valid scale.
    void updateShowUnits();
    /// Shows the bindings of these members again from the working copy, in controls and cells, with what is linked
    /// to them.
    void refreshMembers(const QStringList& members);

private:
    /// Sends the form to the function; in the channel tree only once `canPlace` allowed it, and then the element box
    /// follows.
    bool placeAndSave(ChangeFlags& changed, const std::function<bool()>& canPlace);
    void showSwitched(int id, bool asBox);
    /// The grid's current cell goes back to where it was before the exchange, as far as the new function has it.
    void restoreCurrentCell(int row, int column);
    /// The grid cells of entries linked to `entry`, and theirs in turn, each refreshed once from the working copy.
    void refreshLinkedCells(const cGridEntry& entry, voran::CFiler& replica, std::set<const cGridEntry*>& refreshed);

    cVoranGridWnd* m_grid = nullptr;
    bool m_laidOutForChannelTree = true;
    bool m_laidOut = false;
};

} // namespace zek::cfgedit
