// A table of styled cells, edited in place.
#pragma once

#include "platform/ui/grid_model.h"

#include <QTableView>

#include <memory>

namespace zek {

class Grid : public QTableView {
    Q_OBJECT

public:
    explicit Grid(QWidget* parent = nullptr);
    /// For a model that works its styles out itself.
    explicit Grid(std::unique_ptr<GridModel> cells, QWidget* parent = nullptr);

    GridModel& cells() { return *m_cells; }
    const GridModel& cells() const { return *m_cells; }

private:
    GridModel* m_cells;
};

} // namespace zek
