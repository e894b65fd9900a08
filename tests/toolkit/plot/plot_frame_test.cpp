#include "toolkit/plot/y_plot_frame.h"

#include "toolkit/base/y_task.h"
#include "toolkit/components/widgets/controls/y_spin_control.h"
#include "toolkit/plot/marker_bar.h"
#include "toolkit/plot/plot_fixture.h"
#include "toolkit/plot/plot_options_dialog.h"

namespace zek::test {
namespace {

class PlotFrame : public PlotFixture {
protected:
    QPoint onXBar(double position) const
    {
        return xBar->getLocationOnCanvas() + QPoint(YComponent::getUnitSize() + xBar->toPixel(position), 12);
    }

    YSpinControl* spin = frame->find<YSpinControl>("footer.timedomain.spin");
    MarkerBar* xBar = frame->find<MarkerBar>("footer.interfooter.xmarker.marker");
};

TEST_F(PlotFrame, KeepsTheTimeWindowAndItsControlsInStep)
{
    EXPECT_EQ(footerText("timedomain.aux_label_3"), "");
    addCircle(10, {2, 12});
    frame->setAperture(0.25, 0.5);

    EXPECT_EQ(spin->getValue(), 5);
    EXPECT_EQ(footerText("timedomain.aux_label_1"), "4.500");
    EXPECT_EQ(footerText("timedomain.aux_label_3"), "2.000s");
    EXPECT_EQ(footerText("timedomain.aux_label_4"), "12.000s");

    spin->setValue(20);
    spin->updateDisplay(true);
    EXPECT_EQ(plot->getApertureWindow(), (Interval{4.5, 12}));
    EXPECT_EQ(frame->getAperture()->width, 0.75);
}

TEST_F(PlotFrame, MovesTheMarkerAndItsReadoutWithTheBar)
{
    addCircle(10, {2, 12});
    YComponent::setFocus(plot);
    type("m");
    frame->setMarkerXPosition(7.0);
    EXPECT_EQ(frame->getMarkerXPosition(), 0.5);
    EXPECT_EQ(footerText("interfooter.xmarker.values"), " x: -9.999 y: 0.157 T: 6.975");

    drag(onXBar(0.5), onXBar(0.625));
    YTask::executeTasks();
    const auto sample = plot->getMarkedSample(plot->getMarkerXPosition());
    EXPECT_NEAR(sample->time, 8.25, 0.1);
    EXPECT_TRUE(footerText("interfooter.xmarker.values").startsWith(" x: -7."));
    const QImage box = shown(YRect(pointOf(plot, sample->x, sample->y), QSize(0, 0)).grown(4));
    EXPECT_EQ(box.pixelColor(0, 4), QColor(Qt::blue));

    for (int press = 0; press < 50; ++press)
        QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_EQ(plot->getMarkerXPosition(), 1.0);
}

TEST_F(PlotFrame, BringsAMarkerOutsideTheWindowIntoViewByItsArrow)
{
    addCircle(10);
    frame->toggleMarkers();
    frame->setAperture(0.5, 0.2);
    frame->setMarkerPositions(0.3, 0.6);

    click(xBar->getLocationOnCanvas() + QPoint(10, 12));
    EXPECT_TRUE(plot->getApertureWindow().contains(0.3));
    EXPECT_LT(plot->getApertureWindow().width(), 0.3);
}

TEST_F(PlotFrame, AppliesItsPropertiesAndLeavesTheTimesOfAnEmptyPlotAlone)
{
    const auto edit = [](YDialog& dialog) {
        dialog.setItemChecked(PlotOptionsDialog::GridId, false);
        dialog.setItemChecked(PlotOptionsDialog::MarkersId, true);
        dialog.setItemChecked(PlotOptionsDialog::PrimaryScatterId, true);
        dialog.setItemText(PlotOptionsDialog::PositionId, "99");
        dialog.setItemText(PlotOptionsDialog::WidthId, "2.5");
        dialog.setItemText(PlotOptionsDialog::MarkerOId, "4.5");
    };
    ASSERT_TRUE(editProperties(*plot, edit));
    EXPECT_TRUE(!plot->isGridEnabled() && plot->isMarkersEnabled() && plot->isPrimaryScatter());
    EXPECT_EQ(frame->getAperture()->width, 1.0);

    addCircle(10, {2, 12});
    ASSERT_TRUE(editProperties(*plot, edit));
    EXPECT_EQ(plot->getApertureWindow(), (Interval{9.5, 12}));
    EXPECT_EQ(frame->getMarkerOPosition(), 0.25);
}

TEST_F(PlotFrame, ComesBackFromArchivesAndCopies)
{
    addPair({1, 2}, {1, 2}, {0, 1}, "a", "b");
    addPair({1, 2}, {1, 2}, {0, 1}, "c", "d");
    plot->setActiveCurve(plot->getCurveList()[1]);
    plot->setNormLabel("Z");
    frame->setType(YPlotType::Polar);
    frame->setAuxLabel2("Start:");
    frame->setAperture(0.25, 0.5);
    frame->setMarkerPositions(0.3, 0.4);

    Archive stored;
    stored.writeObject(frame);
    Archive loading(stored.data());
    for (const auto& twin : {loading.readObject<YPlotFrame>(), cloneOf(*frame)}) {
        EXPECT_EQ(twin->getActiveXAxisCurve(), twin->getCurveList()[0]);
        EXPECT_EQ(twin->getPlot()->getType(), YPlotType::Polar);
        EXPECT_EQ(twin->getPlot()->getNormLabel(), "Z");
        EXPECT_EQ(twin->getPlot()->getApertureEnd(), 0.75);
        EXPECT_EQ(twin->getAuxLabel2(), "Start:");
        EXPECT_EQ(twin->getMarkerOPosition(), 0.4);
        EXPECT_EQ(twin->getPlot()->getZoom(), 1.0);
    }
    EXPECT_EQ(loading.remaining(), 0);
}

} // namespace
} // namespace zek::test
