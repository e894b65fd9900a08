// A table of styled cells, edited in place.
#pragma once

#include "platform/ui/grid_model.h"

#include <QTableView>

#include <array>
#include <functional>
#include <memory>

namespace zek {

/// Shows a `GridModel`: its styles, its merged cells, at a zoom of its own.
class Grid : public QTableView {
    Q_OBJECT

public:
    explicit Grid(QWidget* parent = nullptr);
    /// For a model that works its styles out itself.
    explicit Grid(std::unique_ptr<GridModel> cells, QWidget* parent = nullptr);

    GridModel& cells() { return *m_cells; }
    const GridModel& cells() const { return *m_cells; }

    /// In percent of the widget's own font; text, rows and fitted columns follow it.
    void setZoom(int percent);
    int zoom() const { return m_zoom; }
    /// Sizes the columns to their texts, merged cells included, now and after every change of zoom.
    void fitColumnsToContents();
    /// Widens the columns whose texts no longer fit; none becomes narrower, so columns do not jump as values change.
    void growColumnsToContents();
    /// Adds to a column's width, at any zoom.
    void widenColumn(int column, int pixels);
    void setHeadersShown(bool columnTitles, bool rowNumbers);

    /// Keeps the leading rows and columns in view while the rest scrolls.
    void setFrozen(int rows, int columns);
    int frozenRows() const { return m_frozenRows; }
    int frozenColumns() const { return m_frozenColumns; }

    /// The most characters that the editor of a cell takes; 0 for no limit.
    using EditLengthHook = std::function<int(int row, int column)>;
    void setEditLengthHook(EditLengthHook hook) { m_editLengthHook = std::move(hook); }
    int editLength(int row, int column) const;
    /// Text dropped onto an editable cell is stored there as if typed, through the model's store hook.
    void setAcceptsTextDrops(bool accepts);

    /// Cells drawn since the last reset: what a change of values costs on screen. A frozen cell counts where it
    /// is seen, in its frozen pane, and not again in the grid underneath.
    int paintedCells() const { return m_paintedCells; }
    void resetPaintedCells() { m_paintedCells = 0; }
    void countPaintedCell(const QWidget* view, int row, int column);

signals:
    void zoomChanged(int percent);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void updateGeometries() override;

private:
    class FrozenPane;

    void placeFrozenPanes();
    void applyMerges();
    void applyZoom();
    /// Widens the columns under merged cells whose text the fitted columns would cut.
    void fitMergedTexts();
    QFont zoomedFont() const;

    GridModel* m_cells;
    int m_zoom = 100;
    bool m_fitted = false;
    int m_paintedCells = 0;
    std::vector<std::pair<int, int>> m_widened; ///< Column and pixels.
    int m_frozenRows = 0;
    int m_frozenColumns = 0;
    /// Top rows, left columns and the corner where they meet; created when first needed.
    std::array<QTableView*, 3> m_frozenPanes{};
    EditLengthHook m_editLengthHook;
};

} // namespace zek
