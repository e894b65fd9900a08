#include "plugins/config_editor/cells/voran_grid_wnd.h"
#include "plugins/config_editor/print/stub_editor.h"
#include "plugins/config_editor/tables/binding_tables.h"
#include "plugins/config_editor/views/sections/quantity_tree.h"
#include "plugins/config_editor/views/sections/trend_view.h"
#include "support/configuration/configuration_builder.h"
#include "support/sandbox.h"

#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace zek::cfgedit {
namespace {

using namespace voran;

struct TrendView : testing::Test {
    TrendView()
    {
        builder.element("Line1");
        builder.analog("Va");
        builder.configuration().trend.emplace();
        builder.configuration().trend->setOwner(&builder.configuration());
        fillGridSections(sections, 60);
        editor.sections[TrendClass] = sections[TrendClass].get();
        editor.settingVersion = 7;
        view = new cTrendView;
        view->setParent(&editor);
        view->OnInitialUpdate();
        ChangeFlags changed = 0;
        CFiler* previous = nullptr;
        view->SetFiler(changed, previous, &*builder.configuration().trend);
    }

    /// The first node that offers a meter to drag.
    QTreeWidgetItem* draggable() const
    {
        for (QTreeWidgetItemIterator it(&view->quantities()); *it; ++it)
            if (!QuantityTree::dragText(**it).isEmpty())
                return *it;
        return nullptr;
    }

    zek::test::ConfigurationBuilder builder{{.version = 7}};
    GridSections sections;
    test::StubEditor editor{builder.configuration()};
    cTrendView* view;
};

TEST_F(TrendView, AQuantityDroppedIntoTheGridIsTrendedOnceTheViewSaves)
{
    const QTreeWidgetItem* meter = draggable();
    ASSERT_TRUE(meter);
    const QString name = QuantityTree::dragText(*meter);
    EXPECT_TRUE(name.startsWith("Line1:Va")) << name.toStdString();

    // A drop is stored as typed, into the first quantity of the first row.
    ASSERT_TRUE(view->grid().cells().storeText(1, 1, name, GridModel::Origin::Dropped));
    EXPECT_TRUE(editor.saveEnabled);
    EXPECT_NE(view->replica().meters[0].function, nullptr);
    EXPECT_EQ(builder.configuration().trend->meters[0].function, nullptr);

    ChangeFlags changed = 0;
    ASSERT_TRUE(view->SaveData(changed));
    EXPECT_EQ(builder.configuration().trend->meters[0].function, view->replica().meters[0].function);
    EXPECT_TRUE(changed & change::value);
}

TEST_F(TrendView, AMeterWhoseOptionsAreAllTakenCannotBeDragged)
{
    QTreeWidgetItem* meter = draggable();
    ASSERT_TRUE(meter);
    const QString name = QuantityTree::dragText(*meter);
    // Every option of that meter goes into the trend, one slot each.
    for (int option = 0; option < ceTrendOption::optionCount; ++option) {
        const int row = 1 + option / 2;
        const int column = option % 2 ? 3 : 1;
        ASSERT_TRUE(view->grid().cells().storeText(row, column, name, GridModel::Origin::Dropped)) << option;
        view->grid().cells().storeText(row, column + 1, *ceTrendOption::GetChoice(option));
    }
    EXPECT_TRUE(QuantityTree::dragText(*meter).isEmpty());
}

TEST_F(TrendView, EachColumnOfTheGridIsCaptionedAndTheCaptionsCannotBeEdited)
{
    const GridModel& cells = view->grid().cells();
    QStringList captions;
    for (int column = 1; column < 5; ++column)
        captions << cells.value(0, column);
    EXPECT_EQ(captions, (QStringList{"Column 1", "Option", "Column 2", "Option"}));
    EXPECT_FALSE(cells.flags(cells.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_EQ(cells.value(1, 0), "Row 1");
}

} // namespace
} // namespace zek::cfgedit
