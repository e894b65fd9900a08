// A table of styled cells, edited in place.
#pragma once

#include "platform/ui/grid_model.h"

#include <QTableView>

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
    /// Sizes the columns to their texts, now and after every change of zoom.
    void fitColumnsToContents();
    /// Widens the columns whose texts no longer fit; none becomes narrower, so columns do not jump as values change.
    void growColumnsToContents();
    /// Adds to a column's width, at any zoom.
    void widenColumn(int column, int pixels);
    void setHeadersShown(bool columnTitles, bool rowNumbers);

    /// Cells drawn since the last reset: what a change of values costs on screen.
    int paintedCells() const { return m_paintedCells; }
    void resetPaintedCells() { m_paintedCells = 0; }
    void countPaintedCell() { ++m_paintedCells; }

signals:
    void zoomChanged(int percent);

private:
    void applyMerges();
    void applyZoom();
    QFont zoomedFont() const;

    GridModel* m_cells;
    int m_zoom = 100;
    bool m_fitted = false;
    int m_paintedCells = 0;
    std::vector<std::pair<int, int>> m_widened; ///< Column and pixels.
};

} // namespace zek
