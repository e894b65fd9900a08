#include "viewer/templates/viewer_fixture.h"

#include "support/records/device_records.h"
#include "viewer/differential/xy_view.h"
#include "viewer/shell/frame/main_frame.h"
#include "viewer/shell/traces/channel.h"
#include "viewer/shell/views/tabbed_wnd.h"

namespace zek::sarvex {
namespace {

using orsel::Product;
using testing::ElementsAre;

class DifferentialView : public TemplateViewerTest {
protected:
    static test::RecordBuilder sample(Product product)
    {
        return test::asWrittenByDevice(test::differentialFaultRecord({product}));
    }

    XYPlotCanvas& canvasOf(const QString& tab) const
    {
        tabs().ActivateTab(tabNames().indexOf(tab));
        return *dynamic_cast<CXYView&>(*tabs().GetActiveView()).canvas();
    }

    /// Restraint and operate channel of each phase in turn.
    std::vector<int> channels(const QString& tab) const
    {
        std::vector<int> numbers;
        for (const YCurve* curve : canvasOf(tab).GetCurves())
            numbers.push_back(dynamic_cast<const CChannel&>(*curve).channelNumber);
        return numbers;
    }

    QString toolTip(const QString& tab) const
    {
        const YPlotPanel& plot = *canvasOf(tab).GetPlot();
        return plot.getTooltipText(plot.getPlotRectangle().center());
    }

    YVector<YCurve> characteristic(const QString& tab) const
    {
        return canvasOf(tab).plotFrame()->getSecondaryCurveList();
    }
};

TEST_F(DifferentialView, ATransformerRelaysRecordOpensWithItsCurrentsAndCharacteristic)
{
    test::RecordBuilder record = sample(Product::Sdrv);
    record.settings.replace("VOLTAGE=230", "VOLTAGE=115");
    open(record);

    EXPECT_THAT(channels("X-Y"), ElementsAre(21, 18, 22, 19, 23, 20));
    const YVector<YCurve> line = characteristic("X-Y");
    ASSERT_EQ(line.size(), 2);
    EXPECT_DOUBLE_EQ(line[0]->getYData().at(199), 125.5);
    EXPECT_DOUBLE_EQ(line[1]->getYData().at(199), 10);
    const QString summary = "Device 87\t:  Enabled\nIOmin\t\t:  0.30 p.u.\nIRs\t\t:  5.00 p.u.\nS1\t\t: 20.00 %\n"
                            "S2\t\t: 40.00 %\nBase MVA\t: 100.00 MVA\nBase Voltage\t: 115.00 kV\n"
                            "IBase (Primary)\t: 502.04 A\nHigh Current\t: 10.00 pu\n";
    EXPECT_EQ(toolTip("X-Y"), summary);

    // The plot holds the traces, not the whole characteristic.
    const double largestRestraint = canvasOf("X-Y").GetXCurves()[0]->getRecord()->getValueExtents().high;
    EXPECT_TRUE(canvasOf("X-Y").GetXRange().contains(largestRestraint));
    EXPECT_LT(canvasOf("X-Y").GetXRange().high, 3 * largestRestraint);

    run(Command::CrossHair);
    EXPECT_EQ(toolTip("X-Y"), "");
    run(Command::CrossHair);
    EXPECT_EQ(toolTip("X-Y"), summary);
    EXPECT_EQ(messages(), QStringList());
}

TEST_F(DifferentialView, EveryTabOfABusRelayRebuiltFromATemplateShowsTheFirstEnabledElement)
{
    open(sample(Product::Hdrv));
    ASSERT_EQ(tabNames().mid(6), QStringList({"X-Y-BUS1", "X-Y-TRANFR."}));
    EXPECT_THAT(channels("X-Y-TRANFR."), ElementsAre(36, 33, 37, 34, 38, 35));
    canvasOf("X-Y-TRANFR.").ToggleMarkers();
    canvasOf("X-Y-TRANFR.").SetMarkerPositions(0.25, 0.375);
    tabs().RenameTab(tabs().GetActiveTab(), "Bank");
    manager().StoreViewsIntoTemplate();
    manager().CreateViewsFromTemplate();

    for (const QString& tab : QStringList{"X-Y-BUS1", "Bank"}) {
        EXPECT_THAT(channels(tab), ElementsAre(24, 21, 25, 22, 26, 23));
        EXPECT_TRUE(toolTip(tab).startsWith("Device 87B-1\t:  Enabled"));
        EXPECT_EQ(characteristic(tab).size(), 2);
    }
    EXPECT_EQ(canvasOf("Bank").GetMarkerPositions().o, 0.375);
    EXPECT_EQ(messages(), QStringList());
}

TEST_F(DifferentialView, TheElementFollowsModelVersionAndSettings)
{
    struct Case {
        Product product;
        const char* version;
        const char* settings;
        const char* tab;
        std::vector<int> channels;
        const char* toolTip;
        bool hasCharacteristic = true;
    };
    const std::vector<int> zoneA{24, 21, 25, 22, 26, 23};
    const Case cases[] = {
        {Product::Sdrv, "5", "[DEV87]\r\nENABLED=1\r\nS1=25", "X-Y", {21, 18, 22, 19, 23, 20}, "S1\t\t: 25.00 %"},
        {Product::Sdrv, "6", "[DEV87]\r\nENABLED=1", "X-Y", {21, 18, 22, 19, 23, 20}, "Disabled", false},
        {Product::Hdrv, "2", "[D87B]\r\nENAB=1\r\n[HDRVSYS]\r\nBUS_VOLTAGE=0", "X-Y-BUS", zoneA, ":  0.00 A"},
        {Product::Hdrv,
         "3",
         "[D87B_2]\r\nENAB=1\r\n[HDRVSYS]\r\nBUS2_MVA=50",
         "X-Y-BUS2",
         {30, 27, 31, 28, 32, 29},
         "50.00 MVA"},
        {Product::Hdrv, "3", "", "X-Y-BUS", zoneA, "No differential protection device (87) is enabled", false},
        {Product::HdrvMx2, "1", "[D87]\r\nENAB=1\r\nIO_MIN=0.5", "X-Y-BUS", {22, 21}, "IOmin\t\t:  0.50"},
    };
    const test::RecordBuilder currents = test::differentialFaultRecord({Product::Hdrv});
    for (const Case& each : cases) {
        SCOPED_TRACE(each.settings);
        test::RecordBuilder record(each.product, orsel::RecordType::Fault);
        record.analogs = currents.analogs;
        record.processed = true;
        record.ident.settingsVersion = each.version;
        record.settings = QByteArray("[ID]\r\nSETTINGS_VERS=") + each.version + "\r\n" + each.settings + "\r\n";
        manager().NewTemplate();
        open(record);

        for (const bool fromTemplate : {false, true}) {
            if (fromTemplate) {
                manager().StoreViewsIntoTemplate();
                manager().CreateViewsFromTemplate();
            }
            ASSERT_EQ(tabNames().last(), each.tab);
            EXPECT_EQ(channels(each.tab), each.channels);
            EXPECT_THAT(toolTip(each.tab).toStdString(), testing::HasSubstr(each.toolTip));
            EXPECT_EQ(characteristic(each.tab).size(), each.hasCharacteristic ? 2 : 0);
        }
    }
}

TEST_F(DifferentialView, ATransformerRelaysRecordWithoutSettingsShowsItsCurrentsAloneAndSaysSo)
{
    test::RecordBuilder record = sample(Product::Sdrv);
    record.settings.clear();
    open(record);

    EXPECT_THAT(channels("X-Y"), ElementsAre(21, 18, 22, 19, 23, 20));
    EXPECT_TRUE(characteristic("X-Y").isEmpty());
    EXPECT_EQ(messages().count("Unable to get the relay settings information, default setting is used"), 1);
}

TEST_F(DifferentialView, ARecordThatCannotBeShownClosesTheTab)
{
    open(sample(Product::Hdrv));
    manager().StoreViewsIntoTemplate();
    Template stored = *manager().GetCurrentTemplate();
    stored.views.erase(stored.views.begin(), stored.views.end() - 1);

    test::RecordBuilder old = test::relayFaultRecord({Product::Hdrv});
    old.ident.settingsVersion = "1";
    open(test::asWrittenByDevice(old));
    manager().BuildViewsFromTemplate(stored, *tabs().GetActiveView()->activeRecord());
    EXPECT_EQ(tabNames(), QStringList());

    open(test::asWrittenByDevice(test::relayFaultRecord({Product::Kdrv})));
    EXPECT_EQ(m_app->frame().CreateDifferentialView(), nullptr);
    EXPECT_EQ(tabNames(), QStringList({"Summary", "Symcom", "Harmonics"}));
    EXPECT_EQ(messages(), QStringList({"Differential view is not supported for records with setting version 1",
                                       "This view is supported only for S-DRV and H-DRV products"}));
}

} // namespace
} // namespace zek::sarvex
