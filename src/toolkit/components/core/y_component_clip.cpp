// The toolkit's own clipboard, and the component that the mouse carries between containers.
#include "toolkit/components/core/y_component.h"

#include "platform/core/text.h"
#include "toolkit/components/core/y_container.h"

namespace zek {
namespace {

/// Owns one component, which may also be deleted behind its back.
class Holder {
public:
    YComponent* get() const { return m_component; }
    YComponent* release() { return std::exchange(m_component, {}); }
    void clear() { delete release(); }

    /// Takes the component out of its parent, and deletes the one held before.
    void take(YComponent* component)
    {
        if (!component || component == get())
            return;
        const YPointer parent(component->getParent());
        if (parent) {
            component->invalidate();
            parent->remove(component).release();
        }
        clear();
        m_component = component;
        if (parent) {
            parent->invalidate();
            parent->setModified(true);
        }
    }

private:
    YPointer<YComponent> m_component;
};

Holder clip;
Holder drag;

} // namespace

void YComponent::cutClip(YComponent* component)
{
    if (component == drag.get())
        drag.release();
    clip.take(component);
}

YComponent* YComponent::pasteClip(YContainer* container, bool keepCopy)
{
    const YPointer pasted(clip.get());
    if (!pasted || !container)
        return nullptr;
    if (!container->canContain(*pasted)) {
        container->throwError(format("Component '%s' cannot be pasted intothe container '%s'", pasted->getClassName(),
                                     container->getClassName()));
    }
    YContainer* target = container->componentPasting(pasted);
    if (!target || !pasted)
        return nullptr;

    std::unique_ptr<YComponent> copy = keepCopy ? cloneOf(*pasted) : nullptr;
    clip.release();
    clip.take(copy.release());
    try {
        target->add(pasted.get());
    } catch (...) {
        if (pasted && !pasted->m_parent)
            clip.take(pasted);
        throw;
    }
    return pasted;
}

YComponent* YComponent::getClip()
{
    return clip.get();
}

void YComponent::clearClip()
{
    clip.clear();
}

void YComponent::setDrag(YComponent* component)
{
    if (component == clip.get())
        clip.release();
    drag.take(component);
}

YComponent* YComponent::getDrag()
{
    return drag.get();
}

void YComponent::clearDrag()
{
    drag.clear();
}

} // namespace zek
