#include "plugins/config_editor/tree/tree_nodes.h"

#include <QBrush>
#include <QPalette>

namespace zek::cfgedit::node {

NodeObject datum(const QStandardItem* item)
{
    if (!item)
        return {};
    NodeObject object;
    object.object = static_cast<voran::CFiler*>(item->data(ObjectRole).value<void*>());
    if (auto* element = static_cast<voran::CElementName*>(item->data(ListElementRole).value<void*>()))
        object.classList = voran::ClistPhasor{element, voran::eVoranCfgClass(item->data(ListClassRole).toInt())};
    object.configuration = static_cast<voran::CVoranCfg*>(item->data(ConfigurationRole).value<void*>());
    return object;
}

void setDatum(QStandardItem* item, const NodeObject& object)
{
    item->setData(QVariant::fromValue<void*>(object.object), ObjectRole);
    item->setData(QVariant::fromValue<void*>(object.classList ? object.classList->element : nullptr), ListElementRole);
    item->setData(object.classList ? int(object.classList->functionClass) : -1, ListClassRole);
    item->setData(QVariant::fromValue<void*>(object.configuration), ConfigurationRole);
}

voran::CFiler* objectOf(const QStandardItem* item)
{
    return item ? static_cast<voran::CFiler*>(item->data(ObjectRole).value<void*>()) : nullptr;
}

void setDisabled(QStandardItem* item, bool disabled)
{
    if (!item || item->data(DisabledRole).toBool() == disabled)
        return;
    item->setData(disabled, DisabledRole);
    if (disabled)
        item->setForeground(QPalette().brush(QPalette::Disabled, QPalette::Text));
    else
        item->setData(QVariant(), Qt::ForegroundRole);
}

QStandardItem* makeItem(const QString& label, const NodeObject& object)
{
    auto* item = new QStandardItem(label);
    item->setEditable(false);
    setDatum(item, object);
    return item;
}

QStandardItem* childWith(QStandardItem* parent, const voran::CFiler* object)
{
    if (!parent || !object)
        return nullptr;
    for (int row = 0; row < parent->rowCount(); ++row) {
        if (objectOf(parent->child(row)) == object)
            return parent->child(row);
    }
    return nullptr;
}

void forEachBelow(QStandardItem* parent, const std::function<void(QStandardItem*)>& visit)
{
    if (!parent)
        return;
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem* child = parent->child(row);
        visit(child);
        forEachBelow(child, visit);
    }
}

} // namespace zek::cfgedit::node
