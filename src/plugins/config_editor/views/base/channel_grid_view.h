// The base of the views that assign channels to numbered rows of a grid by dragging them from a tree: the
// configuration they edit, how they give up the definitions shown, and what the grid asks of them.
#pragma once

#include "plugins/config_editor/cells/grid_host.h"
#include "plugins/config_editor/views/base/voran_rhs_view.h"

#include <QStringList>

#include <functional>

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
    /// Keeps a working copy of the definition the tree now shows.
    virtual void takeReplica(voran::CFiler& object) = 0;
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

    /// That column of the grid takes only one of the names the callback gives, or the unassigned text, and offers
    /// them as its choices.
    void acceptNamesIn(Grid& grid, int column, std::function<QStringList()> names);

    voran::CVoranCfg* m_configuration = nullptr;
    /// Only compared, never followed: the tree's node object of the definitions.
    const voran::CFiler* m_shown = nullptr;
    bool m_setUp = false;
};

} // namespace zek::cfgedit
