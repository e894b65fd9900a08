#include "viewer/shell/shell_fixture.h"
#include "viewer/shell/traces/channel.h"
#include "viewer/shell/traces/zek_record.h"
#include "viewer/shell/views/auto_scale_manager.h"

namespace zek::sarvex {
namespace {

using ChannelTrace = ShellFixture;

TEST_F(ChannelTrace, ScalesItsSamplesAndDescribesThem)
{
    CBrevet& record = open(writeComtrade()).record();
    ZEKRecord producer(&record, 1, ChannelType::FaultAnalog);
    EXPECT_EQ(producer.getTraceCount(), 4);
    producer.selectTrace(1);
    EXPECT_TRUE(producer.getYData().isSameAs(record.GetChannelData({ChannelType::FaultAnalog, 1}).value.values));

    CChannel trace;
    trace.sampleRateText = "1920";
    trace.setUnits("kV");
    trace.setProducer(&producer);
    const double first = producer.getYData().at(0);
    trace.setScale(2 * 10 / first);
    trace.setYOffset(1);

    EXPECT_DOUBLE_EQ(trace.getYData().at(2), 61);
    EXPECT_EQ(trace.getTooltipText({}), "Device\t\t: " + record.GetIEDName() +
                                            "\nRecord\t\t: C\nChannel \t: VA\nMax\t\t: +80.0kV\nMin\t\t: +20.0kV\n"
                                            "X-Offset \t: 0.000 s\nSamples\t: 4\nSample rate\t: 1920 /s\n"
                                            "IRIG-B Input\t: Not Available\n");

    trace.skew = 1.5;
    const auto copy = cloneOf(trace);
    EXPECT_EQ(copy->skew, 1.5);
    EXPECT_EQ(copy->getTooltipText({}), trace.getTooltipText({}));
}

TEST_F(ChannelTrace, AProducerOfAnAbsentTypeServesNothing)
{
    ZEKRecord producer(&open(test::faultRecord()).record(), 0, ChannelType::TrendWatts);
    producer.selectTrace(0);
    EXPECT_EQ(producer.getTraceCount(), -1);
    EXPECT_EQ(producer.getSampleCount(), -1);
    EXPECT_TRUE(producer.getXData().isEmpty());
    EXPECT_EQ(messages(), QStringList());
}

TEST_F(ChannelTrace, TakesThePhaseColourOnlyWhenTheUserWantsIt)
{
    CBrevet& record = openAndList(test::faultRecord()).record();
    settings().phaseColors = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow};
    const auto colorOf = [&](int number, const QString& units) {
        ZEKRecord producer(&record, number, ChannelType::FaultAnalog);
        producer.selectTrace(number);
        CChannel trace;
        trace.setUnits(units);
        trace.setProducer(&producer);
        trace.UpdateTraceColors();
        return trace.getLineColor();
    };

    EXPECT_EQ(colorOf(1, "kV"), Qt::black);
    settings().applyColorAll = true;
    EXPECT_EQ(colorOf(1, "kV"), Qt::green);
    EXPECT_EQ(colorOf(5, "A"), Qt::yellow);
    EXPECT_EQ(colorOf(0, "MVA"), Qt::cyan);
}

TEST_F(ChannelTrace, AutoScaleFollowsTypeRatioAndFrequency)
{
    using enum ChannelType;
    auto builder = test::faultRecord({.frequency = 50});
    builder.analogs[0].header.primaryScale = 2000;
    builder.analogs[1].header.primaryScale = 1.0005F;
    const CBrevet& record = open(builder).record();

    const struct {
        ChannelType type;
        int number;
        double minimum;
        double maximum;
    } cases[] = {{FaultAnalog, 0, -20, 20},
                 {FaultAnalog, 1, -1, 1},
                 {FaultThd, 0, 0, 1},
                 {SwingFrequency, 0, 45, 55},
                 {ChannelType(5), 0, -0.1, 0.1}};
    for (const auto& [type, number, minimum, maximum] : cases) {
        CAutoScaleManager scale(type, number, &record);
        ASSERT_TRUE(scale.CalculateLimits());
        EXPECT_EQ(scale.GetMinLimit(), minimum);
        EXPECT_EQ(scale.GetMaxLimit(), maximum);
    }
    EXPECT_FALSE(CAutoScaleManager(Digital, 0, &record).CalculateLimits());
    EXPECT_FALSE(CAutoScaleManager(FaultAnalog, 0, nullptr).CalculateLimits());
}

} // namespace
} // namespace zek::sarvex
