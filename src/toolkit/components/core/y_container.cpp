#include "toolkit/components/core/y_container.h"

#include "toolkit/components/canvas/y_canvas.h"
#include "toolkit/components/core/y_layout_batch.h"
#include "toolkit/drawing/y_graphics.h"

#include <QScopeGuard>

#include <ranges>

namespace zek {

YContainer::YContainer(const QString& name) : YComponent(name), m_layout(std::make_unique<YLayout>())
{
    setClipping(true);
    setMenu(QStringLiteral("YContainer"));
}

YContainer::~YContainer()
{
    m_life.reset();
    deleteChildren();
}

void YContainer::deleteChildren()
{
    while (!m_children.empty()) {
        const std::unique_ptr<YComponent> child = std::move(m_children.back());
        m_children.pop_back();
        child->m_parent = nullptr;
    }
}

void YContainer::copy(const YObject& other)
{
    YComponent::copy(other);
    const auto* container = dynamic_cast<const YContainer*>(&other);
    if (!container)
        return;

    m_grid = container->m_grid;
    m_showGrid = container->m_showGrid;
    Children children;
    for (const auto& child : container->m_children) {
        if (auto clone = cloneOf(*child))
            children.push_back(std::move(clone));
    }
    replaceContents(std::move(children), cloneOf(*container->m_layout));
}

void YContainer::Serialize(Archive& archive)
{
    YComponent::Serialize(archive);
    if (archive.ioSchema(1) < 1)
        return;

    const std::size_t count = archive.ioCount(m_children.size());
    if (archive.isStoring()) {
        for (auto& child : m_children)
            archive.io(child);
        archive.io(m_layout);
        return;
    }

    Children children;
    while (children.size() < count) {
        children.push_back(archive.readObject<YComponent>());
        if (!children.back())
            throw ArchiveException(ArchiveException::Cause::BadClass);
    }
    replaceContents(std::move(children), archive.readObject<YLayout>());
}

void YContainer::replaceContents(Children children, std::unique_ptr<YLayout> layout)
{
    deleteChildren();
    setLayout(std::move(layout));
    m_children = std::move(children);
    for (const auto& child : m_children)
        child->m_parent = this;
}

void YContainer::add(YComponent* component, const QString& constraint)
{
    if (!component || isChild(component))
        return;
    if (component == this || isDescendentOf(component))
        throwError("Adding container to itself");
    m_layout->addLayoutComponent(*component, constraint);

    if (component->m_parent)
        component->m_parent->remove(component).release();
    m_children.emplace_back(component);
    component->m_parent = this;

    const YPointer self(this);
    const YPointer added(component);
    componentAdded(component);
    if (self)
        layoutAfterChangeOf(added);
}

void YContainer::addOwned(std::unique_ptr<YComponent> component, const QString& constraint)
{
    const YPointer added(component.release());
    const auto deleteWhenRefused = qScopeGuard([&added, thrownBefore = std::uncaught_exceptions()] {
        if (std::uncaught_exceptions() > thrownBefore && added && !added->m_parent)
            delete added.get();
    });
    add(added.get(), constraint);
}

std::unique_ptr<YComponent> YContainer::remove(YComponent* component)
{
    if (!isChild(component))
        return nullptr;
    if (inFocus(component))
        setFocus(nullptr);
    std::unique_ptr<YComponent> removed = takeOut(*component);
    announceRemoval(*component);
    return removed;
}

std::unique_ptr<YComponent> YContainer::takeOut(YComponent& child)
{
    const auto position = m_children.begin() + getIndex(&child);
    std::unique_ptr<YComponent> owned = std::move(*position);
    m_children.erase(position);
    child.m_parent = nullptr;
    m_layout->removeLayoutComponent(child);
    return owned;
}

void YContainer::announceRemoval(YComponent& child)
{
    const YPointer self(this);
    const YPointer removed(&child);
    componentRemoved(&child);
    if (self)
        layoutAfterChangeOf(removed);
}

void YContainer::removeAll()
{
    const YLayoutBatch batch;
    while (!m_children.empty())
        remove(m_children.back().get()).reset();
}

void YContainer::layoutAfterChangeOf(YComponent* child)
{
    YComponent* affected = m_layout->getDragConstraint() == YLayout::FreePlacement ? child : this;
    if (affected && getCanvas())
        YLayoutBatch::layout(*affected);
}

bool YContainer::isCanvas() const
{
    return getCanvas() == this;
}

YComponent* YContainer::getComponent(int index) const
{
    return index >= 0 && index < getComponentCount() ? m_children[index].get() : nullptr;
}

int YContainer::getIndex(const YComponent* component) const
{
    // From the tail, where most changes happen.
    int index = getComponentCount() - 1;
    while (index >= 0 && m_children[index].get() != component)
        --index;
    return index;
}

YVector<YComponent> YContainer::getComponentList() const
{
    return getComponentsOf<YComponent>();
}

YVector<YComponent> YContainer::getComponentListAll() const
{
    YVector<YComponent> all;
    for (const auto& child : m_children) {
        all.addElement(child.get());
        if (const auto* container = dynamic_cast<const YContainer*>(child.get()))
            all.append(container->getComponentListAll());
    }
    return all;
}

YComponent* YContainer::findComponent(QStringView path) const
{
    if (path.isEmpty())
        return nullptr;
    const qsizetype dot = path.indexOf(u'.');
    const QStringView name = dot < 0 ? path : path.first(dot);
    for (const auto& child : m_children) {
        if (child->getName() != name)
            continue;
        if (dot < 0)
            return child.get();
        if (const auto* container = dynamic_cast<const YContainer*>(child.get()))
            return container->findComponent(path.sliced(dot + 1));
    }
    return nullptr;
}

YComponent* YContainer::getComponentAt(QPoint point) const
{
    if (isChild(pFocus) && pFocus->isShowing() && pFocus->contains(point))
        return pFocus;

    YComponent* nearest = nullptr;
    unsigned nearestProximity = 0;
    for (const auto& child : m_children | std::views::reverse) {
        if (!child->isShowing() || !child->contains(point))
            continue;
        const unsigned proximity = child->getProximity(point);
        if (proximity == 0)
            return child.get();
        if (!nearest || proximity < nearestProximity) {
            nearest = child.get();
            nearestProximity = proximity;
        }
    }
    return nearest;
}

YComponent* YContainer::findComponentAt(QPoint point) const
{
    YComponent* child = getComponentAt(point);
    const auto* container = dynamic_cast<const YContainer*>(child);
    return container ? container->findComponentAt(point - container->getLocation()) : child;
}

void YContainer::moveChild(YComponent* child, int to)
{
    if (!isChild(child) || !getComponent(to))
        return;
    const auto from = m_children.begin() + getIndex(child);
    std::unique_ptr<YComponent> moved = std::move(*from);
    m_children.erase(from);
    m_children.insert(m_children.begin() + to, std::move(moved));
}

void YContainer::setGrid(int step)
{
    m_grid = std::max(step, 1);
}

void YContainer::setLayout(std::unique_ptr<YLayout> layout)
{
    m_layout = layout ? std::move(layout) : std::make_unique<YLayout>();
}

void YContainer::setModified(bool modified)
{
    YComponent::setModified(modified);
    if (!modified)
        forEachChild([](YComponent& child) { child.setModified(false); });
}

bool YContainer::isModified() const
{
    return YComponent::isModified() || std::ranges::any_of(m_children, &YComponent::isModified);
}

void YContainer::layoutAll()
{
    doLayout();
    forEachChild(&YComponent::layoutAll);
}

void YContainer::doLayout()
{
    m_layout->layoutContainer(*this);
}

void YContainer::paintAll(YGraphics& g)
{
    YComponent::paintAll(g);
    if (!isShowing() || m_xorDraw || m_children.empty())
        return;

    YGraphics inside(g);
    inside += getLocation();
    if (isClipping())
        inside.clipRect(getExtents());
    forEachChild([&](YComponent& child) { paintChild(inside, child); });
}

void YContainer::paintChild(YGraphics& g, YComponent& child)
{
    if (g.isPrinting() && !child.isPrintable())
        return;
    const YRect bounds = child.getBounds();
    // A child that does not clip itself may draw a little over its edge.
    if (g.contains(bounds.normalized().grown(child.isClipping() ? 0 : 1)))
        child.paintAll(g);
    if (!inFocus(&child) || !child.isVisible())
        return;

    YGraphics marks(g);
    if (m_layout->getDragConstraint() != YLayout::FreePlacement) {
        marks += child.getLocation();
        child.drawFocus(marks);
        return;
    }
    if (iStyle == PlainStyle) {
        marks.setColor(colors::midGray);
        marks.drawRect(bounds);
    }
    child.drawPads(marks, bounds);
}

bool YContainer::deliverEvent(YEvent& event)
{
    event.translate(-getLocation());
    const bool onPad = inFocus(this) && hitTest(event.point()) > HitBody;
    YComponent* child = onPad || pMenuTarget == this ? nullptr : getComponentAt(event.point());
    return child ? child->deliverEvent(event) : dispatchEvent(event);
}

bool YContainer::processKeyEvent(YEvent& event)
{
    if (event.id != YEvent::Character || event.arg != YKey::control('V'))
        return YComponent::processKeyEvent(event);
    runAsCommand(event, YCommand::Paste);
    return true;
}

bool YContainer::onCommand(YEvent& event)
{
    if (event.arg != YCommand::Paste)
        return YComponent::onCommand(event);
    pasteAt(event.point());
    return true;
}

void YContainer::mouseReleased(YEvent& event)
{
    if (isPressActive() || !getDrag()) {
        YComponent::mouseReleased(event);
        return;
    }
    if (!canContain(*getDrag())) {
        clearDrag();
        return;
    }
    const YPointer self(this);
    cutClip(getDrag());
    if (pasteAt(event.point()) && self)
        setFocus(this);
}

bool YContainer::pasteAt(QPoint point)
{
    const YPointer self(this);
    YComponent* pasted = pasteClip(this, true);
    YContainer* receiver = pasted ? pasted->getParent() : nullptr;
    if (!receiver)
        return false;
    if (receiver == self)
        pasted->setLocation(point);
    receiver->doLayout();
    receiver->invalidate();
    receiver->setModified(true);
    return true;
}

void YContainer::enumComponents(YVector<YComponent>& found, const QString& className)
{
    YComponent::enumComponents(found, className);
    forEachChild([&](YComponent& child) { child.enumComponents(found, className); });
}

void YContainer::resolveAll(YObject* source)
{
    YComponent::resolveAll(source);
    forEachChild([&](YComponent& child) { child.resolveAll(source); });
}

void YContainer::enumListeners(YVector<YComponent>& listeners)
{
    YComponent::enumListeners(listeners);
    forEachChild([&](YComponent& child) { child.enumListeners(listeners); });
}

void YContainer::enumHashTable(YVector<YComponent>& keyed)
{
    YComponent::enumHashTable(keyed);
    forEachChild([&](YComponent& child) { child.enumHashTable(keyed); });
}

void YContainer::applyHashTable(const YVector<YComponent>& keyed)
{
    YComponent::applyHashTable(keyed);
    forEachChild([&](YComponent& child) { child.applyHashTable(keyed); });
}

} // namespace zek
