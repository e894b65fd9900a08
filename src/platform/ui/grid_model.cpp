#include "platform/ui/grid_model.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace zek {

namespace {

QString shownText(const QString& value, const GridStyle& style)
{
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    return isNumber && style.decimals ? QString::number(number, 'f', *style.decimals) : value;
}

QVariant colorOrDefault(const QColor& color)
{
    return color.isValid() ? QVariant(color) : QVariant();
}

/// A reversed cell cannot leave its colours to the palette, or the swap would not show.
QColor reversedColor(const QColor& color, QPalette::ColorRole fallback)
{
    return color.isValid() ? color : QGuiApplication::palette().color(fallback);
}

/// The reading of a check box's value.
bool isSet(const QString& value)
{
    return !value.isEmpty() && !value.startsWith('0');
}

} // namespace

const GridModel::Cell& GridModel::cellAt(int row, int column) const
{
    static const Cell outside;
    return hasIndex(row, column) ? m_rows[row][column] : outside;
}

template <typename Value>
void GridModel::change(int row, int column, Value Cell::*field, const Value& value)
{
    if (!hasIndex(row, column) || m_rows[row][column].*field == value)
        return;
    m_rows[row][column].*field = value;
    emit dataChanged(index(row, column), index(row, column));
}

void GridModel::setSize(int rows, int columns)
{
    beginResetModel();
    m_columnCount = std::max(columns, 0);
    m_rows.resize(std::max(rows, 0));
    for (std::vector<Cell>& row : m_rows)
        row.resize(m_columnCount);
    const auto outside = [rows = int(m_rows.size()), this](const GridMerge& merge) {
        return merge.row + merge.rows > rows || merge.column + merge.columns > m_columnCount;
    };
    const bool mergesLeft = std::erase_if(m_merges, outside) > 0;
    endResetModel();
    if (mergesLeft)
        emit mergesChanged();
}

void GridModel::mergeCells(const GridMerge& merge)
{
    std::erase_if(m_merges, [&](const GridMerge& old) { return old.row == merge.row && old.column == merge.column; });
    const bool inside = merge.row >= 0 && merge.column >= 0 && merge.rows >= 1 && merge.columns >= 1 &&
                        merge.row + merge.rows <= rowCount() && merge.column + merge.columns <= m_columnCount;
    if (inside && (merge.rows > 1 || merge.columns > 1))
        m_merges.push_back(merge);
    emit mergesChanged();
}

void GridModel::clearMerges()
{
    m_merges.clear();
    emit mergesChanged();
}

void GridModel::setColumnTitles(const QStringList& titles)
{
    m_columnTitles = titles;
    if (m_columnCount > 0)
        emit headerDataChanged(Qt::Horizontal, 0, m_columnCount - 1);
}

void GridModel::defineStyle(const QString& name, const GridStyle& style)
{
    styles().define(name, style);
    if (!m_sharedStyles)
        restyleAll();
}

void GridModel::deriveStyle(const QString& name, const QString& base, GridStyles::Change change)
{
    styles().derive(name, base, std::move(change));
    if (!m_sharedStyles)
        restyleAll();
}

void GridModel::shareStyles(GridStyles* shared)
{
    if (m_sharedStyles)
        disconnect(m_sharedStyles, nullptr, this, nullptr);
    m_sharedStyles = shared;
    if (shared)
        connect(shared, &GridStyles::changed, this, &GridModel::restyleAll);
    restyleAll();
}

void GridModel::restyleAll()
{
    if (hasIndex(0, 0))
        emit dataChanged(index(0, 0), index(rowCount() - 1, m_columnCount - 1));
}

QString GridModel::cellStyle(int row, int column) const
{
    return cellAt(row, column).style;
}

void GridModel::setCellLook(int row, int column, const GridCellLook& look)
{
    change(row, column, &Cell::look, look);
}

GridCellLook GridModel::cellLook(int row, int column) const
{
    return cellAt(row, column).look;
}

QStringList GridModel::choicesAt(int row, int column) const
{
    if (m_choicesHook) {
        if (auto choices = m_choicesHook(row, column))
            return *choices;
    }
    return styleAt(row, column).choices;
}

bool GridModel::storeText(int row, int column, const QString& text, Origin origin)
{
    if (!hasIndex(row, column) || (origin != Origin::Program && styleAt(row, column).readOnly))
        return false;
    const QString before = value(row, column);
    QString kept = text;
    if (m_storeHook) {
        const std::optional<QString> decided = m_storeHook(row, column, text, origin);
        if (!decided)
            return false;
        kept = *decided;
    }
    // The hook may already have shown the kept text, so the edit is judged against the value before it.
    setValue(row, column, kept);
    if (kept != before)
        emit cellEdited(row, column);
    return true;
}

void GridModel::setCellStyle(int row, int column, const QString& name)
{
    change(row, column, &Cell::style, name);
}

GridStyle GridModel::styleAt(int row, int column) const
{
    const Cell& cell = cellAt(row, column);
    GridStyle style = styles().resolve(cell.style);
    cell.look.applyTo(style);
    return style;
}

QString GridModel::value(int row, int column) const
{
    return cellAt(row, column).value;
}

void GridModel::setValue(int row, int column, const QString& value)
{
    change(row, column, &Cell::value, value);
}

QVariant GridModel::cellData(int row, int column) const
{
    return cellAt(row, column).data;
}

void GridModel::setCellData(int row, int column, const QVariant& data)
{
    change(row, column, &Cell::data, data);
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columnCount;
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    const GridStyle style = styleAt(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return style.checkBox ? QVariant() : QVariant(shownText(value(index.row(), index.column()), style));
    case Qt::CheckStateRole:
        if (!style.checkBox)
            return {};
        return isSet(value(index.row(), index.column())) ? Qt::Checked : Qt::Unchecked;
    case Qt::EditRole:
        return value(index.row(), index.column());
    case Qt::ForegroundRole:
        return style.reversed ? QVariant(reversedColor(style.backColor, QPalette::Base))
                              : colorOrDefault(style.textColor);
    case Qt::BackgroundRole:
        return style.reversed ? QVariant(reversedColor(style.textColor, QPalette::Text))
                              : colorOrDefault(style.backColor);
    case Qt::TextAlignmentRole:
        return style.alignment.toInt();
    case Qt::FontRole: {
        if (!style.bold)
            return {};
        QFont font;
        font.setBold(true);
        return font;
    }
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& newValue, int role)
{
    if (role == Qt::CheckStateRole && styleAt(index.row(), index.column()).checkBox) {
        const bool checked = newValue.value<Qt::CheckState>() == Qt::Checked;
        return storeText(index.row(), index.column(), checked ? "1" : "0");
    }
    if (role != Qt::EditRole || !flags(index).testFlag(Qt::ItemIsEditable))
        return false;
    // A refused text is no failure of the editor: the cell simply keeps its value.
    storeText(index.row(), index.column(), newValue.toString());
    return true;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal)
        return m_columnTitles.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    const GridStyle style = styleAt(index.row(), index.column());
    const bool editable = index.isValid() && !style.readOnly;
    result.setFlag(Qt::ItemIsEditable, editable && !style.checkBox);
    result.setFlag(Qt::ItemIsUserCheckable, editable && style.checkBox);
    result.setFlag(Qt::ItemIsDropEnabled, editable);
    return result;
}

} // namespace zek
