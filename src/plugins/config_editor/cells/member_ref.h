// Which member of a model object a cell binding shows, and how to reach it.
#pragma once

#include "config_model/filer/filer.h"

#include <QString>

#include <functional>
#include <typeindex>
#include <utility>

namespace zek::cfgedit {

/// Names the member by its key in the settings file, where it has one ("H_MAG_T", "INPUT1_INDEX"), or by a name of
/// the editor's own ("SCALE"); links between bindings go by that name. A member that a cell works out from the
/// function itself (its element, type, description, channel slot) has a name and no way in.
class MemberRef {
public:
    MemberRef() = default;
    explicit MemberRef(QString key) : m_key(std::move(key)) {}

    /// `locate` takes the model object as an `Object&` and gives a reference to the member.
    template <typename Object, typename Locate>
    static MemberRef of(QString key, Locate locate)
    {
        using Member = std::remove_reference_t<std::invoke_result_t<Locate, Object&>>;
        MemberRef ref(std::move(key));
        ref.m_type = typeid(Member);
        ref.m_locate = [locate](voran::CFiler& model) -> void* {
            auto* object = dynamic_cast<Object*>(&model);
            return object ? static_cast<void*>(&locate(*object)) : nullptr;
        };
        return ref;
    }

    /// The same with a locator that gives a pointer, null where the object lacks the member.
    template <typename Object, typename Locate>
    static MemberRef ofPointer(QString key, Locate locate)
    {
        using Member = std::remove_pointer_t<std::invoke_result_t<Locate, Object&>>;
        MemberRef ref(std::move(key));
        ref.m_type = typeid(Member);
        ref.m_locate = [locate](voran::CFiler& model) -> void* {
            auto* object = dynamic_cast<Object*>(&model);
            return object ? static_cast<void*>(locate(*object)) : nullptr;
        };
        return ref;
    }

    template <typename Object, typename Member>
    static MemberRef field(QString key, Member Object::*member)
    {
        return of<Object>(std::move(key), [member](Object& object) -> Member& { return object.*member; });
    }

    const QString& key() const { return m_key; }
    bool locates() const { return static_cast<bool>(m_locate); }

    /// Null when the model object is not of the class the member belongs to, or the member is of another type.
    template <typename Member>
    Member* in(voran::CFiler& model) const
    {
        if (!m_locate || m_type != typeid(Member))
            return nullptr;
        return static_cast<Member*>(m_locate(model));
    }
    template <typename Member>
    const Member* in(const voran::CFiler& model) const
    {
        return in<Member>(const_cast<voran::CFiler&>(model));
    }

private:
    QString m_key;
    std::type_index m_type = typeid(void);
    std::function<void*(voran::CFiler&)> m_locate;
};

} // namespace zek::cfgedit
