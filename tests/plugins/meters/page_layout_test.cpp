#include "plugins/meters/page_layout.h"
#include "plugins/meters/tab_plan.h"

#include "platform/core/bytes.h"

#include <gmock/gmock.h>

#include <map>

namespace zek::meters {
namespace {

using testing::ElementsAre;

constexpr std::uint16_t volts = 1;
constexpr std::uint16_t kilovolts = 5;
constexpr std::uint16_t hertz = 8;
constexpr std::uint16_t degrees = 10;

cMeterItem measured(const QString& shortName, float value, std::uint16_t secondary, std::uint16_t primary,
                    float ratio = 1, std::uint16_t valueUnits = 1, float offset = 0)
{
    cMeterItem item;
    item.shortName = shortName;
    item.rawValue = std::bit_cast<std::uint32_t>(value);
    item.definition = {
        .kind = 1, .secondaryUnit = secondary, .primaryUnit = primary, .valueUnits = valueUnits, .ratio = ratio};
    ByteWriter detail;
    detail.f32(offset);
    std::ranges::copy(detail.data(), item.definition.detail.begin());
    return item;
}

cMeterItem state(const QString& shortName, int value, const QString& set, const QString& clear)
{
    cMeterItem item;
    item.shortName = shortName;
    item.rawValue = std::uint32_t(value);
    item.definition.kind = linkwell::sMeterChanDef::stateKind;
    ByteWriter detail;
    detail.text(set, 9).text(clear, 9);
    std::ranges::copy(detail.data(), item.definition.detail.begin());
    return item;
}

sMeterGroupDef groupOf(std::int16_t type, std::vector<std::int16_t> keys, const QString& name = "Group")
{
    sMeterGroupDef group{.name = name, .slotsUsed = std::int16_t(keys.size()), .type = type};
    group.keys.fill(sMeterGroupDef::emptySlot);
    std::ranges::copy(keys, group.keys.begin());
    return group;
}

struct Page {
    Page(PageKind kind, const sMeterGroupDef& group) : layout(kind, group)
    {
        cells.setSize(layout.rowCount(), layout.columnCount());
        defineMeterStyles(cells, true);
    }

    void draw()
    {
        const auto lookup = [this](std::int16_t key) { return channels.contains(key) ? channels[key] : cMeterItem{}; };
        layout.layOut(cells, context, lookup);
        layout.fill(cells, context, lookup);
    }
    QString shown(int row, int column) const { return cells.index(row, column).data().toString(); }
    QStringList row(int row) const
    {
        QStringList texts;
        for (int column = 0; column < cells.columnCount(); ++column)
            texts << shown(row, column);
        return texts;
    }

    PageLayout layout;
    GridModel cells;
    PageContext context{.commVersion = 204};
    std::map<std::int16_t, cMeterItem> channels;
};

TEST(MeterValues, UnitsAndConversions)
{
    EXPECT_EQ(unitText(10), QString(QChar(0xB0)));
    EXPECT_EQ(unitText(22), QString(QChar(0xBA)) + 'C');
    EXPECT_EQ(unitText(24), QString(QChar(0xBA)));
    EXPECT_EQ(unitText(28), "undefined");
    EXPECT_EQ(unitText(-1), "undefined");

    const cMeterItem inPrimary = measured("", 1000, volts, kilovolts, 100, 2, 10);
    EXPECT_DOUBLE_EQ(*shownValue(inPrimary, ShowAs::Secondary, 5), 9.9);
    EXPECT_DOUBLE_EQ(*shownValue(inPrimary, ShowAs::Secondary, 4), 10); // no offsets before version 5
    EXPECT_DOUBLE_EQ(*shownValue(inPrimary, ShowAs::Primary, 5), 1000);
    EXPECT_FALSE(shownValue(measured("", 1, volts, kilovolts, 0, 2), ShowAs::Secondary, 5));
    EXPECT_DOUBLE_EQ(*shownValue(measured("", 2, volts, kilovolts, 3, 1, 1), ShowAs::Primary, 5), 7);
    EXPECT_EQ(busyTitle(2), "Metering O");
}

TEST(MeterPages, AnalogPairsInPrimaryAndSecondary)
{
    Page page(PageKind::Analog, groupOf(sMeterGroupDef::Analog, {1, 2, 3, -1, 5, 6}));
    page.channels[1] = measured("Line1:VaMag", 69.0f, volts, kilovolts, 2);
    page.channels[2] = measured("Line1:VaAng", -120.4f, degrees, degrees);
    page.channels[3] = measured("Line1:IaMag", 4.5f, volts, kilovolts, 2);
    page.draw();
    EXPECT_EQ(page.cells.rowCount(), 2);
    EXPECT_THAT(page.row(0), ElementsAre("Line1:VaMag:", "138.00", "kV", "-120", QString(QChar(0xB0)),
                                         "Line1:IaMag:", "9.00", "kV", " ", " "));
    EXPECT_EQ(page.cells.styleAt(0, 8).textColor, page.cells.styleAt(0, 9).textColor); // greyed, like its unit
    // The third pair's keys are unknown to the map; the fourth pair is unused and keeps its placeholders.
    EXPECT_THAT(page.row(1), ElementsAre(":", "0.00", " ", "0", " ", "", "000.000", "", "0000", ""));

    page.context.showAs = ShowAs::Secondary;
    page.draw();
    EXPECT_THAT(page.row(0).mid(0, 3), ElementsAre("Line1:VaMag:", "69.00", "V"));
}

TEST(MeterPages, FewerKeysAtHighSampleRates)
{
    const sMeterGroupDef analog = groupOf(sMeterGroupDef::Analog, {0, 1, 2, 3, 4, 5, 6, 7});
    const sMeterGroupDef digital = groupOf(sMeterGroupDef::Digital, {0, 1, 2, 3, 4, 5});
    const struct {
        int samplesPerCycle;
        int channelGroups;
        int analogKeys;
        int digitalKeys;
    } cases[] = {{96, 4, 8, 6}, {256, 4, 4, 3}, {96, 3, 4, 3}, {384, 4, 2, 3}};
    for (const auto& [rate, channelGroups, analogKeys, digitalKeys] : cases) {
        const PageContext context{.samplesPerCycle = rate, .channelGroups = channelGroups};
        EXPECT_EQ(PageLayout(PageKind::Analog, analog).usedKeys(context), analogKeys) << rate;
        EXPECT_EQ(PageLayout(PageKind::Digital, digital).usedKeys(context), digitalKeys) << rate;
    }

    Page page(PageKind::Analog, analog);
    page.context.samplesPerCycle = 384;
    for (std::int16_t key = 0; key < 8; ++key)
        page.channels[key] = measured(QString("C%1").arg(key), 1, volts, volts);
    page.draw();
    EXPECT_THAT(page.row(0), ElementsAre("C0:", "1.00", "V", "1", "V", "", "000.000", "", "0000", ""));
    EXPECT_THAT(page.row(1), ElementsAre("", "", "", "", "", "", "", "", "", ""));
}

TEST(MeterPages, DigitalStatesThreeARowWithSetOnesReversed)
{
    Page page(PageKind::Digital, groupOf(sMeterGroupDef::Digital, {0, 1, 2, 3}));
    page.channels[0] = state("52a", 1, "Closed", "Open");
    page.channels[1] = state("52b", 0, "Closed", "Open");
    page.channels[2] = state("Trip", 0x10000, "Trip", "Normal"); // only the low half is the state
    page.channels[3] = state("Alarm", 2, "Alarm", "Quiet");
    page.draw();
    EXPECT_EQ(page.layout.initialZoom(), 90);
    EXPECT_EQ(page.layout.offeredShowAs(ShowAs::Primary), ShowAs::NotOffered);
    EXPECT_THAT(page.row(0), ElementsAre("52a:", "Closed", "52b:", "Open", "Trip:", "Normal"));
    EXPECT_THAT(page.row(1), ElementsAre("Alarm:", "Alarm", "", "", "", ""));
    const GridStyle set = page.cells.styleAt(0, 1);
    const GridStyle clear = page.cells.styleAt(0, 3);
    EXPECT_TRUE(set.reversed);
    EXPECT_FALSE(clear.reversed);
    EXPECT_EQ(page.cells.index(0, 1).data(Qt::BackgroundRole), page.cells.index(0, 3).data(Qt::ForegroundRole));
}

TEST(MeterPages, GenericPmuNamesAndThreeDecimals)
{
    Page page(PageKind::Generic, groupOf(sMeterGroupDef::Generic, {7, 8, 9, -1, 11}));
    page.channels[7] = measured("BusA:V1Mag", 66.4f, kilovolts, kilovolts);
    page.channels[8] = measured("BusA:V1Ang", 12.5f, degrees, degrees);
    page.channels[9] = measured("BusA Freq", 59.9984f, hertz, hertz);
    page.channels[11] = state("52a", 0, "Closed", "Open");
    page.context.pmuNames = QStringList{"BusA:Mag", "BusA:Ang"};
    page.draw();
    EXPECT_THAT(page.row(0), ElementsAre("BusA:Mag", "66.400", "kV", "BusA:Ang", "12.500", QString(QChar(0xB0))));
    EXPECT_THAT(page.row(1), ElementsAre("BusA Freq:", "59.998", "Hz", "", "", ""));
    EXPECT_THAT(page.row(2), ElementsAre("52a:", "Open", "", "", "", ""));
}

TEST(MeterTabs, OneForEachGroupWithKeys)
{
    const std::vector<sMeterGroupDef> groups{
        groupOf(sMeterGroupDef::Analog, {1, 2}, "Line1"),
        groupOf(sMeterGroupDef::Digital, {3}, "Breakers"),
        groupOf(sMeterGroupDef::Generic, {-1, -1}, "None"),
        groupOf(sMeterGroupDef::Generic, {4}, "pmu"),
        groupOf(7, {5}, "Odd"),
        groupOf(sMeterGroupDef::Generic, {6}, "Pmu"),
    };
    const TabPlan first = planTabs(groups, false);
    ASSERT_EQ(first.tabs.size(), 4u);
    EXPECT_EQ(first.tabs[2].groupIndex, 3);
    EXPECT_FALSE(first.tabs[2].pmu); // not the last group
    EXPECT_TRUE(first.tabs[3].pmu);
    EXPECT_EQ(first.activeTab, 2);
    EXPECT_THAT(first.unknownTypes, ElementsAre(4));

    const TabPlan again = planTabs(groups, true);
    ASSERT_EQ(again.tabs.size(), 2u);
    EXPECT_EQ(again.tabs[0].kind, PageKind::Generic);
    EXPECT_EQ(planTabs({groups[2]}, false).tabs.size(), 0u);
}

} // namespace
} // namespace zek::meters
