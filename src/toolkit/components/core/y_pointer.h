// A pointer to a component that turns null when the component is deleted.
#pragma once

#include <memory>

namespace zek {

/// Any handler may delete any component, itself included. Code that goes on after calling one (`actionEvent`,
/// `properties`, ...) takes `YPointer self(this)` before and tests it after.
template <typename Component>
class YPointer {
public:
    YPointer() = default;
    YPointer(Component* component) : m_component(component)
    {
        if (component)
            m_life = component->life();
    }

    Component* get() const { return m_life.expired() ? nullptr : m_component; }
    operator Component*() const { return get(); }
    Component* operator->() const { return get(); }

private:
    Component* m_component = nullptr;
    std::weak_ptr<const void> m_life;
};

} // namespace zek
