// A grid of labels in a scroll pane.
#pragma once

#include "toolkit/components/widgets/scrolling/y_scroll_pane.h"
#include "toolkit/components/widgets/y_label.h"

namespace zek {

/// A cell of a table.
class YTableLabel : public YLabel {
    Y_OBJECT(YTableLabel, YLabel)

public:
    explicit YTableLabel(const QString& name = {}) : YLabel(name) {}

    QSize getMinimumSize() const override;
};

class YTable : public YScrollPane {
    Y_OBJECT(YTable, YScrollPane)

public:
    /// Builds the cells; the counts take effect here.
    void create() override;

    void setNumberofRows(int rows) { m_rows = rows; }
    int getNumberofRows() const { return m_rows; }
    void setNumberofCols(int columns) { m_columns = columns; }
    int getNumberofCols() const { return m_columns; }

    /// Null, or an empty list, for an index out of range.
    YLabel* getCell(int row, int column) const;
    YVector<YLabel> getRow(int row) const;
    YVector<YLabel> getColumn(int column) const;

    QSize getMinimumSize() const override;
    QSize getPreferredSize() const override;
    /// The wheel scrolls the rows wherever it is turned, as long as the vertical bar shows.
    bool deliverEvent(YEvent& event) override;

    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

private:
    YContainer* getColumnPanel(int column) const;

    int m_rows = 1;
    int m_columns = 1;
};

} // namespace zek
