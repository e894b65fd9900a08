#include "platform/ui/grid_styles.h"
#include "plugins/config_editor/cells/cell_styles.h"
#include "plugins/config_editor/cells/grid_columns.h"
#include "plugins/config_editor/cells/voran_grid_wnd.h"
#include "plugins/config_editor/tables/binding_tables.h"
#include "support/configuration/configuration_builder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace zek::cfgedit {
namespace {

using namespace voran;
using test::ConfigurationBuilder;

struct Host : GridHost {
    void itemChanged(unsigned bits) override { changes.push_back(bits); }
    std::vector<unsigned> changes;
};

/// A table of analog inputs, as the generic view shows one, on a form with a control after the grid.
struct AnalogTable : testing::Test {
    AnalogTable()
    {
        builder.element("Line1");
        first = &builder.analog("Va");
        builder.analog("Vb");
        style::registerCellStyles(styles, 7);
        window = new cVoranGridWnd(&host);
        window->cells().shareStyles(&styles);
        before = new QLineEdit;
        after = new QLineEdit;
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(before);
        layout->addWidget(window);
        layout->addWidget(after);
        int next = 0;
        section->BuildColumnHeaders(window->cells(), next);
        section->FillRow(*first, window->cells(), next);
        row = next;
        form.resize(1200, 300);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    ConfigurationBuilder builder;
    CAnalogCfg* first = nullptr;
    std::unique_ptr<cGridSection> section = CreateAnalogGridSection(60);
    GridStyles styles;
    Host host;
    QWidget form;
    cVoranGridWnd* window = nullptr;
    QLineEdit* before = nullptr;
    QLineEdit* after = nullptr;
    int row = 0;
};

TEST_F(AnalogTable, AChoiceFromTheBindingsListIsStoredAndFilesTheFunctionAgain)
{
    const int channel = columnOf(*section, "INDEX");
    ASSERT_GT(channel, 0);
    window->setCurrentIndex(window->cells().index(row, channel));
    window->edit(window->cells().index(row, channel));
    auto* list = window->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    // The second input's slot is taken, so the list does not offer it.
    EXPECT_EQ(list->findText("2"), -1);
    const int free = list->findText("5");
    ASSERT_GE(free, 0);
    list->setCurrentIndex(free);
    emit list->activated(free);
    QTest::qWait(20);
    EXPECT_EQ(first->GetChannelNumber(), 5);
    EXPECT_EQ(builder.configuration().channelGroup(0).function<CAnalogCfg>(5), first);
    EXPECT_EQ(builder.configuration().channelGroup(0).function<CAnalogCfg>(1), nullptr);
    EXPECT_EQ(window->cells().value(row, channel), "5");
    ASSERT_EQ(host.changes.size(), 1u);
    EXPECT_TRUE(host.changes.front() & ChannelChanged);
}

TEST_F(AnalogTable, TabLeavesTheGridForTheFormsNextControl)
{
    window->setFocus();
    window->setCurrentIndex(window->cells().index(row, 2));
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    window->setFocus();
    QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(before->hasFocus());
}

} // namespace
} // namespace zek::cfgedit
