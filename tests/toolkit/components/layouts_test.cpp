#include "toolkit/base/y_exception.h"
#include "toolkit/components/canvas/y_canvas.h"
#include "toolkit/components/core/y_layout_batch.h"
#include "toolkit/components/layouts/y_border_layout.h"
#include "toolkit/components/layouts/y_flow_layout.h"
#include "toolkit/components/layouts/y_form_layout.h"
#include "toolkit/components/layouts/y_grid_bag_layout.h"
#include "toolkit/components/layouts/y_grid_layout.h"

#include "toolkit/components/probe.h"

namespace zek::test {
namespace {

using Rects = std::vector<YRect>;

/// The bounds of the visible children.
Rects laidOut(YContainer& container, QSize size)
{
    container.setSize(size);
    container.layoutAll();
    Rects bounds;
    for (const YComponent* child : container.getComponentList()) {
        if (child->isVisible())
            bounds.push_back(child->getBounds());
    }
    return bounds;
}

Rects laidOut(std::unique_ptr<YLayout> layout, QSize size, std::initializer_list<int> childSides)
{
    YContainer container;
    container.setLayout(std::move(layout));
    for (const int side : childSides)
        addProbe(container, {}, {0, 0, side, side});
    return laidOut(container, size);
}

TEST(LayoutsTest, GridCellsAreEqualAndNeverBelowTheMinimum)
{
    EXPECT_EQ(laidOut(std::make_unique<YGridLayout>(0, 1, 0, 5), {50, 100}, {1, 1, 1}),
              (Rects{{0, 0, 50, 30}, {0, 35, 50, 65}, {0, 70, 50, 100}}));
    EXPECT_EQ(laidOut(std::make_unique<YGridLayout>(1, 0), {6, 9}, {1, 1}), (Rects{{0, 0, 10, 9}, {10, 0, 20, 9}}));
    EXPECT_EQ(laidOut(std::make_unique<YGridLayout>(2, 2), {20, 20}, {1, 1, 1}).back(), YRect(0, 10, 10, 20));
}

TEST(LayoutsTest, AFlowHidesWhatDoesNotFit)
{
    EXPECT_EQ(laidOut(std::make_unique<YFlowLayout>(), {100, 9}, {40, 40, 40}), (Rects{{0, 0, 40, 9}, {40, 0, 80, 9}}));
}

TEST(LayoutsTest, AFormSharesItsHeightOut)
{
    const auto form = [](int height, std::initializer_list<int> preferred) {
        return laidOut(std::make_unique<YFormLayout>(), {9, height}, preferred);
    };
    EXPECT_EQ(form(45, {40, 40}), (Rects{{0, 0, 9, 23}, {0, 23, 9, 45}}));
    EXPECT_EQ(form(45, {20, 40}), (Rects{{0, 0, 9, 20}, {0, 20, 9, 45}}));
    EXPECT_EQ(form(99, {20, 40}), (Rects{{0, 0, 9, 20}, {0, 20, 9, 60}}));
    EXPECT_EQ(form(10, {20, 40}), (Rects{{0, 0, 9, 10}}));
}

TEST(LayoutsTest, BorderRegionsSurviveCloning)
{
    YContainer container;
    container.setLayout(std::make_unique<YBorderLayout>(10, 0, 20, 5));
    for (const char* region : {"North", "South", "West", "East", "center"})
        addProbe(container, region, {}, region);
    EXPECT_THROW(addProbe(container, "stray", {}, "Middle"), YException);
    EXPECT_EQ(laidOut(*cloneOf(container), {100, 50}),
              (Rects{{10, 45, 80, 50}, {0, 0, 10, 45}, {80, 0, 100, 45}, {10, 0, 80, 45}}));
}

TEST(LayoutsTest, AGridBagRefusesBadChildrenAndForgetsRemovedOnes)
{
    YContainer container("self");
    container.setLayout(std::make_unique<YGridBagLayout>());
    const int liveBefore = YComponent::getInstanceCount();
    Probe* first = addProbe(container, "plot", {}, "0, 0, 1, 1");
    EXPECT_THROW(addProbe(container, "PLOT", {}, "0,0,1,1"), YException);
    EXPECT_THROW(addProbe(container, "other", {}, "0,0,1"), YException);
    EXPECT_THROW(addProbe(container, "", {}, "0,0,1,1"), YException);
    EXPECT_THROW(container.add(&container, "0,0,1,1"), YException);
    delete first;
    EXPECT_EQ(YComponent::getInstanceCount(), liveBefore);

    addProbe(container, "plot", {}, "0, 0, 50, 100");
    addProbe(container, "self", {}, "100, 12.5, 50, 0");
    EXPECT_EQ(laidOut(container, {1000, 800}), (Rects{{0, 0, 500, 800}, {500, 0, 1000, 100}}));
}

TEST(LayoutsTest, ABatchOfAdditionsLaysOutOnce)
{
    YCanvas canvas;
    canvas.setLayout(std::make_unique<YFlowLayout>());
    Probe* first = nullptr;
    {
        const YLayoutBatch batch;
        first = addProbe(canvas);
        for (int count = 0; count < 20; ++count)
            addProbe(canvas);
    }
    EXPECT_EQ(first->layouts, 1);
    EXPECT_EQ(canvas.getComponent(20)->getLocation(), QPoint(800, 0));
}

} // namespace
} // namespace zek::test
