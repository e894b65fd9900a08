#include "toolkit/plot/y_plot_panel.h"

#include "toolkit/components/widgets/controls/y_slider.h"
#include "toolkit/drawing/y_clipboard.h"
#include "toolkit/plot/plot_fixture.h"

namespace zek::test {
namespace {

using PlotPanel = PlotFixture;

TEST_F(PlotPanel, KeepsOneScaleOnBothAxes)
{
    const YPlotPanel* alone = place<YPlotPanel>({0, 0, 342, 432});

    EXPECT_EQ(alone->getPlotRectangle(), YRect(54, 90, 324, 414));
    EXPECT_EQ(alone->getXRange(), (Interval{-50, 50}));
    EXPECT_EQ(alone->getYRange(), (Interval{-60, 60}));
    EXPECT_EQ(alone->xRange().getGrid(), alone->yRange().getGrid());
}

TEST_F(PlotPanel, FitsSymmetricRangesToItsFirstPair)
{
    EXPECT_FALSE(plot->resetZoomX());
    addPair({-3, noValue, 1}, {0, 7, 2});

    EXPECT_EQ(plot->findXExtents(), (Interval{-7, 7}));
    EXPECT_EQ(plot->findYExtents(), (Interval{-7, 7}));
    EXPECT_GE(plot->getYRange().high, 7);
    EXPECT_LE(plot->getYRange().high, 10);
}

TEST_F(PlotPanel, DrawsACosineAgainstASineAsACircleCutToTheAperture)
{
    addCircle(10);
    hideGrid();
    const QPoint centre = pointOf(plot, 0, 0);
    EXPECT_NEAR(pointOf(plot, 10, 0).x() - centre.x(), centre.y() - pointOf(plot, 0, 10).y(), 1);
    EXPECT_TRUE(isMarked(6, 8) && isMarked(-6, 8) && isMarked(-6, -8) && isMarked(6, -8));
    EXPECT_FALSE(isMarked(5, 5));

    frame->setAperture(0.25, 0.5);
    EXPECT_TRUE(isMarked(-6, 8) && isMarked(-6, -8));
    EXPECT_FALSE(isMarked(6, 8) || isMarked(6, -8));
}

TEST_F(PlotPanel, BreaksTheLineAtMissingValuesAndDrawsSecondaryPairsWhole)
{
    addPair({-8, -6, -4, -2, 0, noValue, 4, 6}, {1, 1, noValue, 1, 1, 1, 1, 1});
    const Values zoneX{-8, 8};
    const Values zoneY{-4, -4};
    frame->insertSecondaryCurve(zoneX.data(), 2, 0, 1, "R");
    frame->insertSecondaryCurve(zoneY.data(), 2, 0, 1, "X");
    hideGrid();
    EXPECT_TRUE(isMarked(-7, 1) && isMarked(-1, 1) && isMarked(5, 1));
    EXPECT_FALSE(isMarked(-4, 1) || isMarked(2, 1));

    frame->setAperture(0.4, 0.2);
    EXPECT_FALSE(isMarked(-7, 1));
    EXPECT_TRUE(isMarked(-7, -4) && isMarked(7, -4));

    frame->setPlotType(YPlotType::Scatter);
    EXPECT_TRUE(isMarked(-2, 1));
    EXPECT_FALSE(isMarked(-1, 1) || isMarked(7, -4));
}

TEST_F(PlotPanel, ShowsALineWhoseEndsLieFarOutside)
{
    addPair({-1e10, 1e10}, {-1e10, 1e10});
    hideGrid();
    YRange near;
    near.setLimits(-1, 1);
    plot->setZoomRanges(near, near);
    plot->layoutAll();

    EXPECT_TRUE(isMarked(0.5, 0.5));
    EXPECT_FALSE(isMarked(0.5, -0.5));
}

TEST_F(PlotPanel, ZoomsToASquareAboutTheRubberBandAndBackInOneStep)
{
    YComponent::setFocus(plot);
    const Interval x = plot->getXRange();
    const Interval y = plot->getYRange();
    const int beeps = sandbox().prompts.beeps;
    type("p");
    EXPECT_EQ(sandbox().prompts.beeps, beeps + 1);

    const YRect band({200, 110}, QSize(20, 200));
    const double side = plot->toRealY(band.top) - plot->toRealY(band.bottom);
    const double middle = plot->toRealX(band.center().x());
    drag(plot->getLocationOnCanvas() + band.topLeft(), plot->getLocationOnCanvas() + band.bottomRight());
    EXPECT_NEAR(plot->getYRange().width(), side, 1e-9);
    EXPECT_NEAR(std::midpoint(plot->getXRange().low, plot->getXRange().high), middle, 1e-9);

    for (const char* keys : {"p", "+p", "-p", "npp"}) {
        type(keys);
        EXPECT_NEAR(plot->getXRange().low, x.low, 1e-9) << keys;
        EXPECT_NEAR(plot->getYRange().high, y.high, 1e-9) << keys;
    }

    plot->find<YSlider>("Slider2")->setPosition(0.0);
    plot->find<YSlider>("Slider2")->actionEvent("drag");
    EXPECT_NEAR(plot->getYRange().width(), y.width() / 10, 1e-9);
}

TEST_F(PlotPanel, CopiesEverySampleWithSecondaryPairsInBlocksOfTheirOwn)
{
    addPair({1, 2, 3}, {4, noValue, 6});
    plot->sendEvent(YEvent::command(YGraphCommand::CopyAllData));
    EXPECT_EQ(YClipboard::getData(),
              "Domain,Ia,Ib\n0.000000,1.000000,4.000000\n0.500000,2.000000, \n1.000000,3.000000,6.000000\n");

    const Values zone{7, 8, 9};
    frame->insertSecondaryCurve(zone.data(), 3, 0, 0, "R");
    frame->setAperture(0.75, 0.25);
    plot->sendEvent(YEvent::command(YGraphCommand::CopyVisibleData));
    EXPECT_EQ(YClipboard::getData(), "Domain,Ia,Ib,,Domain,R\n"
                                     "0.500000,2.000000, ,,0.000000,7.000000\n"
                                     "1.000000,3.000000,6.000000,,1.000000,8.000000\n"
                                     " , , ,,2.000000,9.000000\n");
}

TEST_F(PlotPanel, KeepsTheActivePairWhileCurvesMoveAndGo)
{
    addPair({1, 2}, {1, 2}, {0, 1}, "a", "b");
    addPair({1, 2}, {1, 2}, {0, 1}, "c", "d");
    const YVector<YCurve> curves = plot->getCurveList();
    EXPECT_EQ(plot->getActiveXAxisCurve(), curves[2]);
    EXPECT_EQ(curves[2]->getLineColor(), curves[3]->getLineColor());

    curves[0]->sendEvent(YEvent::command(YCommand::ColumnRight));
    EXPECT_EQ(plot->getCurveList(), (YVector<YCurve>{curves[1], curves[0], curves[2], curves[3]}));

    frame->removeXCurve("b");
    frame->removeYCurve("a");
    EXPECT_EQ(YComponent::getClip(), curves[0]);
    EXPECT_EQ(plot->getActiveYAxisCurve(), curves[3]);
    EXPECT_TRUE(curves[2]->isChecked() && curves[3]->isChecked());

    frame->removeYCurve(0);
    EXPECT_EQ(plot->getActiveCurve(), nullptr);
    EXPECT_FALSE(curves[2]->isChecked());
}

TEST_F(PlotPanel, TakesADroppedCurveIntoTheListUnderThePointerWhileThatHasRoom)
{
    plot->setMaximumCurves(4);
    const QPoint yTitle = centerOf(plot->findComponent(QString("curvepanel.interpanel.titlebar.ylabel")));
    for (const auto& [xCount, yCount] : {std::pair{0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 2}}) {
        YComponent::setDrag(std::make_unique<YCurve>());
        QTest::mouseRelease(&view, Qt::LeftButton, {}, yTitle);
        EXPECT_EQ(plot->getXAxisCurveList().size(), xCount);
        EXPECT_EQ(plot->getYAxisCurveList().size(), yCount);
    }
}

TEST_F(PlotPanel, ReadsOutThePointAndItsDistanceFromTheOrigin)
{
    const YPlotPanel* alone = place<YPlotPanel>({0, 0, 342, 432});
    const QPoint point(54 + 216, 90 + 54);
    const QString text = alone->getCrossHairText(point).simplified();

    EXPECT_TRUE(QRegularExpression("^x: 30\\.0+ y: 40\\.0+ n: 50\\.0+$").match(text).hasMatch()) << text.toStdString();
}

TEST_F(PlotPanel, CrowdedLineKeepsItsFigureAndItsOneExcursion)
{
    Values x;
    Values y;
    for (int step = 0; step < 48'000; ++step) {
        const double radius = step == 24'000 ? 2 : 10;
        x.push_back(radius * std::cos(2 * std::numbers::pi * step / 96));
        y.push_back(radius * std::sin(2 * std::numbers::pi * step / 96));
    }
    addPair(x, y);
    hideGrid();
    EXPECT_TRUE(isMarked(-6, 8));
    EXPECT_TRUE(isMarked(2.2, 0));
    EXPECT_FALSE(isMarked(-5, 0));
}

} // namespace
} // namespace zek::test
