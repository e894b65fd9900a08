#include "toolkit/base/y_task.h"
#include "toolkit/components/widgets/scrolling/y_table_ext.h"
#include "toolkit/components/widgets/scrolling/y_viewport.h"
#include "toolkit/components/widgets/y_button.h"

#include "toolkit/components/probe.h"
#include "toolkit/components/widgets/widget_fixture.h"

namespace zek {
namespace {

class ScrollingTest : public test::WidgetFixture {
protected:
    ScrollingTest() : table(place<YTableExt>({0, 0, 300, 200}, 100, 2, YScrollPane::ShowBar, YScrollPane::NoBar))
    {
        table->setHorizontalTracking(true);
        table->getColumnTitles()[0]->setText("Order");
        for (int row = 0; row < 100; ++row)
            table->getCell(row, 0)->setText(QString("Row %1").arg(row));
        table->layoutAll();
        table->repaint();
    }

    YViewport& viewport() const { return *table->getTable()->getViewport(); }
    /// Scrolls a little, as a user would.
    bool waitForStrips()
    {
        const YScrollbar* bar = table->getTable()->getVerticalScrollbar();
        click(centerOf(bar->findComponent(bar->getPosition() > 0 ? QString("button1") : QString("button2"))));
        return QTest::qWaitFor([this] { return viewport().getReadyStripCount() > 0; });
    }

    YTableExt* table;
};

TEST_F(ScrollingTest, DraggingTheThumbDownShowsTheLastRowUnderUnmovedTitles)
{
    const YRect titleRow(0, 0, 300, 18);
    const QImage titles = shown(titleRow);
    ASSERT_TRUE(waitForStrips());
    EXPECT_EQ(viewport().getReadyStripCount(), 3);

    const YSlider* slider = table->getTable()->getVerticalScrollbar()->getSlider();
    const QPoint thumb = slider->getLocationOnCanvas() + slider->getThumbRect().center();
    drag(thumb, {thumb.x(), 400});

    const YLabel* last = table->getCell(99, 0);
    EXPECT_EQ(last->getLocationOnCanvas().y() + last->getSize().height(), 200);
    EXPECT_EQ(canvas.findComponentAt(centerOf(last)), last);
    EXPECT_EQ(shown(titleRow), titles);

    const QImage fromStrips = shown(table->getBounds());
    table->repaint();
    EXPECT_EQ(shown(table->getBounds()), fromStrips);
}

TEST_F(ScrollingTest, OnlyScrollingMakesStripsAndFurtherScrollingPaintsNothing)
{
    auto* pane = place<YScrollPane>({320, 0, 520, 100});
    auto page = std::make_unique<test::Probe>();
    page->setSize(100, 1000);
    test::Probe* probe = pane->setViewportView(std::move(page));
    pane->repaint();
    shown(pane->getBounds());
    EXPECT_FALSE(YTask::executeTasks());
    EXPECT_EQ(pane->getViewport()->getReadyStripCount(), 0);

    const QPoint down = centerOf(pane->findComponent(QString("v_slider.button1")));
    click(down);
    ASSERT_TRUE(QTest::qWaitFor([pane] { return pane->getViewport()->getReadyStripCount() > 0; }));
    probe->paints = 0;
    click(down);
    EXPECT_EQ(shown(pane->getBounds()).pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(pane->getViewport()->getViewPosition(), QPoint(0, -200));
    EXPECT_EQ(probe->paints, 0);
}

TEST_F(ScrollingTest, AChangeOutOfSightIsNotScrolledInStale)
{
    ASSERT_TRUE(waitForStrips());
    YLabel* last = table->getCell(99, 1);
    last->setBackground(Qt::red);
    last->invalidate();
    table->getTable()->setVerticalScrollbarPosition(0.0);
    EXPECT_EQ(shown(table->getBounds()).pixelColor(centerOf(last)), QColor(Qt::red));

    EXPECT_TRUE(QTest::qWaitFor([] { return YTask::getTaskCount() == 0; }));
}

TEST_F(ScrollingTest, GrowingThePaneShowsNoEmptySpaceAndCopiesKeepThePosition)
{
    table->getTable()->setVerticalScrollbarPosition(0.0);
    table->setSize(300, 400);
    table->layoutAll();
    EXPECT_EQ(viewport().getViewPosition(), QPoint(0, 400 - 18 - 1300));

    ASSERT_TRUE(waitForStrips());
    const auto copied = cloneOf(viewport());
    EXPECT_EQ(copied->getViewPosition(), viewport().getViewPosition());
    EXPECT_EQ(copied->getReadyStripCount(), 0);
}

TEST_F(ScrollingTest, CellsOutOfRangeAreAbsent)
{
    EXPECT_EQ(table->getRow(99).size(), 2);
    EXPECT_EQ(table->getColumn(1).size(), 100);
    EXPECT_TRUE(table->getRow(100).isEmpty());
    EXPECT_EQ(table->getCell(0, 2), nullptr);
    EXPECT_EQ(table->getCell(-1, 0), nullptr);
}

TEST_F(ScrollingTest, ClicksReachAScrolledViewAndANewViewReplacesIt)
{
    auto* pane = place<YScrollPane>({320, 0, 520, 100});
    EXPECT_EQ(pane->getVerticalScrollbar()->getAperture(), 1.0);

    auto page = std::make_unique<YPanel>();
    page->setSize(1000, 1000);
    const YPointer button = page->add(std::make_unique<YButton>());
    button->setBounds({900, 950, 990, 990});
    pane->setViewportView(std::move(page));
    EXPECT_FALSE(pane->canContain(YLabel()));

    pane->setHorizontalScrollbarPosition(1.0);
    pane->setVerticalScrollbarPosition(0.0);
    click(centerOf(button));
    EXPECT_EQ(canvas.actions.size(), 1);

    pane->setViewportView(std::make_unique<YLabel>());
    EXPECT_FALSE(button);
    EXPECT_EQ(pane->getViewport()->getViewPosition(), QPoint());
}

} // namespace
} // namespace zek
