// The base of the layout managers; by itself it leaves the children where they are.
#pragma once

#include "toolkit/base/y_object.h"

#include <QSize>

namespace zek {

class YComponent;
class YContainer;

class YLayout : public YObject {
    Y_OBJECT(YLayout, YObject)

public:
    /// What the mouse may do to the children.
    enum DragConstraint { Fixed, Movable, FreePlacement };

    explicit YLayout(int horzGap = 0, int vertGap = 0) : m_horzGap(horzGap), m_vertGap(vertGap) {}

    void setHorzGap(int gap) { m_horzGap = gap; }
    int getHorzGap() const { return m_horzGap; }
    void setVertGap(int gap) { m_vertGap = gap; }
    int getVertGap() const { return m_vertGap; }

    virtual void layoutContainer(YContainer& /*container*/) {}
    /// Runs before the child is added, and throws to refuse it.
    virtual void addLayoutComponent(YComponent& /*child*/, const QString& /*constraint*/) {}
    virtual void removeLayoutComponent(YComponent& /*child*/) {}
    virtual DragConstraint getDragConstraint() const { return Fixed; }
    virtual QSize minimumLayoutSize(const YContainer& container) const;
    virtual QSize preferredLayoutSize(const YContainer& container) const;

    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

protected:
    /// The size of the children lined up along `direction`, each as large as `sizeOf` says.
    static QSize linedUpSize(const YContainer& container, Qt::Orientation direction,
                             QSize (YComponent::*sizeOf)() const);

private:
    int m_horzGap;
    int m_vertGap;
};

} // namespace zek
