// One registry root in memory, and its JSON form. Private to the registry.
#pragma once

#include "platform/core/registry/registry.h"

#include <utility>
#include <vector>

namespace zek::detail {

struct RegistryNode {
    QString name;
    std::vector<std::pair<QString, RegistryValue>> values;
    std::vector<RegistryNode> children;

    const RegistryNode* find(const QStringList& path) const;
    RegistryNode* find(const QStringList& path);
    RegistryNode& findOrCreate(const QStringList& path);

    const RegistryValue* value(const QString& valueName) const;
    void setValue(const QString& valueName, const RegistryValue& value);
    void merge(const RegistryNode& other);

    bool operator==(const RegistryNode&) const = default;
};

QByteArray toJson(const RegistryNode& root);
/// Nothing when any of it is not what toJson() writes.
std::optional<RegistryNode> registryFromJson(const QByteArray& json);

} // namespace zek::detail
