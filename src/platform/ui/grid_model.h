// The cells of a grid and the named styles that give them their look and their editor.
#pragma once

#include "platform/ui/grid_styles.h"

#include <QAbstractTableModel>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

namespace zek {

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

    /// Where a stored text comes from.
    enum class Origin { Typed, Dropped, Program };
    /// Decides what a cell keeps of a text that the user typed or dropped: the text to keep, or nothing to refuse it.
    using StoreHook = std::function<std::optional<QString>(int row, int column, const QString& text, Origin origin)>;
    /// The choices of a cell's drop list, asked for only when the cell is edited; nothing leaves them to the style.
    using ChoicesHook = std::function<std::optional<QStringList>(int row, int column)>;

    /// The style with the empty name is that of cells which name none, or an unknown one.
    void defineStyle(const QString& name, const GridStyle& style);
    /// Based on another style, which may change later.
    void deriveStyle(const QString& name, const QString& base, GridStyles::Change change);
    /// Uses another's styles, such as a window's that all of its grids share, instead of its own; null for its own.
    void shareStyles(GridStyles* styles);
    GridStyles& styles() { return m_sharedStyles ? *m_sharedStyles : m_ownStyles; }
    const GridStyles& styles() const { return m_sharedStyles ? *m_sharedStyles : m_ownStyles; }
    void setCellStyle(int row, int column, const QString& name);
    QString cellStyle(int row, int column) const;
    /// What the cell changes of its named style.
    void setCellLook(int row, int column, const GridCellLook& look);
    GridCellLook cellLook(int row, int column) const;
    virtual GridStyle styleAt(int row, int column) const;

    void setStoreHook(StoreHook hook) { m_storeHook = std::move(hook); }
    void setChoicesHook(ChoicesHook hook) { m_choicesHook = std::move(hook); }
    QStringList choicesAt(int row, int column) const;
    /// Stores as the user's edit does, through the store hook; false when the cell is read-only or the hook refuses.
    bool storeText(int row, int column, const QString& text, Origin origin = Origin::Typed);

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
    void restyleAll();

    struct Cell {
        QString value;
        QString style;
        QVariant data;
        GridCellLook look;
    };

    const Cell& cellAt(int row, int column) const;
    template <typename Value>
    void change(int row, int column, Value Cell::*field, const Value& value);

    std::vector<std::vector<Cell>> m_rows;
    int m_columnCount = 0;
    QStringList m_columnTitles;
    GridStyles m_ownStyles;
    QPointer<GridStyles> m_sharedStyles;
    StoreHook m_storeHook;
    ChoicesHook m_choicesHook;
    std::vector<GridMerge> m_merges;
};

} // namespace zek
