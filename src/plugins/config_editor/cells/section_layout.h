// How a grid section lays its cells out in a grid of objects or in a form's grid block.
#pragma once

namespace zek::cfgedit {

struct SectionLayout {
    /// Leading rows (object per column) or columns (object per row) that a grid view keeps in view.
    int frozen = 0;
    /// 1: one model object per grid column, the cells down the rows; 0: one per row.
    int transposed = 0;
    int blockFirstRow = 1;
    int blockFirstColumn = 1;
    int blockRows = 0;
    int blockColumns = 0;
};

} // namespace zek::cfgedit
