// Little-endian archives of values and of objects that are created again by class name.
#pragma once

#include "platform/core/bytes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

namespace zek {

class Archive;
class Serializable;

class ArchiveException : public std::runtime_error {
public:
    enum class Cause { EndOfFile, BadIndex, BadClass, BadSchema };

    explicit ArchiveException(Cause cause);
    Cause cause() const { return m_cause; }

private:
    Cause m_cause;
};

/// What is known of a class at run time. Constructing one registers it under its name, so instances are static.
struct RuntimeClass {
    using Factory = std::unique_ptr<Serializable> (*)();

    /// A class that is `versionable` loads archives of any schema and asks Archive::objectSchema() which it got.
    RuntimeClass(const char* name, std::uint16_t schema, Factory factory, bool versionable = false);
    RuntimeClass(const RuntimeClass&) = delete;
    ~RuntimeClass();

    static const RuntimeClass* find(const QString& name);
    /// Null for a class that is abstract or has no public default constructor.
    template <typename T>
    static constexpr Factory factoryOf()
    {
        if constexpr (std::is_default_constructible_v<T>)
            return []() -> std::unique_ptr<Serializable> { return std::make_unique<T>(); };
        else
            return nullptr;
    }

    /// Null without a factory.
    std::unique_ptr<Serializable> create() const;

    const char* const name;
    const std::uint16_t schema;
    const Factory factory;
    const bool versionable;
};

class Serializable {
public:
    virtual ~Serializable() = default;
    virtual const RuntimeClass& runtimeClass() const = 0;
    virtual void Serialize(Archive&) {}
};

/// In the public section of a Serializable class.
#define ZEK_DECLARE_CLASS()                                                                                            \
    static const ::zek::RuntimeClass staticClass;                                                                      \
    const ::zek::RuntimeClass& runtimeClass() const override                                                           \
    {                                                                                                                  \
        return staticClass;                                                                                            \
    }

/// In the class's source file; a third argument `true` makes it versionable.
#define ZEK_DEFINE_CLASS(Class, schema, ...)                                                                           \
    const ::zek::RuntimeClass Class::staticClass                                                                       \
    {                                                                                                                  \
#Class, schema, ::zek::RuntimeClass::factoryOf < Class>(), __VA_ARGS__                                         \
    }

/// Stores into memory or loads from it. `io` works both ways, so that one function describes a layout:
///
///     void Trace::Serialize(Archive& archive) { archive.io(m_name, m_channel, m_visible); }
///
/// Loading throws ArchiveException on damaged input, and never allocates more than the input could fill.
class Archive {
public:
    /// An archive to store into.
    Archive() = default;
    /// An archive that loads from the bytes.
    explicit Archive(QByteArray bytes);

    bool isStoring() const { return m_storing; }
    bool isLoading() const { return !m_storing; }
    const QByteArray& data() const { return m_bytes; }
    qsizetype remaining() const { return m_bytes.size() - m_position; }

    /// Numbers and enumerations take their own size, a bool one byte, a text a length and its Windows-1252 bytes.
    template <StoredScalar T>
    void io(T& value)
    {
        ioRaw(&value, sizeof value);
    }
    void io(bool& value);
    void io(QString& text);
    void io(QStringList& texts);
    void io(QByteArray& bytes);
    template <StoredScalar T>
    void io(std::vector<T>& values)
    {
        values.resize(ioCount(values.size(), sizeof(T)));
        ioRaw(values.data(), qsizetype(values.size() * sizeof(T)));
    }
    template <typename First, typename Second, typename... Rest>
    void io(First& first, Second& second, Rest&... rest)
    {
        io(first);
        io(second, rest...);
    }
    /// A member that is stored as another type: `ioAs<std::int32_t>(m_visible)`.
    template <typename Stored, typename T>
    void ioAs(T& value)
    {
        auto stored = static_cast<Stored>(value);
        io(stored);
        value = static_cast<T>(stored);
    }
    /// A 32-bit schema word; gives the word stored or loaded.
    std::int32_t ioSchema(std::int32_t current);
    /// A collection's size (16 bits, or 0xFFFF and 32 bits), checked against the bytes left.
    std::size_t ioCount(std::size_t count, std::size_t leastBytesPerItem = 1);
    /// Throws unless that many items can still follow; for counts that a layout stores in its own way.
    std::size_t checkedCount(std::int64_t count, std::size_t leastBytesPerItem = 1) const;
    void ioRaw(void* data, qsizetype size);

    template <typename T>
    void write(T value)
    {
        io(value);
    }
    template <typename T>
    T read()
    {
        T value{};
        io(value);
        return value;
    }

    /// An owned object, or null, behind its class tag. Objects form a tree: none is stored twice.
    void writeObject(Serializable* object);
    std::unique_ptr<Serializable> readAnyObject();
    template <typename T>
    std::unique_ptr<T> readObject()
    {
        auto object = readAnyObject();
        if (object && !dynamic_cast<T*>(object.get()))
            throw ArchiveException(ArchiveException::Cause::BadClass);
        return std::unique_ptr<T>(dynamic_cast<T*>(object.release()));
    }
    template <typename T>
    void io(std::unique_ptr<T>& object)
    {
        if (m_storing)
            writeObject(object.get());
        else
            object = readObject<T>();
    }
    /// The class schema of the object whose Serialize is running.
    std::uint16_t objectSchema() const { return m_objectSchema; }

private:
    /// Classes and objects share one sequence of numbers; an object's slot has no class.
    struct Slot {
        const RuntimeClass* type = nullptr;
        std::uint16_t schema = 0;
    };

    void writeClass(const RuntimeClass& type);
    Slot readClass(std::uint16_t tag);
    void serializeObject(Serializable& object, std::uint16_t schema);

    QByteArray m_bytes;
    qsizetype m_position = 0;
    bool m_storing = true;
    std::vector<Slot> m_slots{Slot{}};
    std::uint16_t m_objectSchema = 0;
    int m_depth = 0;
};

} // namespace zek
