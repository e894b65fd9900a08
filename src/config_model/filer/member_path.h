// A typed way from a persisted object to one of its members, however deep it lies.
#pragma once

#include "config_model/filer/filer.h"

#include <tuple>
#include <type_traits>

namespace zek::voran {

/// The first step is a member of the object; each further step is a member or an array index:
/// `MemberPath(&CSummationCfg::inputs, 2, &CSummationCfg::Input::scale)`.
template <typename Object, typename Member, typename... Steps>
class MemberPath {
public:
    explicit MemberPath(Member Object::*member, Steps... steps) : m_member(member), m_steps(steps...) {}

    auto& operator()(CFiler& object) const { return follow<0>(static_cast<Object&>(object).*m_member); }
    auto& operator()(const CFiler& object) const { return follow<0>(static_cast<const Object&>(object).*m_member); }

private:
    template <std::size_t position, typename Part>
    auto& follow(Part& part) const
    {
        if constexpr (position == sizeof...(Steps)) {
            return part;
        } else {
            const auto step = std::get<position>(m_steps);
            if constexpr (std::is_member_object_pointer_v<decltype(step)>)
                return follow<position + 1>(part.*step);
            else
                return follow<position + 1>(part[step]);
        }
    }

    Member Object::*m_member;
    std::tuple<Steps...> m_steps;
};

} // namespace zek::voran
