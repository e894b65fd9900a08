// What each node of the configuration tree carries: the object it stands for, and for class nodes their class.
#pragma once

#include "plugins/config_editor/frame/node_object.h"

#include <QStandardItem>

namespace zek::cfgedit::node {

enum Role : int {
    ObjectRole = Qt::UserRole + 1,
    ListElementRole,
    ListClassRole,
    ConfigurationRole,
    /// On class nodes of the channel tree: the class of their slots.
    SlotClassRole,
    /// On slot nodes: the index of the slot in its class.
    SlotIndexRole,
    DisabledRole,
};

NodeObject datum(const QStandardItem* item);
void setDatum(QStandardItem* item, const NodeObject& object);
/// The model object, or null for none, a class list or the configuration.
voran::CFiler* objectOf(const QStandardItem* item);
/// Greyed, yet still selectable.
void setDisabled(QStandardItem* item, bool disabled);
QStandardItem* makeItem(const QString& label, const NodeObject& object = {});
/// The first child of `parent` whose datum is the object.
QStandardItem* childWith(QStandardItem* parent, const voran::CFiler* object);
/// The node and all below it, depth first.
void forEachBelow(QStandardItem* parent, const std::function<void(QStandardItem*)>& visit);

} // namespace zek::cfgedit::node
