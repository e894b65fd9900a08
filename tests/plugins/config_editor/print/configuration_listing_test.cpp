#include "plugins/config_editor/cells/grid_section.h"
#include "plugins/config_editor/print/configuration_listing.h"
#include "plugins/config_editor/tables/binding_tables.h"
#include "support/configuration/configuration_builder.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zek::cfgedit {
namespace {

using namespace voran;
using keelson::TextTable;
using testing::ElementsAre;

MemberRef comments()
{
    return MemberRef::field("COMMENTS", &CIdCfg::comments);
}
MemberRef sampleRate()
{
    return MemberRef::field("SAMPLE_RATE", &CIdCfg::sampleRate);
}
MemberRef version()
{
    return MemberRef::field("SETTINGS_VERS", &CIdCfg::settingsVersion);
}

QList<QList<QStringList>> rowsOf(const QList<TextTable>& tables)
{
    QList<QList<QStringList>> rows;
    for (const TextTable& table : tables)
        rows += table.rows;
    return rows;
}

TEST(ConfigurationListing, FieldsFillCaptionRowsAndDetectorsFillAMatrix)
{
    cGridSection section(IdentificationClass, "", "", {});
    section.add<cGridEntry>(0, 12116, "", comments(), 1368, 0, GE_TYPE_STRING);
    // A unit cell has no caption of its own and no place in the listing.
    section.add<cGridEntry>(0, unitCaption, "", comments(), 1, GridBlock, GE_TYPE_STRING);
    section.add<cGridEntry>(12009, 12010, "", sampleRate(), 1, GridBlock | PrintBlock, GE_TYPE_INT);
    section.add<cGridEntry>(0, 12011, "", version(), 1, GridBlock, GE_TYPE_INT);
    section.add<cGridEntry>(12016, 12010, "", sampleRate(), 1, GridBlock, GE_TYPE_INT);
    section.add<cGridEntry>(0, 12011, "", version(), 1, GridBlock, GE_TYPE_INT);
    // Ends the matrix; a caption that has no text shows so.
    section.add<cGridEntry>(0, 11999, "", version(), 1, EndsGroup, GE_TYPE_INT);
    // A group caption outside a matrix leaves a blank line.
    section.add<cGridEntry>(12038, 12038, "", comments(), 1, 0, GE_TYPE_STRING);
    section.add<cGridEntry>(0, 0, "", comments(), 1, 0, GE_TYPE_STRING);

    CIdCfg identification;
    identification.comments = "Bay 4";
    identification.sampleRate = 96;
    identification.settingsVersion = 7;
    const QList<TextTable> tables = objectTables(identification, section);
    EXPECT_EQ(rowsOf(tables), (QList<QList<QStringList>>{
                                  {{"Comments"}, {"Bay 4"}},
                                  {{"", "Limit", "Delay"}, {"High Magnitude", "96", "7"}, {"Low Magnitude", "96", "7"}},
                                  {{"???"}, {"7"}},
                                  {{" "}},
                                  {{"Enable"}, {"Bay 4"}},
                              }));
}

TEST(ConfigurationListing, ListsTheSectionsThenEachGroupsElementsAndFunctionsWithoutFrequency)
{
    test::ConfigurationBuilder builder({.version = 7});
    CPhasor& va = builder.analog("Va");
    builder.frequency(va);
    builder.element("Bus").digital("Breaker");
    builder.meterGroup("Feeders");
    CVoranCfg& configuration = builder.configuration();
    configuration.trend.emplace();

    QStringList headings;
    for (const TextTable& table : configurationListing(configuration, [](eVoranCfgClass) { return nullptr; }))
        headings += table.rows.first().first();
    EXPECT_THAT(headings,
                ElementsAre("Identification", "Recording Limits", "Storage Alarms", "Channel Group 1", "Elements",
                            "Line1:Va", "Elements", "Bus:EI:Breaker", "Meter Groups", "Feeders", "Trends"));
}

TEST(ConfigurationListing, EveryListedFieldOfTheEditorsSectionsHasItsCaption)
{
    test::ConfigurationBuilder builder({.version = 7});
    builder.element("Line1");
    const auto volts = builder.threePhase("V");
    const auto amps = builder.threePhase("I");
    builder.sequence(volts);
    CWattsVarsCfg& power = builder.wattsVars(*volts[0], *amps[0]);
    builder.impedance(*volts[0], *amps[0]);
    builder.powerFactor(power);
    builder.faultLocator(volts, amps, builder.digital("Breaker"));
    builder.meterGroup("Feeders");
    CVoranCfg& configuration = builder.configuration();
    configuration.trend.emplace();
    GridSections sections;
    fillGridSections(sections, 60);

    const QList<TextTable> tables = configurationListing(
        configuration, [&](eVoranCfgClass cfgClass) { return findGridSection(sections, cfgClass); });
    QStringList cells;
    for (const TextTable& table : tables)
        for (const QStringList& row : table.rows)
            cells += row;
    EXPECT_FALSE(cells.contains("???"));
    // The identification's fields, caption over value.
    const auto id = std::find_if(tables.begin(), tables.end(), [](const TextTable& table) {
        return table.rows.first().contains("Settings Version");
    });
    ASSERT_NE(id, tables.end());
    const qsizetype column = id->rows[0].indexOf("Settings Version");
    EXPECT_EQ(id->rows[1][column], "7");
    // A detector matrix: the detectors down, their fields across.
    EXPECT_TRUE(std::any_of(tables.begin(), tables.end(), [](const TextTable& table) {
        return table.rows.size() > 2 && table.rows[1].first() == "High Magnitude" && table.rows[0].contains("Limit");
    }));
}

} // namespace
} // namespace zek::cfgedit
