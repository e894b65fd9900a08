// The trend view's tree of quantities, from which a meter that still has a free trend option is dragged as text.
#pragma once

#include "plugins/config_editor/views/sections/trend_quantities.h"

#include <QTreeWidget>

namespace zek::cfgedit {

class QuantityTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit QuantityTree(QWidget* parent = nullptr);

    /// Replaces every node.
    void build(const std::vector<TrendQuantity>& roots);
    /// Sets each meter's image again from the masks; true when any changed.
    bool refreshImages();

    /// The text that dragging the item offers: the meter's name; empty when the item cannot be dragged.
    static QString dragText(const QTreeWidgetItem& item);

protected:
    void startDrag(Qt::DropActions supportedActions) override;

private:
    void add(QTreeWidgetItem* parent, const TrendQuantity& node);
    static void setImage(QTreeWidgetItem& item, QuantityImage image);
};

} // namespace zek::cfgedit
