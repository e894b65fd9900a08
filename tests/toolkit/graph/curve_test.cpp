#include "toolkit/components/widgets/widget_fixture.h"
#include "toolkit/drawing/y_clipboard.h"
#include "toolkit/graph/curves/y_curve_client.h"
#include "toolkit/graph/dialogs/curve_dialog.h"

namespace zek::test {
namespace {

class TwoTraces : public YRecord {
public:
    TwoTraces()
    {
        setData(SampleArray({0, 1, 2}), {SampleArray({1, 2, 3}), SampleArray({10, 20, 30})});
        setTraceName(1, "B");
        selectTrace(1);
    }

    QString getSource() const override { return "file"; }
};

/// Whether anything dark lies within a pixel of the point.
bool isInked(const QImage& image, int x, int y)
{
    for (int offset = 0; offset < 9; ++offset) {
        if (qGray(image.pixel(x + offset % 3 - 1, y + offset / 3 - 1)) < 160)
            return true;
    }
    return false;
}

/// The plot is 800 by 100 pixels and starts at (10, 10).
QImage drawn(std::vector<double> values, Interval x, int style = Waveform::Line)
{
    std::vector<double> indices(values.size());
    std::iota(indices.begin(), indices.end(), 0.0);
    YRecord record;
    record.setData(SampleArray(std::move(indices)), {SampleArray(std::move(values))});
    record.selectTrace(0);

    QImage image(820, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    YGraphics g(image);
    Waveform{x, {0, 1}, colors::black, 1, style}.draw(g, {10, 10, 810, 110}, record);
    return image.copy();
}

TEST(Waveform, KeepsASingleSpikeAndBreaksAtMissingValues)
{
    std::vector<double> values(500'000, 0.2);
    values[250'001] = 0.9;
    std::fill_n(values.begin() + 100'000, 10'000, noValue);
    const QImage dense = drawn(values, {0, 500'000});
    EXPECT_EQ(dense.pixelColor(410, 20), colors::black);
    EXPECT_FALSE(isInked(dense, 410, 18));
    EXPECT_FALSE(isInked(dense, 413, 50));
    EXPECT_EQ(dense.pixelColor(100, 90), colors::black);
    EXPECT_FALSE(isInked(dense, 178, 90));

    const QImage sparse = drawn({0.5, 0.5, noValue, 0.5, 0.5}, {0, 4});
    EXPECT_TRUE(isInked(sparse, 100, 60));
    EXPECT_FALSE(isInked(sparse, 300, 60));
    EXPECT_TRUE(isInked(sparse, 700, 60));
}

TEST(Waveform, DrawsASegmentWhoseEndsLieFarOutside)
{
    const Interval deepZoom{0.5 - 1e-9, 0.5 + 1e-9};
    const std::vector steep{0.5 - 0.25e9, 0.5 + 0.25e9};
    const QImage line = drawn(steep, deepZoom);
    EXPECT_TRUE(isInked(line, 210, 85));
    EXPECT_FALSE(isInked(line, 610, 85));

    const QImage area = drawn(steep, deepZoom, Waveform::Area);
    EXPECT_TRUE(isInked(area, 610, 85));
    EXPECT_FALSE(isInked(area, 210, 50));
}

TEST(Curve, ScalesItsOwnVersionAndOutlivesTheProducer)
{
    auto record = std::make_unique<TwoTraces>();
    YCurve curve;
    curve.setProducer(record.get());
    EXPECT_EQ(curve.getText(), "B");
    EXPECT_TRUE(curve.getYData().isSameAs(record->getYData()));

    record->selectTrace(0);
    curve.setScale(2);
    curve.setXOffset(1);
    curve.setYOffset(noValue);
    EXPECT_EQ(record->getValueAt(1), 20);
    record.reset();

    EXPECT_EQ(curve.getSourceRecord(), nullptr);
    EXPECT_EQ(curve.getValueAt(2), 40);
    EXPECT_TRUE(cloneOf(curve)->getYData().isSameAs(curve.getYData()));
    curve.copyData(1, 3);
    EXPECT_EQ(YClipboard::getData(), "Domain,B\n1.000000,20.000000\n2.000000,40.000000\n3.000000,60.000000\n");
    curve.copyData(3, 1);
    EXPECT_EQ(YClipboard::getData(), "Domain,B\n");
}

TEST(Curve, ACopyOfOwnSamplesStillScalesWhenTheOriginalIsGone)
{
    auto original = std::make_unique<YCurve>();
    original->setOwnSamples("A", SampleArray({0, 1}), SampleArray({1, 2}));
    const auto copy = cloneOf(*original);
    original.reset();
    copy->setScale(10);
    EXPECT_EQ(copy->getValueAt(1), 20);
}

TEST(Curve, ALoadedCurveResolvesToItsStoredChannel)
{
    TwoTraces record;
    YCurve curve;
    curve.setName("file");
    curve.setProducer(&record);
    curve.setScale(2);
    Archive stored;
    stored.writeObject(&curve);

    const auto loaded = Archive(stored.data()).readObject<YCurve>();
    record.selectTrace(0);
    loaded->resolve(&record);
    EXPECT_EQ(loaded->getValueAt(2), 60);
}

using CurveInWindow = WidgetFixture;

TEST_F(CurveInWindow, TheDialogKeepsWhatWasNotEditedAndPassesOverWhatIsOutOfRange)
{
    YCurve curve;
    curve.setScale(0.001);
    ASSERT_TRUE(editProperties(curve, [](YDialog& dialog) {
        dialog.setItemText(CurveDialog::Width, "11");
        dialog.setItemText(CurveDialog::XOffset, "0.125");
        dialog.SetGroupRadioState(CurveDialog::FirstRenderStyle, Waveform::Area);
    }));
    EXPECT_EQ(curve.getScale(), 0.001);
    EXPECT_EQ(curve.getLineWidth(), 1);
    EXPECT_EQ(curve.getXOffset(), 0.125);
    EXPECT_EQ(curve.getRenderStyle(), Waveform::Area);
}

TEST_F(CurveInWindow, AClientLeadsWithItsActiveCurve)
{
    auto* client = place<YCurveClient>({0, 0, 200, 200});
    client->setMaximumCurves(3);
    YCurve* a = client->add(std::make_unique<YCurve>());
    YCurve* b = client->add(std::make_unique<YCurve>());
    YCurve* c = client->add(std::make_unique<YCurve>());
    EXPECT_FALSE(client->canContain(YCurve()));

    YComponent::setFocus(a);
    EXPECT_EQ(client->getCurveList(), (YVector<YCurve>{a, c, b}));
    EXPECT_TRUE(a->isChecked() && !b->isChecked() && !c->isChecked());
    EXPECT_EQ(canvas.actions.last(), "component_activated");
}

} // namespace
} // namespace zek::test
