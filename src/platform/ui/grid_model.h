// The cells of a grid and the named styles that give them their look and their editor.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QStringList>

#include <optional>
#include <vector>

namespace zek {

struct GridStyle {
    QColor textColor{}; ///< Invalid for the palette's colour, like `backColor`.
    QColor backColor{};
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool bold = false;
    bool readOnly = false;
    QStringList choices{};         ///< When not empty, the cell is edited with a drop list.
    std::optional<int> decimals{}; ///< A number is shown with this many decimals.
    /// Text in the background colour on the text colour, as a set state or a selection stands out.
    bool reversed = false;
};

/// Cells shown as one, such as a header over several columns; the value and style are those of the first cell.
struct GridMerge {
    int row = 0;
    int column = 0;
    int rows = 1;
    int columns = 1;

    bool operator==(const GridMerge&) const = default;
};

/// Rows and columns count from 0. A cell outside the grid reads as empty and ignores changes.
class GridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    /// Keeps the cells that remain inside.
    void setSize(int rows, int columns);
    void setColumnTitles(const QStringList& titles);

    /// Replaces a merge that starts at the same cell; one row by one column removes it.
    void mergeCells(const GridMerge& merge);
    void clearMerges();
    const std::vector<GridMerge>& merges() const { return m_merges; }

    /// The style with the empty name is that of cells which name none, or an unknown one.
    void defineStyle(const QString& name, const GridStyle& style);
    void setCellStyle(int row, int column, const QString& name);
    virtual GridStyle styleAt(int row, int column) const;

    QString value(int row, int column) const;
    void setValue(int row, int column, const QString& value);
    /// Whatever the owner wants to keep with the cell.
    QVariant cellData(int row, int column) const;
    void setCellData(int row, int column, const QVariant& data);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    /// The user has changed the cell; `setValue` does not emit this.
    void cellEdited(int row, int column);
    void mergesChanged();

private:
    struct Cell {
        QString value;
        QString style;
        QVariant data;
    };

    const Cell& cellAt(int row, int column) const;
    template <typename Value>
    void change(int row, int column, Value Cell::*field, const Value& value);

    std::vector<std::vector<Cell>> m_rows;
    int m_columnCount = 0;
    QStringList m_columnTitles;
    QHash<QString, GridStyle> m_styles;
    std::vector<GridMerge> m_merges;
};

} // namespace zek
