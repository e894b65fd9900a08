// A table under a row of column titles that does not scroll.
#pragma once

#include "toolkit/components/widgets/scrolling/y_table.h"
#include "toolkit/components/widgets/y_panel.h"

namespace zek {

class YTableExt : public YPanel {
    Y_OBJECT(YTableExt, YPanel)

public:
    explicit YTableExt(int rows = 1, int columns = 1, int verticalPolicy = YScrollPane::ShowBar,
                       int horizontalPolicy = YScrollPane::ShowBar);

    void create() override;

    /// Null before `create`; the operations below then do nothing, or give null or an empty list.
    YTable* getTable() const;
    YLabel* getCell(int row, int column) const;
    YVector<YLabel> getRow(int row) const;
    YVector<YLabel> getColumn(int column) const;
    YVector<YLabel> getColumnTitles() const;
    /// The counts take effect at the next `create`.
    void setNumberofRows(int rows) { m_rows = rows; }
    int getNumberofRows() const { return m_rows; }
    void setNumberofCols(int columns) { m_columns = columns; }
    int getNumberofCols() const { return m_columns; }

    void setVerticalScrollPolicy(int policy);
    void setHorizontalScrollPolicy(int policy);
    void setHorizontalTracking(bool on);
    /// Shows or hides the vertical bar, which is what its callers use it for; the tracking stays as it is.
    void setVerticalTracking(bool on);

    QSize getMinimumSize() const override;
    QSize getPreferredSize() const override;

    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

private:
    std::unique_ptr<YPanel> createTitleRow() const;

    int m_rows;
    int m_columns;
    int m_horizontalPolicy;
    int m_verticalPolicy;
};

} // namespace zek
