#include "toolkit/base/y_file.h"
#include "toolkit/components/widgets/y_image_panel.h"
#include "toolkit/drawing/affine_transform.h"
#include "toolkit/drawing/y_clipboard.h"
#include "toolkit/drawing/y_image_context.h"

#include "support/sandbox.h"

#include <QClipboard>
#include <QMimeData>
#include <QSvgRenderer>

namespace zek {
namespace {

QImage blank(int width, int height, double ratio = 1)
{
    QImage image(QSize(width, height) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

/// A line of text a row: '.' for white, '#' for any other colour.
QStringList inkOf(const QImage& image)
{
    QStringList rows(image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            rows[y] += image.pixelColor(x, y) == Qt::white ? u'.' : u'#';
    }
    return rows;
}

TEST(YGraphicsTest, OutlinesAndLinesCoverWholeUnitsAtEveryPixelRatio)
{
    const auto draw = [](double ratio) {
        QImage image = blank(7, 6, ratio);
        YGraphics g(image);
        g.drawRect(0, 0, 5, 4);
        g.drawLine(1, 5, 4, 5);
        g.drawLine(6, 4, 6, 1);
        return image.copy();
    };
    EXPECT_EQ(inkOf(draw(1)), QStringList({"#####..", "#...#..", "#...#.#", "#####.#", "......#", ".###..."}));
    EXPECT_EQ(inkOf(draw(2)), inkOf(draw(1).scaled(14, 12)));
}

TEST(YGraphicsTest, AChangeOfPenStyleAloneTakesEffect)
{
    QImage image = blank(12, 1);
    YGraphics g(image);
    g.setColor(colors::black);
    g.setColor(colors::black, 1, YGraphics::Dot);
    g.drawLine(0, 0, 12, 0);
    EXPECT_THAT(inkOf(image).front().count(u'#'), testing::AllOf(testing::Ge(3), testing::Le(8)));
}

TEST(YGraphicsTest, InvertedDrawingSkipsFillsAndUndoesItself)
{
    QImage image = blank(30, 30);
    YGraphics g(image);
    g.setMode(YGraphics::Mode::Invert);
    const auto feedback = [&g] {
        g.fillRect(0, 0, 30, 30);
        g.fillShadedRect({0, 0, 30, 30}, colors::black);
        g.draw3DRect({2, 2, 28, 28}, true);
        g.drawLine(4, 20, 20, 26);
    };
    feedback();
    EXPECT_EQ(image.pixelColor(2, 2), Qt::black);
    EXPECT_EQ(image.pixelColor(10, 10), Qt::white);
    feedback();
    EXPECT_EQ(image, blank(30, 30));
}

TEST(YGraphicsTest, AMetalFrameIsAnEtchedGroove)
{
    QImage image = blank(8, 8);
    YGraphics(image).drawMetalRect({0, 0, 8, 8});
    // Sunken outside, raised one unit in: shadow, then highlight at the top left, the reverse at the bottom right.
    const std::pair<QPoint, QColor> expected[] = {
        {{0, 0}, colors::buttonShadow},    {{3, 0}, colors::buttonShadow},    {{0, 7}, colors::buttonHighlight},
        {{7, 3}, colors::buttonHighlight}, {{1, 1}, colors::buttonHighlight}, {{1, 4}, colors::buttonHighlight},
        {{6, 6}, colors::buttonShadow},    {{4, 6}, colors::buttonShadow},    {{3, 3}, Qt::white},
    };
    for (const auto& [point, color] : expected)
        EXPECT_EQ(image.pixelColor(point), color) << point.x() << "," << point.y();
}

TEST(YGraphicsTest, ACopyUndoesItsChangesAndABufferLandsInPlace)
{
    QImage image = blank(6, 3);
    YGraphics g(image);
    {
        YGraphics inner(g);
        inner += QPoint(3, 0);
        inner.clipRect({0, 0, 2, 2});
        EXPECT_FALSE(inner.contains({2, 0, 3, 1}));
        YBufferedContext(inner, true).getGraphics().fillRect(1, -5, 9, 9);
    }
    g.fillRect(0, 2, 1, 3);
    EXPECT_EQ(inkOf(image), QStringList({"....#.", "....#.", "#....."}));
}

TEST(AffineTransformTest, KeepsTrackOfTurnsAndMirrors)
{
    AffineTransform transform;
    EXPECT_EQ(transform.toLogicalX(-2.3, 0), -1);
    transform.translate(100, 100);
    transform.rotate(90);
    EXPECT_EQ(transform.WPtoLP(10, 0), QPoint(100, 110));
    transform.rotate(110);
    EXPECT_EQ(transform.getRotation(), -160);
    transform.Mirror();
    EXPECT_EQ(transform.getRotation(), -20);
}

TEST(YImageTest, DrawsCellsWithTheKeyColourLeftOut)
{
    QImage strip = blank(6, 1);
    strip.fill(Qt::magenta);
    strip.setPixelColor(5, 0, Qt::black);
    const QString path = test::sandbox().path("strip.bmp");
    ASSERT_TRUE(strip.save(path));

    const auto image = cloneOf(YImage(YFile(path), 3, Qt::magenta));
    QImage target = blank(6, 1);
    YGraphics g(target);
    image->drawCell(g, QPoint(0, 0), 2);
    image->drawCell(g, YRect(2, 0, 4, 1), 3);
    image->drawCell(g, YRect(4, 0, 6, 1), 0);
    EXPECT_EQ(inkOf(target), QStringList(".#..##"));

    YImagePanel panel(path);
    panel.create();
    EXPECT_EQ(panel.getSize(), QSize(6, 1));
    EXPECT_FALSE(YImage("NOTHING").isLoaded());
    EXPECT_EQ(test::sandbox().prompts.texts(), QStringList("Unable to find resource 'NOTHING'"));
}

TEST(YClipboardTest, TakesTextAndPictures)
{
    YClipboard::setData("1,2");
    EXPECT_EQ(YClipboard::getData(YClipboard::Format::Csv), "1,2");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1,2");

    YPanel panel;
    panel.setBounds({50, 50, 50, 70});
    EXPECT_FALSE(YClipboard::setBitmap(panel));
    panel.setSize(40, 20);
    ASSERT_TRUE(YClipboard::setMetaFile(panel));
    // The outer line of the panel's etched frame.
    EXPECT_EQ(QGuiApplication::clipboard()->image().pixelColor(0, 0), colors::buttonShadow);
    EXPECT_EQ(QSvgRenderer(QGuiApplication::clipboard()->mimeData()->data("image/svg+xml")).viewBox(),
              QRect(0, 0, 40, 20));
    EXPECT_FALSE(YClipboard::getData());
}

} // namespace
} // namespace zek
