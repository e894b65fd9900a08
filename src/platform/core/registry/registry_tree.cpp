#include "platform/core/registry/registry_tree.h"

#include "platform/core/text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <limits>

namespace zek::detail {
namespace {

// Keys and values are JSON arrays, since an object would lose their order.

QJsonObject valueToJson(const QString& name, const RegistryValue& value)
{
    QJsonObject json{{"name", name}};
    if (const auto* text = std::get_if<QString>(&value))
        json["text"] = *text;
    else if (const auto* texts = std::get_if<QStringList>(&value))
        json["texts"] = QJsonArray::fromStringList(*texts);
    else if (const auto* number = std::get_if<std::uint32_t>(&value))
        json["number"] = qint64(*number);
    else
        json["bytes"] = QString::fromLatin1(std::get<QByteArray>(value).toHex());
    return json;
}

std::optional<RegistryValue> valueFromJson(const QJsonValue& json)
{
    if (json["text"].isString())
        return json["text"].toString();
    if (json["texts"].isArray())
        return json["texts"].toVariant().toStringList();
    if (json["bytes"].isString())
        return QByteArray::fromHex(json["bytes"].toString().toLatin1());
    const qint64 number = json["number"].toInteger(-1);
    if (number >= 0 && number <= std::numeric_limits<std::uint32_t>::max())
        return std::uint32_t(number);
    return std::nullopt;
}

QJsonObject nodeToJson(const RegistryNode& node)
{
    QJsonArray values;
    for (const auto& [name, value] : node.values)
        values.append(valueToJson(name, value));
    QJsonArray children;
    for (const RegistryNode& child : node.children)
        children.append(nodeToJson(child));

    QJsonObject json{{"key", node.name}};
    if (!values.isEmpty())
        json["values"] = values;
    if (!children.isEmpty())
        json["subkeys"] = children;
    return json;
}

std::optional<RegistryNode> nodeFromJson(const QJsonValue& json)
{
    const auto isListOrAbsent = [](const QJsonValue& list) { return list.isArray() || list.isUndefined(); };
    if (!json["key"].isString() || !isListOrAbsent(json["values"]) || !isListOrAbsent(json["subkeys"]))
        return std::nullopt;

    RegistryNode node{json["key"].toString()};
    for (const QJsonValue entry : json["values"].toArray()) {
        auto value = valueFromJson(entry);
        if (!value || !entry["name"].isString())
            return std::nullopt;
        node.values.emplace_back(entry["name"].toString(), std::move(*value));
    }
    for (const QJsonValue entry : json["subkeys"].toArray()) {
        auto child = nodeFromJson(entry);
        // No path could name such a key: whoever walked or removed it would get its parent, or another key.
        if (!child || child->name.isEmpty() || child->name.contains('\\'))
            return std::nullopt;
        node.children.push_back(std::move(*child));
    }
    return node;
}

} // namespace

const RegistryNode* RegistryNode::find(const QStringList& path) const
{
    const RegistryNode* node = this;
    for (const QString& level : path) {
        const auto child = std::ranges::find_if(
            node->children, [&](const RegistryNode& candidate) { return equalsIgnoreCase(candidate.name, level); });
        if (child == node->children.end())
            return nullptr;
        node = &*child;
    }
    return node;
}

RegistryNode* RegistryNode::find(const QStringList& path)
{
    return const_cast<RegistryNode*>(std::as_const(*this).find(path));
}

RegistryNode& RegistryNode::findOrCreate(const QStringList& path)
{
    RegistryNode* node = this;
    for (const QString& level : path) {
        RegistryNode* child = node->find({level});
        node = child ? child : &node->children.emplace_back(RegistryNode{level});
    }
    return *node;
}

const RegistryValue* RegistryNode::value(const QString& valueName) const
{
    const auto entry = std::ranges::find_if(
        values, [&](const auto& candidate) { return equalsIgnoreCase(candidate.first, valueName); });
    return entry == values.end() ? nullptr : &entry->second;
}

void RegistryNode::setValue(const QString& valueName, const RegistryValue& newValue)
{
    if (const RegistryValue* existing = value(valueName))
        *const_cast<RegistryValue*>(existing) = newValue;
    else
        values.emplace_back(valueName, newValue);
}

void RegistryNode::merge(const RegistryNode& other)
{
    for (const auto& [valueName, otherValue] : other.values)
        setValue(valueName, otherValue);
    for (const RegistryNode& child : other.children)
        findOrCreate({child.name}).merge(child);
}

QByteArray toJson(const RegistryNode& root)
{
    return QJsonDocument(nodeToJson(root)).toJson();
}

std::optional<RegistryNode> registryFromJson(const QByteArray& json)
{
    return nodeFromJson(QJsonDocument::fromJson(json).object());
}

} // namespace zek::detail
