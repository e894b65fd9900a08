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
/// it, a function whose channel, type or element changed is filed again, and the frame is told. A typing that a cell's
/// binding refuses stays in the cell, marked, and is said; the object keeps its value until a value that the cell
/// takes is typed. Filling the grid changes nothing. Tab and Shift+Tab leave the grid for the form's next or previous
/// control.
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
    /// Whether a cell still shows a typing that its binding refused; if so says it again and makes it current, for the
    /// user to mend before the view lets its object go.
    bool HoldsRefused();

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
    /// What a cell keeps of a text that its binding refused: a typing stays, marked, until it is mended; a choice from
    /// the cell's drop list, a drop or the code's own store gets the text that the binding holds. All but the code's
    /// own store are said.
    QString keepRefused(int row, int column, const cGridElement& link, const QString& typed, const QString& previous,
                        GridModel::Origin origin);
    /// Says, once the event that made the store is over, that the cell refused a typing or a choice, and what it holds.
    void sayRefusedLater(const cGridElement& link, const QString& typed, bool keptTyping);
    /// The cell took a value: it is no longer refused.
    void forgetRefused(int row, int column);

    /// A refused cell is also framed, so that it stands out while it is current and the selection covers its shade.
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// A typing that the cell still shows and its binding refused, and the cell's look before.
    struct Refused {
        const cGridEntry* entry = nullptr;
        const void* model = nullptr;
        QString typed;
        GridCellLook look;
    };
    /// The refused cell at a place while it still shows its typing for the same binding and object.
    const Refused* refusedAt(int row, int column) const;

    GridHost* m_host;
    std::map<std::pair<int, int>, Refused> m_refused;
    int m_refreshes = 0;
    std::map<std::pair<int, int>, int> m_refreshesByCell;
};

} // namespace zek::cfgedit
