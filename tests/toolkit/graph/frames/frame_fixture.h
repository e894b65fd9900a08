// A graph frame in a window, and the means to fill it, work it and look at it.
#pragma once

#include "toolkit/graph/axis/y_graph_axis.h"
#include "toolkit/graph/frames/y_graph_frame.h"
#include "toolkit/graph/panels/y_graph_panel.h"

#include "toolkit/components/widgets/widget_fixture.h"

namespace zek::test {

class FrameFixture : public WidgetFixture {
protected:
    static constexpr YRect wholeWindow{0, 0, 640, 480};

    /// A curve with the values at x = 0, 1, 2 and so on.
    static YCurve* addCurve(YGraphPanel* graph, std::vector<double> values, const QString& name = "A")
    {
        std::vector<double> domain(values.size());
        std::iota(domain.begin(), domain.end(), 0.0);
        auto curve = std::make_unique<YCurve>();
        curve->setOwnSamples(name, SampleArray(std::move(domain)), SampleArray(std::move(values)));
        return graph->addCurve(std::move(curve));
    }

    static QStringList textsOf(const YContainer* container)
    {
        QStringList texts;
        for (const YLabel* label : container->getComponentsOf<YLabel>())
            texts.append(label->getText());
        return texts;
    }

    static QPoint pointOf(const YGraphPanel* graph, double x, double y)
    {
        return graph->getLocationOnCanvas() + graph->getPlotRectangle().topLeft() +
               QPoint(graph->toLogicalX(x), graph->toLogicalY(y));
    }

    QColor colorAt(QPoint point) { return shown({point, QSize(1, 1)}).pixelColor(0, 0); }
    void type(const QString& keys) { QTest::keyClicks(&view, keys); }
};

} // namespace zek::test
