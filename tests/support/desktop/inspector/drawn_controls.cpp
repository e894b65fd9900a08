#include "support/desktop/inspector/drawn_controls.h"

#include "toolkit/components/canvas/y_canvas.h"
#include "toolkit/components/canvas/y_canvas_host.h"
#include "toolkit/components/widgets/y_label.h"
#include "toolkit/graph/axis/y_graph_axis.h"

namespace zek::test {

std::vector<DrawnControl> drawnControls(const QWidget& widget)
{
    const auto* host = qobject_cast<const YCanvasHost*>(&widget);
    if (!host || !host->getCanvas())
        return {};

    std::vector<DrawnControl> controls;
    for (const YComponent* component : host->getCanvas()->getComponentListAll()) {
        if (!component->isShowing())
            continue;
        const auto areaOf = [&](const YRect& part) {
            const QPoint corner = host->toWidget(component->getLocationOnCanvas() + part.topLeft());
            return QRect(corner, part.size()) & widget.rect();
        };

        const auto* label = dynamic_cast<const YLabel*>(component);
        controls.push_back({component->getClassName(), component->getName(), label ? label->getText() : QString(),
                            areaOf(YRect(QPoint(), component->getSize()))});
        if (const auto* axis = dynamic_cast<const YGraphAxis*>(component)) {
            controls.push_back({"scale", {}, {}, areaOf(axis->getPlotRectangle())});
            controls.push_back({"marker", "X", {}, areaOf(axis->markerRect(YGraphAxis::Marker::X))});
            controls.push_back({"marker", "O", {}, areaOf(axis->markerRect(YGraphAxis::Marker::O))});
        }
    }
    return controls;
}

} // namespace zek::test
