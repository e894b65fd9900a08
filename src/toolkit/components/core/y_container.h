// A component that owns other components and lays them out.
#pragma once

#include "toolkit/components/core/y_component.h"
#include "toolkit/components/layouts/y_layout.h"

#include <functional>

namespace zek {

/// The order of the children is the z-order: the head is painted first, the tail lies on top.
class YContainer : public YComponent {
    Y_OBJECT(YContainer, YComponent)

public:
    explicit YContainer(const QString& name = {});
    ~YContainer() override;

    /// Replaces the children and the layout by clones of the other's.
    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

    /// Takes the component over, from its parent if it has one, and on a canvas lays out (see `YLayoutBatch`).
    /// When this throws, nothing has changed hands.
    virtual void add(YComponent* component, const QString& constraint = {});
    /// The usual way to add: `YLabel* title = add(std::make_unique<YLabel>("title"), "North");`
    template <typename Component>
    Component* add(std::unique_ptr<Component> component, const QString& constraint = {})
    {
        Component* const added = component.get();
        addOwned(std::move(component), constraint);
        return added;
    }
    /// Hands the child to the caller, so `remove(child).reset()` deletes it. Null when it is not a child.
    [[nodiscard]] virtual std::unique_ptr<YComponent> remove(YComponent* component);
    /// Deletes every child.
    virtual void removeAll();
    virtual void componentAdded(YComponent* /*component*/) {}
    /// When the child was deleted directly, only its `YComponent` part is left by now.
    virtual void componentRemoved(YComponent* /*component*/) {}
    /// The container that receives a component pasted here; null to refuse it.
    virtual YContainer* componentPasting(YComponent* /*component*/) { return this; }

    int getComponentCount() const { return static_cast<int>(m_children.size()); }
    /// Null when out of range.
    YComponent* getComponent(int index) const;
    /// -1 when not a child.
    int getIndex(const YComponent* component) const;
    YVector<YComponent> getComponentList() const;
    /// All descendants, each followed by its own.
    YVector<YComponent> getComponentListAll() const;
    /// The children that are of a class.
    template <typename Component>
    YVector<Component> getComponentsOf() const
    {
        YVector<Component> found;
        for (const auto& child : m_children) {
            if (auto* match = dynamic_cast<Component*>(child.get()))
                found.addElement(match);
        }
        return found;
    }
    bool isChild(const YComponent* component) const { return component && component->m_parent == this; }
    bool isDescendent(const YComponent* component) const { return component && component->isDescendentOf(this); }

    /// By a dotted path of names such as "footer.axis"; case matters.
    YComponent* findComponent(QStringView path) const;
    YComponent* findComponent(const QString& path) const { return findComponent(QStringView(path)); }
    /// Null also when the component is of another class.
    template <typename Component>
    Component* find(const QString& path) const
    {
        return dynamic_cast<Component*>(findComponent(path));
    }
    YContainer* findContainer(const QString& path) const { return find<YContainer>(path); }
    /// The child under a point in own coordinates.
    YComponent* getComponentAt(QPoint point) const;
    /// The innermost component there that is no container.
    YComponent* findComponentAt(QPoint point) const;

    void toHead(YComponent* child) { moveChild(child, 0); }
    void toTail(YComponent* child) { moveChild(child, getComponentCount() - 1); }
    void toPrev(YComponent* child) { moveChild(child, getIndex(child) - 1); }
    void toNext(YComponent* child) { moveChild(child, getIndex(child) + 1); }

    /// At least 1.
    void setGrid(int step);
    int getGrid() const { return m_grid; }
    /// Whether moved and resized children snap to the grid.
    void setShowGrid(bool on) { m_showGrid = on; }
    bool isShowGrid() const { return m_showGrid; }
    /// Null installs the plain layout, under which children keep their bounds.
    void setLayout(std::unique_ptr<YLayout> layout);
    /// Never null.
    YLayout* getLayout() const { return m_layout.get(); }

    /// False also clears all descendants.
    void setModified(bool modified) override;
    bool isModified() const override;
    void layoutAll() override;
    void doLayout() override;
    void paintAll(YGraphics& g) override;

    bool deliverEvent(YEvent& event) override;
    bool processKeyEvent(YEvent& event) override;
    bool onCommand(YEvent& event) override;
    /// Drops the carried component, if there is one.
    void mouseReleased(YEvent& event) override;

    void enumComponents(YVector<YComponent>& found, const QString& className) override;
    void resolveAll(YObject* source) override;
    void enumListeners(YVector<YComponent>& listeners) override;
    void enumHashTable(YVector<YComponent>& keyed) override;
    void applyHashTable(const YVector<YComponent>& keyed) override;

private:
    friend class YComponent;
    using Children = std::vector<std::unique_ptr<YComponent>>;

    /// By index, as `visit` may add and remove children.
    template <typename Visit>
    void forEachChild(Visit visit)
    {
        for (std::size_t index = 0; index < m_children.size(); ++index)
            std::invoke(visit, *m_children[index]);
    }

    bool isCanvas() const;
    void addOwned(std::unique_ptr<YComponent> component, const QString& constraint);
    std::unique_ptr<YComponent> takeOut(YComponent& child);
    void announceRemoval(YComponent& child);
    /// These two neither tell anyone nor lay out.
    void deleteChildren();
    void replaceContents(Children children, std::unique_ptr<YLayout> layout);
    void moveChild(YComponent* child, int to);
    void layoutAfterChangeOf(YComponent* child);
    void paintChild(YGraphics& g, YComponent& child);
    /// Pastes the clip at a point, keeping a copy; false when nothing was pasted.
    bool pasteAt(QPoint point);

    Children m_children;
    std::unique_ptr<YLayout> m_layout;
    int m_grid = 10;
    bool m_showGrid = false;
};

} // namespace zek
