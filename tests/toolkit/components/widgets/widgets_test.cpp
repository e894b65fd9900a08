#include "toolkit/components/layouts/y_grid_layout.h"
#include "toolkit/components/widgets/annotations/y_annotation_pane.h"
#include "toolkit/components/widgets/annotations/y_line.h"
#include "toolkit/components/widgets/controls/y_spin_control.h"
#include "toolkit/components/widgets/indicators/y_digital_scroll.h"
#include "toolkit/components/widgets/indicators/y_gauge.h"
#include "toolkit/components/widgets/indicators/y_light_set.h"
#include "toolkit/components/widgets/scrolling/y_table_ext.h"
#include "toolkit/components/widgets/scrolling/y_text_scroll_pane.h"
#include "toolkit/components/widgets/y_button.h"
#include "toolkit/components/widgets/y_list_panel.h"
#include "toolkit/components/widgets/y_text_area.h"
#include "toolkit/components/widgets/y_text_window.h"
#include "toolkit/components/widgets/y_tool_bar.h"
#include "toolkit/components/widgets/y_tool_tip.h"
#include "toolkit/drawing/y_graphics.h"

#include "toolkit/components/widgets/widget_fixture.h"

namespace zek {
namespace {

class WidgetsTest : public test::WidgetFixture {
protected:
    /// One widget of every kind, none as it is by default.
    void placeGallery()
    {
        for (int glyph = 0; glyph < YLabel::GlyphCount; ++glyph) {
            auto* label = place<YLabel>({{10, 10 + 24 * glyph}, {130, 22}});
            label->setText(YLabel::szGlyphNames[glyph]);
            label->setImageIndex(glyph);
            label->setImageColor(Qt::darkRed);
            label->setHorizontalAlignment(glyph % 3);
        }
        auto* bar = place<YToolBar>({150, 10, 400, 36});
        bar->add(makeButton("run", "Run", 1));
        bar->add(makeButton("stop", "Stop", 2));

        auto* spin = place<YSpinControl>({150, 44, 258, 62});
        spin->setValue(1500);
        spin->updateDisplay();
        place<YScrollbar>({150, 70, 400, 84})->setAperture(0.3);
        place<YDigitalScroll>({150, 92, 400, 112})->getStatus(YDigitalScroll::BarName)->setPosition(0.6);
        place<YLightSet>({270, 44, 378, 62}, 3);
        place<YGauge>({150, 120, 400, 180})->setDivisions(5);
        place<YGauge>({410, 10, 470, 180}, YOrientation::Vertical)->setPosition(0.8);
        place<YSlider>({480, 10, 498, 180})->setStyle(YSlider::TrackBarLook);
        place<YSlider>({510, 10, 528, 180})->setStyle(YSlider::FlatLook);
        place<YSliderInstantaneous>({540, 10, 558, 180});

        auto* table = place<YTableExt>({10, 190, 250, 330}, 30, 2, YScrollPane::ShowBar, YScrollPane::NoBar);
        table->setHorizontalTracking(true);
        table->getColumnTitles()[0]->setText("Harmonic");
        table->getCell(12, 1)->setText("1.50 kV (lagging)");
        place<YTextArea>({260, 190, 400, 250}, "A note that is far too long for the few lines that this area has")
            ->setAlignment(YTextArea::AlignCenter);
        place<YTextScrollPane>({410, 190, 560, 330});
        place<YLine>({260, 330, 400, 260})->setAnnotationWidth(3);

        canvas.layoutAll();
        table->getTable()->setVerticalScrollbarPosition(0.3);
    }

    static QImage pictureOf(YComponent& component)
    {
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(Qt::white);
        YGraphics g(picture);
        component.paintAll(g);
        return picture;
    }
};

TEST_F(WidgetsTest, EveryWidgetLooksTheSameWhenClonedOrLoaded)
{
    placeGallery();
    const QImage blank = pictureOf(*std::make_unique<YComponent>());
    for (YComponent* widget : canvas.getComponentList()) {
        SCOPED_TRACE(widget->getClassName().toStdString());
        const QImage original = pictureOf(*widget);
        EXPECT_NE(original, blank);
        EXPECT_EQ(pictureOf(*cloneOf(*widget)), original);

        Archive stored;
        stored.writeObject(widget);
        Archive loading(stored.data());
        EXPECT_EQ(pictureOf(*loading.readObject<YComponent>()), original);
        EXPECT_EQ(loading.remaining(), 0);
    }
}

TEST_F(WidgetsTest, TheScrollLookIsAShadedTrackWithAFacedThumb)
{
    auto* slider = place<YSlider>({10, 10, 28, 180});
    slider->setAperture(0.25);
    slider->layoutAll();
    slider->repaint();
    QImage track(1, 1, QImage::Format_RGB32);
    {
        YGraphics g(track);
        g.fillRect({0, 0, 1, 1}, colors::window);
        g.fillShadedRect({0, 0, 1, 1}, colors::buttonFace);
    }
    const QPoint origin = slider->getLocationOnCanvas();
    const QPoint thumb = origin + slider->getThumbRect().center();
    EXPECT_EQ(shown({origin + QPoint(9, 20), QSize(1, 1)}).pixelColor(0, 0), track.pixelColor(0, 0));
    EXPECT_EQ(shown({thumb, QSize(1, 1)}).pixelColor(0, 0), colors::buttonFace);
}

TEST_F(WidgetsTest, AStoredValueOutOfRangeKeepsTheDefault)
{
    YLabel label;
    label.setHorizontalAlignment(YLabel::AlignRight);
    Archive stored;
    label.Serialize(stored);
    // The vertical alignment and three colours follow the horizontal alignment.
    QByteArray damaged = stored.data();
    damaged[damaged.size() - 20] = 77;

    YLabel loaded;
    Archive loading(damaged);
    loaded.Serialize(loading);
    EXPECT_EQ(loaded.getHorizontalAlignment(), YLabel::AlignCenter);
}

TEST_F(WidgetsTest, PropertyDialogsLeaveTheNameAlone)
{
    YLabel label("label");
    EXPECT_TRUE(editProperties(label, [](YDialog& dialog) { dialog.setItemText(100, "Bus A"); }));
    EXPECT_EQ(label.getText(), "Bus A");
    EXPECT_EQ(label.getName(), "label");

    auto* line = place<YLine>({0, 0, 50, 50});
    line->setName("line");
    for (const char* width : {"4.7", "12"}) {
        editProperties(*line, [width](YDialog& dialog) { dialog.setItemText(101, width); });
        EXPECT_EQ(line->getAnnotationWidth(), 4);
    }
    EXPECT_EQ(line->getName(), "line");
    EXPECT_EQ(canvas.actions, (QStringList{"modified", "modified"}));
}

TEST_F(WidgetsTest, AnEditedTextAreaIsMeasuredAgainAlsoInAGrid)
{
    auto* panel = place<YPanel>({0, 0, 200, 200});
    panel->setLayout(std::make_unique<YGridLayout>());
    YTextArea* area = panel->add(std::make_unique<YTextArea>());
    editProperties(*area, [](YDialog& dialog) {
        dialog.setItemText(1000, "one\ntwo\nthree\nfour\nfive");
        dialog.ComboSetSelection(1001, 3);
        dialog.ComboSetSelection(1003, YTextArea::Metal);
    });
    EXPECT_EQ(area->getFontSize(), 23);
    EXPECT_EQ(area->getInsets(), YRect(2, 2, 2, 2));
    EXPECT_GT(area->getPreferredSize().height(), 60);
}

TEST_F(WidgetsTest, ALineIsHitOnlyNearItself)
{
    YLine line;
    line.setBounds({0, 0, 4096, 4096});
    EXPECT_EQ(line.proximity({-3, -4}), 25);
    EXPECT_EQ(line.proximity({4099, 4100}), 25);
    EXPECT_TRUE(line.contains({2000, 2012}));
    EXPECT_FALSE(line.contains({2000, 2013}));
    // Here the square of the cross product is a multiple of 2^32.
    EXPECT_FALSE(line.contains({2000, 2000 + 1024}));
}

TEST_F(WidgetsTest, ThePaneAddsALineWhereItsMenuWasOpened)
{
    auto* pane = place<YAnnotationPane>({0, 0, 200, 200});
    YEvent command = YEvent::command(YAnnotationPane::AddLineCommand);
    command.setPoint({30, 40});
    pane->onCommand(command);

    YAnnotation* line = pane->getAnnotationList()[0];
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getLocation(), QPoint(30, 40));
    EXPECT_FALSE(pane->addAnnotation(line));
    line->setName("zone");
    EXPECT_FALSE(pane->removeAnnotation("Zone"));
    EXPECT_TRUE(pane->removeAnnotation("zone"));
    EXPECT_EQ(pane->getComponentCount(), 0);
}

TEST_F(WidgetsTest, AListPanelAnnouncesItsItems)
{
    auto* list = place<YListPanel>({0, 0, 100, 100});
    YLabel* header = list->add(std::make_unique<YLabel>("header"));
    list->setTitle("Phase A");
    EXPECT_EQ(header->getText(), "Phase A");
    list->remove(header).reset();
    EXPECT_EQ(canvas.actions, (QStringList{"component_added", "component_removed"}));
}

TEST_F(WidgetsTest, ATipShowsWhileThePointerRests)
{
    auto* label = place<YLabel>({10, 10, 110, 40});
    label->setTooltipText("Phase A\nMax:\t1.5 kV");
    const auto* tip = dynamic_cast<YToolTip*>(view.findChild<QWidget*>("toolTip"));
    ASSERT_NE(tip, nullptr);
    view.setFocus();

    QTest::mouseMove(view.windowHandle(), centerOf(label));
    EXPECT_FALSE(tip->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([tip] { return tip->isVisible(); }));
    EXPECT_EQ(tip->getText(), "Phase A\nMax:\t1.5 kV");

    QTest::mouseMove(view.windowHandle(), centerOf(label) + QPoint(1, 0));
    EXPECT_FALSE(tip->isVisible());
}

TEST(YTextWindowTest, CollectsLines)
{
    YTextWindow window;
    window.println("one");
    window.println("two");
    EXPECT_EQ(window.getItemText(YTextWindow::TextId), "one\ntwo\n");
}

} // namespace
} // namespace zek
