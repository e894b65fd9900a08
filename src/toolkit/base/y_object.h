// The base of every toolkit class that is cloned, archived or created by name.
#pragma once

#include "platform/core/archive.h"

#include <QString>

#include <memory>
#include <type_traits>

namespace zek {

class YObject;

/// What is known of a class at run time. Each one enters itself in the archive's factory.
class YRuntimeClass {
public:
    using Factory = std::unique_ptr<YObject> (*)();

    YRuntimeClass(const char* name, const YRuntimeClass* base, Factory factory);

    const QString& name() const { return m_name; }
    /// Null for `YObject`.
    const YRuntimeClass* base() const { return m_base; }
    bool isDerivedFrom(const YRuntimeClass& other) const;
    /// Null when the class has no public default constructor.
    std::unique_ptr<YObject> createObject() const;

    template <typename Class>
    static Factory factoryOf()
    {
        if constexpr (std::is_default_constructible_v<Class>)
            return []() -> std::unique_ptr<YObject> { return std::make_unique<Class>(); };
        else
            return nullptr;
    }

private:
    QString m_name;
    const YRuntimeClass* m_base;
    Factory m_factory;
};

/// The first line in the body of every class derived from `YObject`. It gives the class its name and, when it has a
/// public default constructor, makes it clonable and loadable from archives. A class with fields of its own also
/// overrides `copy` and `Serialize`, each calling its base first.
#define Y_OBJECT(Class, Base)                                                                                          \
public:                                                                                                                \
    static const ::zek::YRuntimeClass& staticClass()                                                                   \
    {                                                                                                                  \
        static const ::zek::YRuntimeClass runtimeClass(#Class, &Base::staticClass(),                                   \
                                                       ::zek::YRuntimeClass::factoryOf<Class>());                      \
        return runtimeClass;                                                                                           \
    }                                                                                                                  \
    const ::zek::YRuntimeClass& GetRuntimeClass() const override { return staticClass(); }                             \
                                                                                                                       \
private:                                                                                                               \
    static inline const ::zek::YRuntimeClass& s_registeredAtLoad = staticClass();                                      \
                                                                                                                       \
public:

class YObject : public Serializable {
public:
    YObject() = default;
    YObject(const YObject&) = delete;
    /// Runs `copy`.
    YObject& operator=(const YObject& other);

    static const YRuntimeClass& staticClass();
    virtual const YRuntimeClass& GetRuntimeClass() const;
    const QString& getClassName() const { return GetRuntimeClass().name(); }

    /// Stores or loads the fields, as the archive's direction says.
    void Serialize(Archive& archive) override;

    /// Takes over the state of `other`; of an object of another class, only the part that both share.
    virtual void copy(const YObject& other);
    /// A new object of the same class and state; null when the class cannot be created.
    virtual std::unique_ptr<YObject> clone() const;

    /// The class name followed by `paramString` in parentheses.
    virtual QString toString() const;
    virtual QString paramString() const;
    virtual int hashCode() const;
};

/// `clone` that keeps the static type.
template <typename Class>
std::unique_ptr<Class> cloneOf(const Class& object)
{
    return std::unique_ptr<Class>(static_cast<Class*>(object.clone().release()));
}

/// Stores `current` or loads the schema word that opens each class's part of an archive; gives the schema in force.
int serializeSchema(Archive& archive, int current);

} // namespace zek
