// The base of every toolkit class that is cloned, archived or created by name.
#pragma once

#include "platform/core/archive.h"

#include <QString>

#include <memory>
#include <type_traits>

namespace zek {

/// The first line in the body of every class derived from `YObject`. It gives the class its name and, when it has a
/// public default constructor, makes it clonable and loadable from archives. A class with fields of its own also
/// overrides `copy` and `Serialize`, each calling its base first.
#define Y_OBJECT(Class, Base)                                                                                          \
public:                                                                                                                \
    static const ::zek::RuntimeClass& staticClass()                                                                    \
    {                                                                                                                  \
        static_assert(std::is_base_of_v<Base, Class>);                                                                 \
        static const ::zek::RuntimeClass type(#Class, 0, ::zek::RuntimeClass::factoryOf<Class>());                     \
        return type;                                                                                                   \
    }                                                                                                                  \
    const ::zek::RuntimeClass& runtimeClass() const override                                                           \
    {                                                                                                                  \
        return staticClass();                                                                                          \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    static inline const ::zek::RuntimeClass& s_registeredAtLoad = staticClass();                                       \
                                                                                                                       \
public:

class YObject : public Serializable {
    Y_OBJECT(YObject, Serializable)

public:
    YObject() = default;
    YObject(const YObject&) = delete;
    /// Runs `copy`.
    YObject& operator=(const YObject& other);

    QString getClassName() const { return QString::fromLatin1(runtimeClass().name); }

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

} // namespace zek
