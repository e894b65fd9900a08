#include "toolkit/components/widgets/annotations/y_line.h"
#include "toolkit/components/widgets/controls/y_spin_control.h"
#include "toolkit/components/widgets/widget_fixture.h"
#include "toolkit/drawing/y_clipboard.h"
#include "toolkit/graph/curves/y_curve.h"
#include "toolkit/graph/dialogs/analog_graph_dialog.h"
#include "toolkit/graph/dialogs/curve_dialog.h"
#include "toolkit/graph/meters/y_default_meter.h"
#include "toolkit/graph/panels/y_graph_panel_analog.h"

#include <cmath>
#include <limits>

namespace zek::test {
namespace {

/// y = slope * x, for x from 0 to 8.
std::unique_ptr<YCurve> ramp(const QString& name, double slope)
{
    const SampleArray x({0, 1, 2, 3, 4, 5, 6, 7, 8});
    auto curve = std::make_unique<YCurve>();
    curve->setOwnSamples(name, x, x.scaled(slope, 0));
    curve->setUnits("V");
    return curve;
}

class AnalogGraph : public WidgetFixture {
protected:
    AnalogGraph()
    {
        graph->resetZoomX();
        graph->resetZoomY();
    }

    void send(YEvent::Id id, int argument) { graph->sendEvent(YEvent(id, argument)); }
    QPoint at(double x, double y) const
    {
        return graph->getPlotRectangle().topLeft() + QPoint(graph->toLogicalX(x), graph->toLogicalY(y));
    }

    void dragWith(Qt::KeyboardModifiers keys, QPoint from, QPoint to)
    {
        QTest::mousePress(&view, Qt::LeftButton, keys, from);
        QTest::mouseMove(&view, to);
        QTest::mouseRelease(&view, Qt::LeftButton, keys, to);
    }

    void showMarkers(double x, double o)
    {
        graph->setMarkersEnabled(true);
        graph->setMarkerXPosition(x);
        graph->setMarkerOPosition(o);
        graph->updateMarkerLabels();
    }

    QStringList readings() const
    {
        const auto& meter = dynamic_cast<YDefaultMeter&>(*graph->getMeter());
        return {meter.getLine(0)->getText(), meter.getLine(1)->getText(), meter.getLine(2)->getText()};
    }

    YGraphPanelAnalog* graph = place<YGraphPanelAnalog>({0, 0, 600, 400}, true);
    YCurve* curve = graph->addCurve(ramp("A", 2));
};

TEST_F(AnalogGraph, KeysZoomAndWalkTheHistory)
{
    for (const auto& [key, limits] : {std::pair('+', Interval{2, 6}), {'p', {0, 8}}, {'N', {2, 6}}, {'x', {0, 8}}}) {
        send(YEvent::Character, key);
        EXPECT_EQ(graph->getXRange(), limits) << key;
    }
    // The same code as "p", but no character.
    send(YEvent::KeyDown, YKey::F1);
    EXPECT_EQ(graph->getYRange(), (Interval{4, 12}));

    for (int step = 0; step < 11; ++step)
        graph->zoomOutY();
    int undone = 0;
    while (graph->undoZoom())
        ++undone;
    EXPECT_EQ(undone, 10);
}

TEST_F(AnalogGraph, RefusesOnlyZoomsThatLabelsCannotShow)
{
    for (const Interval limits : {Interval{-1, 0}, {1, 1.00001}, {0.5, 5}, {10, 100}})
        EXPECT_TRUE(graph->canZoom(limits.low, limits.high)) << limits.low;
    for (const Interval limits : {Interval{0, 1e-16}, {0.5, 0.50001}, {-2e15, 0}, {0, noValue}})
        EXPECT_FALSE(graph->canZoom(limits.low, limits.high)) << limits.low;
}

TEST_F(AnalogGraph, TheRubberBandZoomsTheAxesThatTheKeysSelect)
{
    const struct {
        Qt::KeyboardModifier key;
        bool manualY;
        Interval x, y;
    } cases[] = {
        {Qt::NoModifier, false, {2, 6}, {4, 12}},
        {Qt::ControlModifier, false, {2, 6}, {0, 16}},
        {Qt::ShiftModifier, false, {0, 8}, {4, 12}},
        {Qt::NoModifier, true, {2, 6}, {0, 16}},
    };
    for (const auto& expected : cases) {
        graph->setManualRangeY(expected.manualY);
        dragWith(expected.key, at(5.9, 4.2), at(2.1, 11.8));
        EXPECT_EQ(graph->getXRange(), expected.x);
        EXPECT_EQ(graph->getYRange(), expected.y);
        graph->undoZoom();
    }
}

TEST_F(AnalogGraph, TheCrossHairShowsUntilAnyRelease)
{
    click(at(1, 10));
    send(YEvent::Character, 'c');
    send(YEvent::Character, 'h');
    const YRect plot = graph->getPlotRectangle();
    const QImage before = shown(plot);

    QTest::mousePress(&view, Qt::LeftButton, {}, at(4.4, 2));
    EXPECT_NE(shown(plot), before);
    EXPECT_EQ(graph->calculateCrosshair(at(4.4, 2)), at(4, 8));
    QTest::mouseMove(&view, {630, 450});
    QTest::mouseRelease(&view, Qt::LeftButton, {}, {630, 450});
    EXPECT_EQ(shown(plot), before);
    EXPECT_EQ(graph->getXRange(), (Interval{0, 8}));
}

TEST_F(AnalogGraph, TheMeterFollowsMarkersScaleOffsetAndActiveCurve)
{
    EXPECT_FALSE(graph->getMeter()->isVisible());
    showMarkers(1.5, 4);
    EXPECT_EQ(readings(), (QStringList{"3.000 V", "8.000 V", "5.000 V"}));
    curve->setScale(2);
    curve->setXOffset(2);
    EXPECT_EQ(readings(), (QStringList{" ---", "8.000 V", " ---"}));

    graph->addCurve(ramp("B", 1));
    EXPECT_EQ(readings().first(), "1.500 V");
    send(YEvent::KeyDown, YKey::Tab);
    EXPECT_EQ(readings().first(), " ---");
    delete curve;
    EXPECT_EQ(readings().first(), "1.500 V");
}

TEST_F(AnalogGraph, TheOffsetControlShiftsTheActiveCurve)
{
    curve->setXOffset(1);
    send(YEvent::Character, 'o');
    graph->getOffsetControl()->incrementValue();
    EXPECT_DOUBLE_EQ(curve->getXOffset(), 1.4);
}

TEST_F(AnalogGraph, TheYRangeCoversTheAutoRangeBoundsAndTheData)
{
    graph->setAutoRangeCtrl(true);
    graph->setAutoRangeExtents(-10, 10);
    EXPECT_EQ(graph->getAutoRangeExtents(), (Interval{-10, 16}));
    graph->setAutoRangeExtents(noValue, 20);
    graph->resetZoomY();
    EXPECT_EQ(graph->getYRange(), (Interval{0, 20}));
}

TEST_F(AnalogGraph, APlainGraphHoldsOneCurve)
{
    auto* plain = place<YGraphPanelAnalog>({0, 0, 600, 100});
    plain->addCurve(ramp("A", 1));
    YCurve* second = plain->addCurve(ramp("B", 1));
    EXPECT_FALSE(plain->addCurve(second));
    EXPECT_EQ(plain->getCurveList(), YVector<YCurve>{second});

    graph->setMaximumCurves(1);
    EXPECT_EQ(graph->addCurve(ramp("C", 1)), nullptr);
}

TEST_F(AnalogGraph, ExchangesSamplesWithTheClipboard)
{
    YClipboard::setData("Domain,B\r\n0.0,1.5\r\n0.1,2.5\r\n");
    send(YEvent::Command, YGraphCommand::PasteData);
    ASSERT_EQ(graph->getCurveList().size(), 3);
    EXPECT_EQ(graph->findCurve("B")->getValueAt(2), 2.5);

    graph->removeCurve("Domain");
    send(YEvent::Command, YGraphCommand::CopyAllData);
    const QString text = YClipboard::getData().value();
    EXPECT_TRUE(text.startsWith("Domain,A,B\n0.000000,0.000000,1.500000\n")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("\n8.000000,16.000000, \n")) << text.toStdString();
}

TEST_F(AnalogGraph, TheDialogChangesOnlyWhatWasEdited)
{
    graph->setXRange(0.00012, 0.00034);
    ASSERT_TRUE(editProperties(*graph, [](YDialog& dialog) {
        EXPECT_FALSE(dialog.item(AnalogGraphDialog::ShowGrid)->isEnabled());
        dialog.setItemText(AnalogGraphDialog::YMaximum, "50");
        dialog.setItemChecked(AnalogGraphDialog::ManualScaling, true);
    }));
    EXPECT_EQ(graph->getXRange(), (Interval{0.00012, 0.00034}));
    EXPECT_FALSE(graph->resetZoomY());
    EXPECT_EQ(canvas.actions.last(), "modified");

    editProperties(*graph, [](YDialog& dialog) { dialog.setItemText(AnalogGraphDialog::YMinimum, "50"); });
    EXPECT_EQ(graph->getYRange(), (Interval{0, 50}));
}

// A number field of a properties dialog that holds a text that is no number, such as one with a decimal comma, keeps
// the dialog open with the typing and changes nothing, where it was once read as the number it starts with, or 0.
TEST_F(AnalogGraph, APropertiesFieldThatHoldsNoNumberIsSaidAndChangesNothing)
{
    auto* spin = place<YSpinControl>({10, 10, 118, 28});
    spin->setValue(2);
    auto line = std::make_unique<YLine>();
    line->setAnnotationWidth(3);
    YCurve curve;
    curve.setScale(2);
    const double threshold = curve.getThreshold();
    graph->setYRange(0, 10);
    struct Case {
        YComponent* component;
        int field;
        const char* typed;
        const char* said;
        std::function<bool()> unchanged;
    };
    const std::vector<Case> cases{
        {graph, AnalogGraphDialog::YMaximum, "1,5", "Ymax",
         [&] {
             return graph->getYRange() == Interval{0, 10};
         }},
        {graph, AnalogGraphDialog::YMinimum, "5abc", "Ymin",
         [&] {
             return graph->getYRange() == Interval{0, 10};
         }},
        {spin, 100, "abc", "Value", [&] { return spin->getValue() == 2; }},
        {line.get(), 101, "4,7", "Width", [&] { return line->getAnnotationWidth() == 3; }},
        {&curve, CurveDialog::YMultiplier, "0,5", "Y Multiplier", [&] { return curve.getScale() == 2; }},
        {&curve, CurveDialog::Threshold, "1e", "Threshold", [&] { return curve.getThreshold() == threshold; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const qsizetype before = sandbox().prompts.texts().size();
        EXPECT_EQ(okLeavesOpen(*c.component, [&c](YDialog& dialog) { dialog.setItemText(c.field, c.typed); }),
                  QString(c.typed));
        EXPECT_TRUE(c.unchanged());
        EXPECT_EQ(sandbox().prompts.texts().mid(before),
                  QStringList{QString("%1 cannot take \"%2\": type a number, with a full stop as the decimal mark.")
                                  .arg(c.said, c.typed)});
    }
    // Blanks around a number are no text after it.
    EXPECT_EQ(okLeavesOpen(curve, [](YDialog& dialog) { dialog.setItemText(CurveDialog::YMultiplier, " 0.5 "); }),
              std::nullopt);
    EXPECT_EQ(curve.getScale(), 0.5);
}

// A spin control whose value is no number shows it as such; OK with that field left alone takes the other field.
TEST_F(AnalogGraph, ASpinValueThatIsNoNumberAndLeftAloneIsNoRefusal)
{
    auto* spin = place<YSpinControl>({10, 10, 118, 28});
    spin->setValue(std::numeric_limits<double>::quiet_NaN());
    const qsizetype before = sandbox().prompts.texts().size();
    EXPECT_EQ(okLeavesOpen(*spin, [](YDialog& dialog) { dialog.setItemText(101, "50"); }), std::nullopt);
    EXPECT_EQ(sandbox().prompts.texts().size(), before);
    EXPECT_EQ(spin->getScale(), 0.5);
    EXPECT_TRUE(std::isnan(spin->getValue()));
}

TEST_F(AnalogGraph, AnnotationsScaleWithThePlot)
{
    auto line = std::make_unique<YLine>();
    line->setBounds({QPoint(0, 0), graph->getPlotRectangle().size()});
    graph->addAnnotation(std::move(line));
    const auto copy = cloneOf(*graph);
    copy->setSize(1000, 300);
    copy->layoutAll();
    EXPECT_EQ(copy->getAnnotationList()[0]->getSize(), copy->getPlotRectangle().size());
}

TEST_F(AnalogGraph, CopiesAndArchivesKeepTheSettings)
{
    showMarkers(1.5, 4);
    graph->setManualRangeY(true);
    graph->setYIntercept(3);
    graph->enableManualPrecision(true);
    Archive stored;
    stored.writeObject(graph);

    for (const auto& twin : {cloneOf(*graph), Archive(stored.data()).readObject<YGraphPanelAnalog>()}) {
        EXPECT_TRUE(twin->isOverlay() && twin->isManualRangeY() && twin->isManualPrecision());
        EXPECT_TRUE(twin->getMeter() && twin->getActiveCurve() && twin->isMarkersEnabled());
        EXPECT_EQ(twin->getYRange(), (Interval{0, 16}));
        EXPECT_EQ(std::pair(twin->getMarkerOPosition(), twin->getYIntercept()), std::pair(4.0, 3.0));
    }
    EXPECT_TRUE(cloneOf(*graph)->getActiveCurve()->getYData().isSameAs(curve->getYData()));
}

} // namespace
} // namespace zek::test
