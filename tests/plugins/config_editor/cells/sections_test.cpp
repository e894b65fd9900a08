#include "platform/ui/grid_model.h"
#include "plugins/config_editor/cells/bound_grid_wnd.h"
#include "plugins/config_editor/cells/cell_form.h"
#include "plugins/config_editor/cells/control_text.h"
#include "plugins/config_editor/cells/grid_columns.h"
#include "plugins/config_editor/cells/name_grid_wnd.h"
#include "plugins/config_editor/cells/reference/grid_e_trend_option.h"
#include "plugins/config_editor/cells/reference/trend_masks.h"
#include "plugins/config_editor/tables/binding_tables.h"
#include "support/configuration/configuration_builder.h"
#include "support/sandbox.h"

#include "platform/ui/grid_styles.h"
#include "plugins/config_editor/cells/cell_styles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace zek::cfgedit {
namespace {

using namespace voran;
using test::ConfigurationBuilder;

struct Controls : CellForm {
    QWidget* control(int id) const override
    {
        const auto found = widgets.find(id);
        return found != widgets.end() ? found->second : nullptr;
    }
    void itemChanged(unsigned bits) override { changes.push_back(bits); }

    std::map<int, QWidget*> widgets;
    std::vector<unsigned> changes;
};

struct Host : GridHost {
    void OnGridCellChanged(const cGridElement*, const QString& text) override { told.append(text); }
    void itemChanged(unsigned bits) override { changes.push_back(bits); }
    bool storesItsGrid() const override { return keepsGrid; }
    void storeGrid(int row, int column, const QString& text) override { stored.push_back({row, column, text}); }
    QString previousName(int) const override { return "Bus A"; }

    struct Stored {
        int row;
        int column;
        QString text;
    };
    bool keepsGrid = false;
    QStringList told;
    std::vector<unsigned> changes;
    std::vector<Stored> stored;
};

TEST(GridSections, HeadersMergeUngroupedColumnsAndSpanGroups)
{
    cGridSection section(AnalogInputClass, {}, {}, {});
    section.add<cGridEntry>(0, 12001, QString(), MemberRef("A"), 1, 0u);
    section.add<cGridEntry>(12009, 12010, QString(), MemberRef("B"), 1, 0u);
    section.add<cGridEntry>(0, 12011, QString(), MemberRef("C"), 1, 0u);
    section.add<cGridEntry>(0, 12005, QString(), MemberRef("D"), 1, 0u);
    section.add<cGridEntry>(0, -12006, QString(), MemberRef("HIDDEN"), 1, 0u);
    section.add<cGridEntry>(0, 12003, QString(), MemberRef("NO_CONTROL"), 0, 0u);
    GridModel grid;
    int next = 0;
    section.BuildColumnHeaders(grid, next);
    EXPECT_EQ(next, 2);
    EXPECT_EQ(grid.columnCount(), 6);
    EXPECT_EQ(grid.value(0, 2), "Element");
    EXPECT_EQ(grid.value(0, 3), "High Magnitude");
    EXPECT_EQ(grid.value(1, 4), "Delay");
    EXPECT_EQ(grid.merges(), (std::vector<GridMerge>{{0, 2, 2, 1}, {0, 3, 1, 3}}));
}

TEST(GridSections, LinksReachEveryOtherBindingOfTheTargetBeforeOrAfterTheSource)
{
    cGridSection section(SummationClass, {}, {}, {});
    cGridEntry& type = section.add<cGridEntry>(0, 1, QString(), MemberRef("TYPE"), 1, 0u);
    cGridEntry& unit = section.add<cGridEntry>(0, 1, QString(), MemberRef("PRI_UNIT"), 1, 0u);
    cGridEntry& input = section.add<cGridEntry>(0, 1, QString(), MemberRef("INPUT1_INDEX"), 1, 0u);
    cGridEntry& laterUnit = section.add<cGridEntry>(0, 1, QString(), MemberRef("PRI_UNIT"), 1, 0u);
    section.LinkEntries("INPUT1_INDEX", "TYPE");
    section.LinkEntries("PRI_UNIT", "PRI_UNIT");
    section.LinkEntries("PRI_UNIT", "PRI_UNIT");
    section.LinkEntries("NOTHING", "TYPE");
    EXPECT_EQ(input.linkedEntries(), std::vector<cGridEntry*>{&type});
    EXPECT_EQ(unit.linkedEntries(), std::vector<cGridEntry*>{&laterUnit});
    EXPECT_TRUE(laterUnit.linkedEntries().empty());
}

TEST(GridSections, TheAnalogBlockHoldsEightDetectorRowsOfTwelveCells)
{
    ConfigurationBuilder builder;
    CAnalogCfg& input = builder.analog("Va");
    const std::unique_ptr<cGridSection> section = CreateAnalogGridSection(60);
    Controls form;
    GridModel grid;
    section->LoadFormGrid(input, form, grid);
    EXPECT_EQ(grid.value(0, 1), "Limit");
    EXPECT_EQ(grid.value(1, 0), "High Magnitude");
    EXPECT_EQ(grid.value(8, 0), "Swell");
    EXPECT_EQ(grid.value(1, 4), "sec");
    EXPECT_EQ(grid.value(7, 3), " ");
    EXPECT_EQ(grid.value(7, 4), " ");
    EXPECT_EQ(grid.value(5, 2), "%");
    // Every cell of the block carries its binding; filling it again replaces the pairs instead of adding to them.
    const std::size_t pairs = section->temporariesOf(grid);
    EXPECT_EQ(pairs, 8u * 12u);
    section->LoadFormGrid(input, form, grid);
    EXPECT_EQ(section->temporariesOf(grid), pairs);
    EXPECT_TRUE(form.changes.empty());
}

TEST(GridSections, ABackwardLinkRefreshesTheOtherAlarmInTheForm)
{
    ConfigurationBuilder builder({.version = 7, .generation = generation::r2TwoGroups});
    cStorageAlarms& alarms = builder.configuration().storageAlarms;
    const std::unique_ptr<cGridSection> section = CreateStorageAlarmsGridSection();
    QComboBox record;
    QComboBox trend;
    Controls form;
    form.widgets = {{1542, &record}, {1544, &trend}};
    section->LoadForm(alarms, form);
    ASSERT_GE(record.findText("2"), 0);

    trend.setCurrentIndex(trend.findText("2"));
    const unsigned bits = section->FindByControl(1544)->UpdateFromControl(form, alarms);
    EXPECT_TRUE(bits & Changed);
    EXPECT_EQ(alarms.trendAlarm, 1u);
    EXPECT_EQ(record.findText("2"), -1);
    EXPECT_EQ(record.currentText(), "--");
}

TEST(GridSections, ABindingWithoutItsControlIsFoundAndTheGridBlockNeedsNone)
{
    const std::unique_ptr<cGridSection> alarms = CreateStorageAlarmsGridSection();
    QComboBox record;
    Controls form;
    form.widgets = {{1542, &record}};
    const auto lookup = [&form](int id) { return form.control(id); };
    EXPECT_EQ(alarms->missingControls(lookup), std::vector<int>{1544});

    // The trend's form holds three fields; its sixty quantities are cells of the grid, with no control of their own.
    const std::unique_ptr<cGridSection> trend = CreateTrendGridSection();
    QLineEdit interval;
    QLabel alarm;
    QCheckBox events;
    form.widgets = {{1349, &interval}, {1506, &alarm}};
    EXPECT_EQ(trend->missingControls(lookup), std::vector<int>{1507});
    form.widgets[1507] = &events;
    EXPECT_TRUE(trend->missingControls(lookup).empty());
}

TEST(GridSections, OneEditRefreshesEachLinkedCellOnceAndOnlyUserEditsCount)
{
    ConfigurationBuilder builder;
    CAnalogCfg& input = builder.analog("Va");
    builder.analog("Vb");
    const std::unique_ptr<cGridSection> section = CreateAnalogGridSection(60);
    Host host;
    cVoranGridWnd window(&host);
    int next = 0;
    section->BuildColumnHeaders(window.cells(), next);
    section->FillRow(input, window.cells(), next);
    section->FillRow(*builder.configuration().channelGroup(0).function<CAnalogCfg>(2), window.cells(), next + 1);
    EXPECT_TRUE(host.changes.empty());

    const int type = columnOf(*section, "TYPE");
    ASSERT_GT(type, 0);
    EXPECT_TRUE(window.cells().storeText(next, type, "Vb"));
    EXPECT_EQ(input.GetTypeString(), "Vb");
    ASSERT_EQ(host.changes.size(), 1u);
    EXPECT_TRUE(host.changes.front() & Changed);

    // The type's links reach every cell of its row that depends on it, and no cell of the other row.
    std::set<const cGridEntry*> reachable;
    std::vector<const cGridEntry*> pending{section->FindByMember("TYPE")};
    while (!pending.empty()) {
        const cGridEntry* entry = pending.back();
        pending.pop_back();
        for (const cGridEntry* linked : entry->linkedEntries()) {
            if (reachable.insert(linked).second)
                pending.push_back(linked);
        }
    }
    int shownDependents = 0;
    for (const auto& entry : section->entries())
        shownDependents += entry->isShown() && reachable.contains(entry.get()) && entry->member().key() != "TYPE";
    EXPECT_GT(window.refreshedCells(), 0);
    EXPECT_LE(window.refreshedCells(), shownDependents);
    for (int column = 0; column < window.cells().columnCount(); ++column) {
        EXPECT_LE(window.refreshesOf(next, column), 1) << column;
        EXPECT_EQ(window.refreshesOf(next + 1, column), 0) << column;
    }
    EXPECT_EQ(window.refreshesOf(next, columnOf(*section, "INPUT_MODULE")), 1);
}

/// An analog input's row in the grid of analog inputs.
struct AnalogRow {
    AnalogRow()
    {
        section->BuildColumnHeaders(window.cells(), next);
        section->FillRow(input, window.cells(), next);
    }

    ConfigurationBuilder builder;
    CAnalogCfg& input = builder.analog("Va");
    const std::unique_ptr<cGridSection> section = CreateAnalogGridSection(60);
    Host host;
    cVoranGridWnd window{&host};
    int next = 0;
};

// A typing that a cell refused is the user's to mend: a change of a cell that it is linked to leaves it there.
TEST(GridSections, ALinkedRefreshLeavesATypingThatTheCellRefused)
{
    AnalogRow analog;
    auto& [builder, input, section, host, window, next] = analog;
    const int nominal = columnOf(*section, "NOM_VALUE");
    const int type = columnOf(*section, "TYPE");
    ASSERT_GT(nominal, 0);
    ASSERT_GT(type, 0);

    window.cells().storeText(next, nominal, "abc");
    ASSERT_EQ(window.cells().value(next, nominal), "abc");
    EXPECT_TRUE(window.cells().storeText(next, type, "Vb"));
    EXPECT_EQ(input.GetTypeString(), "Vb");
    EXPECT_EQ(window.cells().value(next, nominal), "abc");
    EXPECT_TRUE(window.HoldsRefused());
}

// The shade of a refused cell is under the selection while the cell is current: a frame shows it there too.
TEST(GridSections, ARefusedCellIsFramedWhileItIsCurrent)
{
    AnalogRow analog;
    cVoranGridWnd& window = analog.window;
    const QModelIndex nominal = window.cells().index(analog.next, columnOf(*analog.section, "NOM_VALUE"));
    window.resize(1200, 300);
    window.show();
    window.scrollTo(nominal);
    window.setCurrentIndex(nominal);
    ASSERT_TRUE(window.selectionModel()->isSelected(nominal));
    const auto framed = [&] {
        const QImage shown = window.viewport()->grab().toImage();
        const QRect cell = window.visualRect(nominal);
        return shown.pixelColor(cell.left() + 1, cell.center().y()) == QColor(200, 0, 0);
    };
    EXPECT_FALSE(framed());

    // The box that says so is read beside the cell, which shows the typing already.
    QStringList beside;
    test::sandbox().prompts.onMessage = [&](const prompts::Message&) {
        beside.append(window.cells().value(nominal.row(), nominal.column()));
        beside.append(framed() ? "framed" : "plain");
    };
    window.cells().storeText(nominal.row(), nominal.column(), "abc");
    QCoreApplication::processEvents();
    test::sandbox().prompts.onMessage = {};
    EXPECT_EQ(beside, (QStringList{"abc", "framed"}));
    ASSERT_EQ(window.cells().value(nominal.row(), nominal.column()), "abc");
    EXPECT_TRUE(framed());
    window.cells().storeText(nominal.row(), nominal.column(), "110");
    EXPECT_FALSE(window.HoldsRefused());
    EXPECT_FALSE(framed());
}

TEST(GridSections, ABoundGridHandsADroppedValueToItsView)
{
    ConfigurationBuilder builder;
    builder.configuration().channelGroup(0).AddPMU(12);
    CAnalogCfg& input = builder.analog("Va");
    const std::unique_ptr<cGridSection> section = CreatePMUGridSection();
    Host host;
    host.keepsGrid = true;
    cBoundGridWnd window(&host);
    CPMU& first = builder.configuration().channelGroup(0).pmuPhasors.front();
    Controls form;
    section->LoadFormGrid(first, form, window.cells());
    EXPECT_EQ(window.cells().value(1, 1), cell_text::unassigned);

    EXPECT_TRUE(window.cells().storeText(1, 1, input.GetName(), GridModel::Origin::Dropped));
    EXPECT_EQ(first.inputIndex, input.GetChannelIndex());
    ASSERT_EQ(host.stored.size(), 1u);
    EXPECT_EQ(host.stored.front().text, input.GetName());

    // A name that is no candidate is refused and the cell keeps its text.
    EXPECT_TRUE(window.cells().storeText(1, 1, "Nowhere"));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.cells().value(1, 1), input.GetName());
    // So is a dropped one, which is said as a choice is: the user typed none of it, so it does not stay.
    const QStringList said = test::sandbox().prompts.texts();
    EXPECT_TRUE(window.cells().storeText(1, 1, "Elsewhere", GridModel::Origin::Dropped));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.cells().value(1, 1), input.GetName());
    ASSERT_EQ(test::sandbox().prompts.texts().size(), said.size() + 1);
    EXPECT_TRUE(
        test::sandbox().prompts.texts().back().endsWith("cannot take \"Elsewhere\"; it keeps " + input.GetName() + "."))
        << test::sandbox().prompts.texts().back().toStdString();
    EXPECT_FALSE(window.HoldsRefused());
}

TEST(GridSections, TheNameGridPutsBackARemovedName)
{
    Host host;
    host.keepsGrid = true;
    cNameGridWnd names(&host);
    names.cells().setSize(13, 2);
    names.cells().setValue(3, 1, "Bus A");
    names.cells().storeText(3, 1, "");
    EXPECT_EQ(names.cells().value(3, 1), "Bus A");
    EXPECT_EQ(test::sandbox().prompts.texts(), QStringList{"Phasor Name To Report must not be empty"});
    names.cells().storeText(3, 1, "A name longer than sixteen");
    EXPECT_EQ(names.cells().value(3, 1), "A name longer th");
}

TEST(GridSections, AFormControlShowsTheClampedValueOrKeepsARefusedTypingThatTheFormWillNotTake)
{
    ConfigurationBuilder builder({.version = 203, .generation = generation::r3With18Channels});
    CAnalogCfg& input = builder.analog("Va");
    Controls form;
    QLineEdit angle;
    form.widgets = {{1297, &angle}};
    const std::unique_ptr<cGridSection> analog = CreateAnalogGridSection(60);
    angle.setText("200");
    EXPECT_TRUE(analog->FindByControl(1297)->UpdateFromControl(form, input) & Changed);
    EXPECT_EQ(angle.text(), "180");

    CIdCfg& id = builder.configuration().identification;
    QComboBox rate;
    rate.setEditable(true);
    form.widgets = {{1550, &rate}};
    const std::unique_ptr<cGridSection> identification = CreateIdGridSection();
    identification->LoadForm(id, form);
    const int before = id.sampleRate;
    rate.setEditText("100");
    EXPECT_EQ(identification->FindByControl(1550)->UpdateFromControl(form, id) & Accepted, 0u);
    EXPECT_EQ(rate.currentText(), "100");
    EXPECT_EQ(refusedText(&rate), "100");
    // Taken whole or not at all: the form is refused while the rate shows what it cannot take.
    unsigned result = 0;
    EXPECT_FALSE(identification->SaveForm(id, form, result));
    EXPECT_EQ(id.sampleRate, before);
    EXPECT_EQ(result, 0u);
    // Filled again from the model, the control holds no refusal.
    identification->LoadForm(id, form);
    EXPECT_EQ(refusedText(&rate), std::nullopt);
    EXPECT_TRUE(identification->SaveForm(id, form, result));
}

TEST(GridSections, TheStylesFollowTheSettingsVersionAndTheEditorsLock)
{
    GridStyles styles;
    style::registerCellStyles(styles, 2);
    EXPECT_TRUE(styles.resolve(style::Notify).readOnly);
    EXPECT_TRUE(styles.resolve(style::Notify).checkBox);
    EXPECT_TRUE(styles.resolve(style::SumOAngle).readOnly);
    style::applySettingsVersion(styles, 3);
    EXPECT_FALSE(styles.resolve(style::Notify).readOnly);
    EXPECT_TRUE(styles.resolve(style::TrendComboBox).readOnly);
    style::applySettingsVersion(styles, 203);
    EXPECT_FALSE(styles.resolve(style::SumOAngle).readOnly);
    EXPECT_FALSE(styles.resolve(style::TrendComboBox).readOnly);
    EXPECT_EQ(styles.resolve(style::HarmChoices).choices.front(), "2");

    style::enableBase(styles, false);
    EXPECT_TRUE(styles.resolve(style::GridDefault).readOnly);
    EXPECT_TRUE(styles.resolve(style::TrueFalse).readOnly);
    style::enableBase(styles, true);
    EXPECT_FALSE(styles.resolve(style::GridDefault).readOnly);
    EXPECT_TRUE(styles.resolve(style::ReadOnly).readOnly);
}

TEST(GridSections, TheTrendGridIsHeadedAndItsFreeOptionsAreWorkedOutOncePerChangeOfItsMeters)
{
    ConfigurationBuilder builder({.version = 7});
    CAnalogCfg& input = builder.analog("Va");
    cTrend& trend = builder.trend();
    const QString meter = input.GetMeterName(0);
    trend.meters[0] = ceTrendOption{};
    trend.meters[0].function = &input;
    trend.meters[0].meter = 0;
    trend.meters[0].option = Minimum;

    const std::unique_ptr<cGridSection> section = CreateTrendGridSection();
    Controls form;
    Host host;
    cVoranGridWnd window(&host);
    std::uint64_t before = trendUseComputations();
    section->LoadFormGrid(trend, form, window.cells());
    EXPECT_LE(trendUseComputations() - before, 1u);
    // The row above the block heads its columns; the column left of it names the rows.
    QStringList heads;
    for (int column = 1; column <= 4; ++column)
        heads.append(window.cells().value(0, column));
    EXPECT_EQ(heads, (QStringList{"Column 1", "Option", "Column 2", "Option"}));
    EXPECT_EQ(window.cells().value(1, 0), "Row 1");
    EXPECT_EQ(window.cells().value(30, 0), "Row 30");

    // Filling again, and every list the grid may ask for while it paints, reuse what was worked out.
    before = trendUseComputations();
    section->LoadFormGrid(trend, form, window.cells());
    int quantity = -1;
    int option = -1;
    for (int row = 0; row < window.cells().rowCount(); ++row) {
        for (int column = 0; column < window.cells().columnCount(); ++column) {
            const cGridElement* pair = cGridSection::elementAt(window.cells(), row, column);
            if (!pair)
                continue;
            ASSERT_TRUE(pair->entry->GetChoiceList(*pair->model, pair->model).has_value());
            if (pair->entry->member().key() == "IX3")
                (dynamic_cast<cGrideTrendOption*>(pair->entry) ? option : quantity) = row * 100 + column;
        }
    }
    EXPECT_EQ(trendUseComputations(), before);
    ASSERT_GE(quantity, 0);
    ASSERT_GE(option, 0);

    // One meter dropped into a slot is one change: the slot's option and every other cell follow from one pass.
    EXPECT_TRUE(window.cells().storeText(quantity / 100, quantity % 100, meter));
    EXPECT_EQ(trendUseComputations(), before + 1);
    EXPECT_EQ(trend.meters[2].function, &input);
    EXPECT_EQ(window.cells().value(option / 100, option % 100), "Damped");
    const cGridElement* pair = cGridSection::elementAt(window.cells(), option / 100, option % 100);
    ASSERT_NE(pair, nullptr);
    const QStringList free = *pair->entry->GetChoiceList(*pair->model, pair->model);
    EXPECT_EQ(free, (QStringList{"Damped", "Undamped", "Avg", "Max"}));
    EXPECT_EQ(trendUseComputations(), before + 1);
}

TEST(GridSections, OptionsSwappedBetweenTwoTrendSlotsAreSavedAsSwapped)
{
    ConfigurationBuilder builder({.version = 7});
    CAnalogCfg& input = builder.analog("Va");
    CVoranCfg& configuration = builder.configuration();
    cTrend& trend = builder.trend();
    for (int slot : {0, 1}) {
        trend.meters[slot].function = &input;
        trend.meters[slot].meter = 0;
    }
    trend.meters[0].option = Damped;
    trend.meters[1].option = Undamped;
    cTrend edited = trend;
    edited.setOwner(&configuration);

    const std::unique_ptr<cGridSection> section = CreateTrendGridSection();
    Controls form;
    Host host;
    cVoranGridWnd window(&host);
    section->LoadFormGrid(edited, form, window.cells());
    // The user frees Undamped in the first slot, gives Damped to the second, then Undamped to the first.
    const auto optionCell = [&](int slot) {
        for (int row = 0; row < window.cells().rowCount(); ++row) {
            for (int column = 0; column < window.cells().columnCount(); ++column) {
                const cGridElement* pair = cGridSection::elementAt(window.cells(), row, column);
                if (pair && dynamic_cast<cGrideTrendOption*>(pair->entry) &&
                    pair->entry->member().key() == "IX" + QString::number(slot + 1))
                    return std::pair(row, column);
            }
        }
        return std::pair(-1, -1);
    };
    const auto [firstRow, firstColumn] = optionCell(0);
    const auto [secondRow, secondColumn] = optionCell(1);
    ASSERT_GE(firstRow, 0);
    ASSERT_GE(secondRow, 0);
    EXPECT_TRUE(window.cells().storeText(firstRow, firstColumn, "Avg"));
    EXPECT_TRUE(window.cells().storeText(secondRow, secondColumn, "Damped"));
    EXPECT_TRUE(window.cells().storeText(firstRow, firstColumn, "Undamped"));
    ASSERT_EQ(std::pair(edited.meters[0].option, edited.meters[1].option), std::pair(Undamped, Damped));

    unsigned result = 0;
    EXPECT_TRUE(section->SaveFormGrid(trend, form, window.cells(), result));
    EXPECT_EQ(std::pair(trend.meters[0].option, trend.meters[1].option), std::pair(Undamped, Damped));
    EXPECT_TRUE(result & Changed);
}

TEST(GridSections, TheChannelGroupShowsEachFrequencyFunctionItHas)
{
    ConfigurationBuilder builder;
    builder.frequency(builder.analog("Va"));
    cVoranDspCfg& group = builder.configuration().channelGroup(0);
    const std::unique_ptr<cGridSection> section = CreateChannelGroupGridSection();
    QCheckBox first;
    QCheckBox second;
    Controls form;
    form.widgets = {{1512, &first}, {1513, &second}};
    const auto frequencies = [&] {
        return std::pair(group.GetIndexedPhasorAddress(FrequencyClass, 0) != nullptr,
                         group.GetIndexedPhasorAddress(FrequencyClass, 1) != nullptr);
    };
    ASSERT_NE(frequencies().first, frequencies().second);
    section->LoadForm(group, form);
    EXPECT_EQ(std::pair(first.isChecked(), second.isChecked()), frequencies());
    // Both boxes are read at once, as a printout or a form does: each keeps its own answer.
    QString one;
    QString two;
    unsigned state = 0;
    section->FindByControl(1512)->GetText(group, one, state);
    section->FindByControl(1513)->GetText(group, two, state);
    EXPECT_EQ(std::pair(one == "1", two == "1"), frequencies());
    QString typed = one == "1" ? "0" : "1";
    EXPECT_EQ(section->FindByControl(1512)->SetText(group, typed, &group), unsigned(Accepted));
    EXPECT_EQ(frequencies().first, one == "1");
}

TEST(GridSections, EveryTableIsBuiltOnceAndFoundByItsClass)
{
    GridSections sections;
    fillGridSections(sections, 50);
    cGridSection* analog = findGridSection(sections, AnalogInputClass);
    ASSERT_NE(analog, nullptr);
    fillGridSections(sections, 60);
    EXPECT_EQ(findGridSection(sections, AnalogInputClass), analog);
    for (eVoranCfgClass empty : {RecorderClass, PMUIdClass, CDRIdClass})
        EXPECT_EQ(sections[empty], nullptr);
    int built = 0;
    for (const auto& section : sections)
        built += section != nullptr;
    EXPECT_EQ(built, 19);
}

// Every text that a cell shows, and every choice of its drop list, is one that it takes back, for each table of the
// editor and each kind of function; a cell that refused one would hold the user at a value that the editor offered.
TEST(GridSections, EveryCellTakesBackWhatItShowsAndEveryChoiceThatItOffers)
{
    ConfigurationBuilder builder;
    const ConfigurationBuilder::ThreePhase volts = builder.threePhase("V");
    const ConfigurationBuilder::ThreePhase amps = builder.threePhase("I");
    builder.analog("Va", "Bus");
    builder.digital("Breaker");
    builder.sequence(volts);
    CWattsVarsCfg& power = builder.wattsVars(*volts[0], *amps[0]);
    builder.impedance(*volts[0], *amps[0]);
    builder.frequency(*volts[0]);
    builder.powerFactor(power);
    builder.logic(*volts[0]);
    builder.faultLocator(volts, amps, *volts[0]);
    GridSections sections;
    fillGridSections(sections, 60);
    CVoranCfg& configuration = builder.configuration();
    std::vector<CFiler*> objects;
    for (int group = 0; group < configuration.channelGroupCount(); ++group) {
        for (const auto& function : configuration.channelGroup(group).functions())
            objects.push_back(function.get());
    }
    std::set<int> tables;
    int tried = 0;
    int choices = 0;
    for (CFiler* object : objects) {
        cGridSection* section = sections[object->GetClass()].get();
        if (!section)
            continue;
        tables.insert(object->GetClass());
        Host host;
        cVoranGridWnd window(&host);
        int row = 0;
        section->BuildColumnHeaders(window.cells(), row);
        section->FillRow(*object, window.cells(), row);
        GridModel& cells = window.cells();
        for (int column = 0; column < cells.columnCount(); ++column) {
            if (!cGridSection::elementAt(cells, row, column) ||
                !(cells.flags(cells.index(row, column)) & Qt::ItemIsEditable))
                continue;
            const QString shown = cells.value(row, column);
            QStringList texts = cells.choicesAt(row, column);
            choices += static_cast<int>(texts.size());
            texts.prepend(shown);
            texts.append(shown);
            for (const QString& text : texts) {
                SCOPED_TRACE(
                    (QString::number(object->GetClass()) + ", column " + cells.value(1, column) + " \"" + text + "\"")
                        .toStdString());
                const qsizetype before = test::sandbox().prompts.texts().size();
                cells.storeText(row, column, text);
                QCoreApplication::processEvents();
                EXPECT_EQ(test::sandbox().prompts.texts().mid(before), QStringList());
                EXPECT_FALSE(window.HoldsRefused());
                ++tried;
            }
        }
    }
    // The forms' objects, through their bindings, as a form's control hands them its text.
    CFiler* trend = &builder.trend();
    CFiler* meters = &builder.meterGroup("Feeder");
    for (CFiler* object :
         std::initializer_list<CFiler*>{&configuration.identification, &configuration.limits,
                                        &configuration.storageAlarms, &configuration.channelGroup(0), trend, meters}) {
        cGridSection* section = sections[object->GetClass()].get();
        ASSERT_TRUE(section) << object->GetClass();
        tables.insert(object->GetClass());
        for (const auto& entry : section->entries()) {
            // The trend shows the alarm contact that the storage alarms choose, and edits none.
            if (object == trend && entry->member().key() == "ALMCONTACT")
                continue;
            QString shown;
            unsigned state = 0;
            entry->GetText(*object, shown, state);
            QStringList texts = entry->GetChoiceList(*object, object).value_or(QStringList());
            choices += static_cast<int>(texts.size());
            texts.prepend(shown);
            texts.append(shown);
            for (const QString& text : texts) {
                SCOPED_TRACE((QString::number(object->GetClass()) + ", " + entry->member().key() + " \"" + text + "\"")
                                 .toStdString());
                QString taken = text;
                EXPECT_TRUE(entry->SetText(*object, taken, object) & Accepted);
                ++tried;
            }
        }
    }
    EXPECT_GE(tables.size(), 15u);
    EXPECT_GT(tried, 300);
    EXPECT_GT(choices, 100);
}

} // namespace
} // namespace zek::cfgedit
