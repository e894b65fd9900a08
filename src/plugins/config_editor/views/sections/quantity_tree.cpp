#include "plugins/config_editor/views/sections/quantity_tree.h"

#include "config_model/functions/base/phasor.h"

#include <QDrag>
#include <QMimeData>
#include <QPainter>

namespace zek::cfgedit {

using namespace voran;

namespace {

enum Role { FunctionRole = Qt::UserRole, MeterRole, ImageRole };

/// A small dial: green while the meter can still be trended, grey once every option is taken.
QIcon meterIcon(QuantityImage image)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = image == QuantityImage::Usable ? QColor(0x2e, 0x8b, 0x57) : QColor(0xa0, 0xa0, 0xa0);
    painter.setPen(QPen(colour, 1.5));
    painter.setBrush(colour.lighter(170));
    painter.drawEllipse(QRectF(2, 2, 12, 12));
    painter.drawLine(QPointF(8, 8), QPointF(12, 5));
    return QIcon(pixmap);
}

} // namespace

QuantityTree::QuantityTree(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setIndentation(10);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
}

void QuantityTree::build(const std::vector<TrendQuantity>& roots)
{
    clear();
    for (const TrendQuantity& root : roots)
        add(nullptr, root);
    // The meters are what the user drags, so they are in view from the start.
    expandAll();
}

void QuantityTree::add(QTreeWidgetItem* parent, const TrendQuantity& node)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, node.label);
    if (node.holdsMeter()) {
        item->setData(0, FunctionRole, QVariant::fromValue(static_cast<void*>(node.function)));
        item->setData(0, MeterRole, node.meter);
        setImage(*item, node.image);
    }
    for (const TrendQuantity& child : node.children)
        add(item, child);
}

void QuantityTree::setImage(QTreeWidgetItem& item, QuantityImage image)
{
    item.setData(0, ImageRole, int(image));
    item.setIcon(0, meterIcon(image));
}

bool QuantityTree::refreshImages()
{
    bool changed = false;
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        QTreeWidgetItem& item = **it;
        const auto* function = static_cast<CPhasor*>(item.data(0, FunctionRole).value<void*>());
        if (!function)
            continue;
        const QuantityImage image = meterImage(*function, item.data(0, MeterRole).toInt());
        if (item.data(0, ImageRole).toInt() != int(image)) {
            setImage(item, image);
            changed = true;
        }
    }
    return changed;
}

QString QuantityTree::dragText(const QTreeWidgetItem& item)
{
    const auto* function = static_cast<CPhasor*>(item.data(0, FunctionRole).value<void*>());
    if (!function || item.data(0, ImageRole).toInt() != int(QuantityImage::Usable))
        return {};
    const int meter = item.data(0, MeterRole).toInt();
    if (function->GetTrendOptionMask(meter) == 0)
        return {};
    return function->GetMeterName(meter);
}

void QuantityTree::startDrag(Qt::DropActions /*supportedActions*/)
{
    const QTreeWidgetItem* item = currentItem();
    const QString text = item ? dragText(*item) : QString();
    if (text.isEmpty())
        return;
    auto* data = new QMimeData;
    data->setText(text);
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(item->icon(0).pixmap(16, 16));
    drag->exec(Qt::LinkAction | Qt::CopyAction, Qt::LinkAction);
}

} // namespace zek::cfgedit
