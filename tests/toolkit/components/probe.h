// A component that records what reaches it.
#pragma once

#include "toolkit/components/core/y_container.h"

#include <ostream>

namespace zek {

inline void PrintTo(const YRect& rect, std::ostream* out)
{
    *out << rect.left << ',' << rect.top << ',' << rect.right << ',' << rect.bottom;
}

namespace test {

class Probe : public YComponent {
    Y_OBJECT(Probe, YComponent)

public:
    explicit Probe(const QString& name = {}, const YRect& bounds = {0, 0, 40, 40}) : YComponent(name)
    {
        setBounds(bounds);
    }

    QSize getMinimumSize() const override { return {10, 10}; }
    bool isDraggable() const override { return true; }
    void doLayout() override { ++layouts; }
    void paint(YGraphics& g) override
    {
        ++paints;
        g.fillRect(getExtents(), Qt::red);
    }
    bool onCommand(YEvent& event) override
    {
        if (!event.source)
            return YComponent::onCommand(event);
        actions.append(event.actionName);
        if (const auto react = onAction)
            react();
        return true;
    }

    QStringList actions;
    std::function<void()> onAction;
    int layouts = 0;
    int paints = 0;
};

inline Probe* addProbe(YContainer& container, const QString& name = {}, const YRect& bounds = {0, 0, 40, 40},
                       const QString& constraint = {})
{
    return container.add(std::make_unique<Probe>(name, bounds), constraint);
}

} // namespace test
} // namespace zek
