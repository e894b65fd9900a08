// The grid window of the editor's views: every cell that shows a binding is read and stored through it.
#pragma once

#include "platform/ui/grid.h"
#include "plugins/config_editor/cells/grid_host.h"

#include <map>
#include <set>

namespace zek::cfgedit {

class cGridEntry;
struct cGridElement;

/// An accepted value refreshes the cells linked to it that show the same object, each at most once; the view hears of
/// it, a function whose channel, type or element changed is filed again, and the frame is told. Filling the grid
/// changes nothing. Tab and Shift+Tab leave the grid for the form's next or previous control.
class cVoranGridWnd : public Grid {
    Q_OBJECT

public:
    explicit cVoranGridWnd(GridHost* host = nullptr, QWidget* parent = nullptr);

    GridHost* host() const { return m_host; }
    void setHost(GridHost* host) { m_host = host; }
    /// Cells refreshed since the last reset, counted for each refresh.
    int refreshedCells() const { return m_refreshes; }
    /// The same for one cell.
    int refreshesOf(int row, int column) const;
    void resetRefreshedCells();

protected:
    /// The value the cell keeps of a typed or dropped text.
    virtual std::optional<QString> storeCell(int row, int column, const QString& text, GridModel::Origin origin);
    /// The most characters that a cell's editor takes: what its binding's field holds; 0 for no limit.
    virtual int editLengthOf(int row, int column) const;
    /// The choice list of a cell with a binding whose value type asks for one.
    std::optional<QStringList> choicesOf(int row, int column) const;

    /// Refreshes, in every other cell of the grid that shows the same object, the bindings linked to `entry`.
    void refreshLinkedCells(const cGridElement& edited, int row, int column);
    void refreshCell(int row, int column, const cGridElement& link);
    /// Files a function again after a change of its channel, type or element.
    static void refile(const cGridElement& link, unsigned bits);

    void keyPressEvent(QKeyEvent* event) override;

private:
    GridHost* m_host;
    int m_refreshes = 0;
    std::map<std::pair<int, int>, int> m_refreshesByCell;
};

} // namespace zek::cfgedit
