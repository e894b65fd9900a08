// The suite's settings: typed values under a tree of keys, shared between processes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <variant>

namespace zek {

enum class RegistryRoot {
    CurrentUser,
    LocalMachine,
    /// Registrations of programs: the key "Software\Classes" of the user, read with the machine's behind it.
    ClassesRoot,
};

using RegistryValue = std::variant<QString, QStringList, std::uint32_t, QByteArray>;

/// Names one key; it holds nothing open and the key need not exist. Every call sees what any process last wrote.
/// Key and value names are case-blind and keep their order of creation. A path's levels are separated by '\'; a value
/// name may hold any character, and the empty name is the key's default value.
class RegistryKey {
public:
    RegistryKey(RegistryRoot root, const QString& path);
    static RegistryKey user(const QString& path) { return {RegistryRoot::CurrentUser, path}; }
    static RegistryKey machine(const QString& path) { return {RegistryRoot::LocalMachine, path}; }

    RegistryRoot root() const { return m_root; }
    QString path() const { return m_path.join('\\'); }
    RegistryKey child(const QString& path) const;

    bool exists() const;
    QStringList valueNames() const;
    QStringList childNames() const;
    std::optional<RegistryValue> value(const QString& name) const;

    /// Nothing when the value is missing or of another type.
    std::optional<QString> text(const QString& name) const { return typed<QString>(name); }
    std::optional<QStringList> textList(const QString& name) const { return typed<QStringList>(name); }
    std::optional<std::uint32_t> number(const QString& name) const { return typed<std::uint32_t>(name); }
    std::optional<QByteArray> bytes(const QString& name) const { return typed<QByteArray>(name); }

    /// Changes give false when the registry could not be written. Setting a value creates its key; removing what is
    /// not there succeeds.
    bool create() const;
    bool setValue(const QString& name, const RegistryValue& value) const;
    bool setText(const QString& name, const QString& text) const { return setValue(name, text); }
    bool setTextList(const QString& name, const QStringList& texts) const { return setValue(name, texts); }
    bool setNumber(const QString& name, std::uint32_t number) const { return setValue(name, number); }
    bool setBytes(const QString& name, const QByteArray& bytes) const { return setValue(name, bytes); }
    bool removeValue(const QString& name) const;
    /// Removes the key with everything below it.
    bool remove() const;
    /// Copies values and sub-keys over those of the target; false also when this key does not exist.
    bool copyTo(const RegistryKey& target) const;

private:
    template <typename T>
    std::optional<T> typed(const QString& name) const
    {
        const auto found = value(name);
        const T* held = found ? std::get_if<T>(&*found) : nullptr;
        return held ? std::optional<T>(*held) : std::nullopt;
    }

    RegistryRoot m_root;
    QStringList m_path;
};

/// The JSON file that holds a root.
QString registryFilePath(RegistryRoot root);

} // namespace zek
