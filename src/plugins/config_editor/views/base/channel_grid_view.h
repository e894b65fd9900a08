// The base of the views that assign channels to numbered rows of a grid by dragging them from a tree: the
// configuration they edit, how they give up the definitions shown, and what the grid asks of them.
#pragma once

#include "plugins/config_editor/cells/grid_host.h"
#include "plugins/config_editor/views/base/voran_rhs_view.h"

#include <QStringList>

#include <functional>

class QComboBox;

namespace zek {
class Grid;
}

namespace zek::voran {
class CVoranCfg;
}

namespace zek::cfgedit {

class cChannelGridView : public cVoranRHSView, public GridHost {
    Q_OBJECT

public:
    bool SetFiler(ChangeFlags& changed, voran::CFiler*& previous, voran::CFiler* object) override;
    bool SaveData(ChangeFlags& changed) override;
    bool IsModified() const override;
    void storeBeforeLock() override { storeRows(); }

    // What the grid asks of its view.
    bool storesItsGrid() const override { return true; }
    bool isSetUp() const override { return m_setUp; }

protected:
    /// Every row into its definition, with the settings that all rows share.
    virtual void storeRows() = 0;
    /// The tree leaves the definitions: the settings that all rows share are kept.
    virtual void leaveDefinitions(ChangeFlags changed) = 0;
    virtual bool canShowDefinition() const = 0;
    virtual void showDefinition() = 0;

    /// Names a control and gives it the id by which its form finds it.
    static void identify(QWidget* control, int id, const QString& name);
    /// One widget above another that takes the rest of the height.
    static QWidget* stacked(QWidget* top, QWidget* rest);
    /// Fills the view with the two sides of a splitter, the first the wider.
    void splitBetween(QWidget* first, QWidget* second);

    /// The start of the first update: takes the editor's configuration and offers the rates that its system frequency
    /// allows, without telling the box's listeners. False when there is no configuration to edit.
    bool takeConfiguration(QComboBox& rate, QStringList (*rateChoices)(int systemFrequency));

    /// That column of the grid takes only one of the names the callback gives, or the unassigned text, and offers
    /// them as its choices.
    void acceptNamesIn(Grid& grid, int column, std::function<QStringList()> names);

    voran::CVoranCfg* m_configuration = nullptr;
    /// Only compared, never followed: the tree's node object of the definitions.
    const voran::CFiler* m_shown = nullptr;
    bool m_setUp = false;
};

} // namespace zek::cfgedit
