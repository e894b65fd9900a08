#include "platform/core/text.h"
#include "viewer/shell/auto_mode/auto_mode.h"
#include "viewer/shell/document/sarvex_doc.h"
#include "viewer/shell/settings.h"
#include "viewer/shell/views/tabbed_wnd.h"
#include "viewer/templates/viewer_fixture.h"

namespace zek::sarvex {
namespace {

using orsel::Product;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Graphs = std::vector<std::vector<int>>;

using DefaultViewsTest = TemplateViewerTest;

TEST_F(DefaultViewsTest, ALineRelayFaultGetsSummarySymcomAndHarmonics)
{
    test::RecordBuilder record = asWrittenByDevice(test::relayFaultRecord({Product::Kdrv}));
    record.digitals.resize(6);
    for (int number = 6; number < 13; ++number) {
        const test::DigitalChannel changing = record.digitals[0];
        record.digitals.push_back(changing);
        record.digitals.back().header.number = std::uint16_t(number);
    }
    std::ranges::fill(record.digitals[9].states, 0);
    settings().phaseColors[std::size_t(PhaseColor::IB)] = Qt::cyan;
    open(record);

    EXPECT_THAT(tabNames(), ElementsAre("Summary", "Symcom", "Harmonics"));
    EXPECT_EQ(tabs().GetActiveTab(), 0);
    const ViewInfo summary = shown(0);
    EXPECT_EQ(
        channelsOf(summary),
        (Graphs{{0, 1, 2}, {15, 16, 17}, {3, 4, 5}, {6, 7, 8}, {0, 1, 2}, {0, 1, 2, 3, 4, 5, 6, 7}, {8, 10, 11, 12}}));
    EXPECT_EQ(std::tuple(summary.xMin, summary.xMax, summary.markerX, summary.markerO),
              std::tuple(-0.1, 0.1, -0.01, 0.05));
    EXPECT_EQ(summary.viewKind, ValueScale::Secondary);
    EXPECT_EQ(summary.graphs.at(0).traces.at(1).lineColor, 0xFF0000u);
    EXPECT_EQ(summary.graphs.at(2).traces.at(1).lineColor, 0xFFFF00u);
    EXPECT_EQ(channelsOf(shown(1)), (Graphs{{3, 4, 5}}));
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(DefaultViewsTest, EachKindOfRecordGetsItsTabs)
{
    const std::pair<test::RecordBuilder, QStringList> cases[] = {
        {test::faultRecord(), {"Analog1", "Digital Channels"}},
        {test::swingRecord(), {"Analog"}},
        {test::continuousRecord(), {}},
        {asWrittenByDevice(test::relayFaultRecord({Product::Gdrv})), {"Summary", "Symcom", "Harmonics"}},
        {asWrittenByDevice(test::relayFaultRecord({Product::Hdrv})),
         {"Summary", "A-Ø Voltage & Input Currents", "B-Ø Voltage &Input Currents", "C-Ø Voltage & Input Currents",
          "Symcom", "Harmonics"}},
        {asWrittenByDevice(test::swingRecord({Product::Kdrv})), {"Swing_Channels"}},
        {test::swingRecord({Product::Hdrv}), {"Swing_Channels(VL,ILs,f)", "Power(Watts,Vars)", "Impedance"}},
        {test::swingRecord({Product::Sdrv}), {}},
        {test::trendLogRecord({Product::Gdrv}), {"Trend_Channels"}},
        {test::trendLogRecord({Product::Sdrv}), {"Trend_Channels"}},
    };
    for (const auto& [record, expected] : cases) {
        open(record);
        EXPECT_EQ(tabNames(), expected);
    }
    EXPECT_DOUBLE_EQ(shown(0).xMax - shown(0).xMin, 86'400 - 300);
}

TEST_F(DefaultViewsTest, OnlyTheSummaryOfABusRelayNamesTheRecordInItsFrame)
{
    open(asWrittenByDevice(test::relayFaultRecord({Product::Hdrv})));
    QStringList frameTitles;
    for (const ViewInfo& view : manager().GetCurrentTemplate()->views)
        frameTitles.append(view.frameTitle);
    ASSERT_EQ(frameTitles.size(), 6);
    EXPECT_FALSE(frameTitles[0].isEmpty());
    EXPECT_EQ(frameTitles.mid(1), QStringList(5, QString()));
}

TEST_F(DefaultViewsTest, AComtradeRecordFillsViewsOfNineGraphs)
{
    open(saveComtrade(std::vector<Wave>(20)));
    EXPECT_THAT(tabNames(), ElementsAre("Analog1", "Analog2", "Analog3"));
    EXPECT_THAT(shown(0).graphs, SizeIs(9));
    EXPECT_THAT(shown(1).graphs, SizeIs(9));
    EXPECT_EQ(channelsOf(shown(2)), (Graphs{{18}, {19}}));
}

/// A template holds 30 tabs: a record of 500 analog channels fills 29 with nine each and keeps the last for its digital
/// channels, and the user is told once which analog channels are left out.
TEST_F(DefaultViewsTest, AWideComtradeRecordKeepsItsDigitalViewAndSaysWhatIsLeftOut)
{
    QString configuration = "S,R,1999\n520,500A,20D\n";
    for (int number = 1; number <= 500; ++number)
        configuration += format("%d,A%d,,,V,1,0,0,-9999,9999,1,1,S\n", number, number);
    for (int number = 1; number <= 20; ++number)
        configuration += format("%d,D%d,,,0\n", number, number);
    configuration += "50\n1\n1000,10\n03/04/2024,10:00:00.000000\n03/04/2024,10:00:00.005000\nASCII\n1\n";
    QString data;
    for (int sample = 1; sample <= 10; ++sample)
        data += format("%d,%d", sample, (sample - 1) * 1000) + QString(",7").repeated(500) + format(",%d", sample > 5) +
                QString(",0").repeated(19) + '\n';
    test::sandbox().write("wide.dat", data.toLatin1());
    open(test::sandbox().write("wide.cfg", configuration.toLatin1()));

    const QStringList names = tabNames();
    ASSERT_EQ(names.size(), TemplateManager::maxTabViews);
    EXPECT_EQ(names.front(), "Analog1");
    EXPECT_EQ(names[28], "Analog29");
    EXPECT_EQ(names.back(), "Digital Channels");
    EXPECT_EQ(channelsOf(shown(28)).back(), std::vector<int>{260});
    const QStringList told{
        "The default views show analog channels 1 to 261 of the 500 in wide.cfg, nine to a tab, and the "
        "digital channels that change: a template holds at most 30 tabs. Channels 262 to 500 can be "
        "put on any graph from the channel tree."};
    EXPECT_EQ(messages(), told);
    manager().CreateTemplateFromRecord(document().GetActiveBrevet());
    EXPECT_EQ(tabNames().size(), TemplateManager::maxTabViews);
    EXPECT_EQ(messages(), told);
}

TEST_F(DefaultViewsTest, UnattendedPrintingShowsTheWholeFaultWithItsRmsValues)
{
    test::RecordBuilder record = test::faultRecord({.version = 7});
    record.ident.serialNumber = "VORAN-R2-981103-06";
    open(record);
    // As in a night's run, which the switch alone does not make.
    writeOption("AutoRun", true);
    frame().autoMode().start();
    manager().CreateTemplateFromRecord(document().GetActiveBrevet());

    EXPECT_THAT(tabNames(), ElementsAre("Analog1", "Analog2", "Digital Channels"));
    const ViewInfo analog = shown(0);
    EXPECT_EQ(channelsOf(analog), (Graphs{{0}, {1}, {2}, {3}, {4}, {5}, {7}, {8}, {}}));
    EXPECT_NEAR(analog.markerX, -0.2 + 1.0 / 60, 1e-9);
    EXPECT_NEAR(analog.markerO, 0.5, 1e-3);
    EXPECT_EQ(analog.graphs[0].meterFlags, MeterFlag::FundamentalRms);
    EXPECT_THAT(shown(2).graphs, SizeIs(4));

    writeOption("AutoRun", false);
    record.digitals.clear();
    open(record);
    writeOption("AutoRun", true);
    manager().CreateTemplateFromRecord(document().GetActiveBrevet());
    EXPECT_THAT(tabNames(), ElementsAre("Analog1", "Analog2"));
    EXPECT_THAT(messages(), IsEmpty());
}

} // namespace
} // namespace zek::sarvex
