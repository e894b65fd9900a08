#include "toolkit/components/widgets/controls/y_scrollbar.h"
#include "toolkit/components/widgets/controls/y_spin_control.h"
#include "toolkit/components/widgets/indicators/y_digital_scroll.h"
#include "toolkit/components/widgets/indicators/y_gauge.h"
#include "toolkit/components/widgets/y_button.h"

#include "toolkit/components/widgets/widget_fixture.h"

namespace zek {
namespace {

using ControlsTest = test::WidgetFixture;

TEST_F(ControlsTest, AButtonFiresOnlyWhenReleasedOnItAndAToggleLatches)
{
    auto* button = place<YButton>({10, 10, 110, 40});
    button->setType(YButton::Toggle);

    drag(centerOf(button), {300, 300});
    EXPECT_TRUE(canvas.actions.isEmpty());
    click(centerOf(button));
    EXPECT_TRUE(button->isPressed());
    click(centerOf(button));
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(canvas.actions.size(), 2);
}

TEST_F(ControlsTest, AControlKeepsItsWindowInRange)
{
    auto* control = place<YControl>({});
    control->setRange(0.2, 0.1);
    EXPECT_EQ(control->getAperture(), 0.0);
    control->offsetAperture(1);
    EXPECT_DOUBLE_EQ(control->getPosition(), 0.3);
    control->setRange(0.7, 0.95);
    control->offsetAperture(1);
    EXPECT_DOUBLE_EQ(control->getPosition(), 0.75);
    EXPECT_EQ(canvas.actions.size(), 2);

    for (const auto& [step, decimals] : {std::pair{0.001, 3}, {0.01, 2}, {0.05, 2}, {1.0, 0}, {12.0, 0}, {0.0, 0}})
        EXPECT_EQ(YControl::getPrecision(step), decimals) << step;
}

TEST_F(ControlsTest, AVerticalSliderIsDraggedPagedAndWheeled)
{
    auto* slider = place<YSlider>({0, 100, 18, 309});
    slider->setRange(0.0, 0.25);
    canvas.actions.clear();

    drag({9, 290}, {9, 5});
    EXPECT_DOUBLE_EQ(slider->getPosition(), 0.75);
    click({9, 300});
    EXPECT_DOUBLE_EQ(slider->getPosition(), 0.5);
    slider->sendEvent(YEvent::wheel(120, YEvent::Shift));
    EXPECT_DOUBLE_EQ(slider->getPosition(), 0.5025);
    EXPECT_EQ(canvas.actions, (QStringList{"press", "drag", "release", "down", "up"}));
}

TEST_F(ControlsTest, DraggingOneEndOfTheThumbLeavesTheOther)
{
    auto* slider = place<YSlider>({0, 0, 409, 18}, YOrientation::Horizontal);
    slider->setDynAperture(true);
    slider->setRange(0.5, 0.75);
    const YRect before = slider->getThumbRect();

    for (const int x : {100, 1}) {
        const double aperture = slider->getAperture();
        drag({slider->getThumbRect().left + 1, 9}, {x, 9});
        EXPECT_GT(slider->getAperture(), aperture);
        EXPECT_DOUBLE_EQ(slider->getPosition() + slider->getAperture(), 0.75);
        EXPECT_NEAR(slider->getThumbRect().right, before.right, 1);
    }
    drag({before.right - 2, 9}, {600, 9});
    EXPECT_DOUBLE_EQ(slider->getPosition() + slider->getAperture(), 1.0);
}

TEST_F(ControlsTest, ScrollBarButtonsStepWithinTheRange)
{
    auto* bar = place<YScrollbar>({0, 0, 300, 14});
    bar->setAperture(0.35);
    click(centerOf(bar->findComponent("button2")));
    EXPECT_DOUBLE_EQ(bar->getPosition(), 0.6);
    click(centerOf(bar->findComponent("button2")));
    EXPECT_DOUBLE_EQ(bar->getPosition(), 0.65);
    QTest::mouseClick(&view, Qt::LeftButton, Qt::ShiftModifier, centerOf(bar->findComponent("button1")));
    EXPECT_DOUBLE_EQ(bar->getPosition(), 0.64);
    EXPECT_EQ(canvas.actions, (QStringList{"up", "up", "down"}));
    EXPECT_TRUE(std::isnan(YScrollbar().getPosition()));
}

TEST_F(ControlsTest, ASpinControlStepsByAShareOfItsRange)
{
    auto* spin = place<YSpinControl>({10, 10, 118, 28});
    spin->setLimits(10, 0);
    spin->setLimits(0, 99);
    click(centerOf(spin->findComponent("subpanel.button1")));
    EXPECT_EQ(spin->find<YLabel>("display")->getText(), "0.500");
    EXPECT_EQ(canvas.actions, QStringList{"update"});
}

TEST_F(ControlsTest, TheSpinDialogDoesNotRoundAFieldLeftAlone)
{
    auto* spin = place<YSpinControl>({10, 10, 118, 28});
    spin->setValue(0.12345678);
    EXPECT_TRUE(editProperties(*spin, [](YDialog& dialog) { dialog.setItemText(101, "25"); }));
    EXPECT_EQ(spin->getValue(), 0.12345678);
    EXPECT_EQ(spin->getScale(), 0.25);
    EXPECT_EQ(canvas.actions, QStringList{"update"});
}

TEST_F(ControlsTest, ADigitalScrollFiresOnlyWhenItsLevelChanges)
{
    auto* scroll = place<YDigitalScroll>({0, 0, 238, 20});
    YLightBar* bar = scroll->getStatus(YDigitalScroll::BarName);
    click(centerOf(bar));
    EXPECT_EQ(bar->getPosition(), 0.5);
    const QImage lamps = shown(scroll->getBounds());
    EXPECT_EQ(lamps.pixelColor(110, 10), bar->getLED_On_Color());
    EXPECT_EQ(lamps.pixelColor(130, 10), bar->getLED_Off_Color());

    bar->setPosition(0.995);
    canvas.actions.clear();
    click(centerOf(scroll->findComponent("button_2")));
    click(centerOf(scroll->findComponent("button_2")));
    EXPECT_EQ(bar->getPosition(), 1.0);
    EXPECT_EQ(canvas.actions.size(), 1);
}

TEST(YGaugeTest, StepsToWholeTenths)
{
    const struct {
        double from;
        double step;
        bool snap;
        double to;
    } cases[] = {{0.25, 1, false, 0.3}, {0.25, -1, false, 0.2}, {0.25, -1, true, 0.1}, {0.3, -1, false, 0.2}};

    for (const auto& [from, step, snap, to] : cases) {
        YGauge gauge;
        gauge.setSnap(snap);
        gauge.setPosition(from);
        gauge.offsetAperture(step);
        EXPECT_NEAR(gauge.getPosition(), to, 1e-12);
    }
}

} // namespace
} // namespace zek
