#include "platform/ui/grid_styles.h"
#include "plugins/config_editor/cells/cell_styles.h"
#include "plugins/config_editor/cells/grid_columns.h"
#include "plugins/config_editor/cells/voran_grid_wnd.h"
#include "plugins/config_editor/tables/binding_tables.h"
#include "support/configuration/configuration_builder.h"
#include "support/sandbox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace zek::cfgedit {
namespace {

using namespace voran;
using test::ConfigurationBuilder;

struct Host : GridHost {
    void itemChanged(unsigned bits) override { changes.push_back(bits); }
    void OnGridCellChanged(const cGridElement*, const QString& text) override { told.push_back(text); }
    std::vector<unsigned> changes;
    std::vector<QString> told;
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return first->GetChannelNumber() == 5; }));
    EXPECT_EQ(builder.configuration().channelGroup(0).function<CAnalogCfg>(5), first);
    EXPECT_EQ(builder.configuration().channelGroup(0).function<CAnalogCfg>(1), nullptr);
    EXPECT_EQ(window->cells().value(row, channel), "5");
    ASSERT_EQ(host.changes.size(), 1u);
    EXPECT_TRUE(host.changes.front() & ChannelChanged);
}

TEST_F(AnalogTable, ACellTypedKeyByKeyTakesWhatItsFieldHoldsAndReachesTheInputOnceWhenItsEditEnds)
{
    struct Typing {
        const char* column;
        const char* typed;
        Qt::Key end;
        const char* shown; ///< what the input holds once the edit is kept
    };
    const Typing typings[] = {
        {"DESC", "West feeder 12 A", Qt::Key_Escape, nullptr},
        {"DESC", "West feeder 12 A", Qt::Key_Return, "West feeder "},
        {"ANGLE_OFFSET", "45", Qt::Key_Escape, nullptr},
        {"ANGLE_OFFSET", "45", Qt::Key_Return, "45.00"},
    };
    const auto description = [&] { return first->GetDescription(); };
    const auto angle = [&] { return QString::asprintf("%.2f", first->angleOffset); };
    form.activateWindow();
    for (const Typing& typing : typings) {
        SCOPED_TRACE(std::string(typing.column) + " " + std::to_string(typing.end));
        const int column = columnOf(*section, typing.column);
        ASSERT_GT(column, 0);
        const std::function<QString()> held =
            QString(typing.column) == "DESC" ? std::function<QString()>(description) : angle;
        const QString before = held();
        host.told.clear();
        host.changes.clear();
        window->setFocus();
        window->setCurrentIndex(window->cells().index(row, column));
        QTest::keyClick(window, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        for (const QChar key : QString(typing.typed)) {
            QTest::keyClick(editor, key.toLatin1());
            EXPECT_EQ(held(), before) << "nothing reaches the input while it is typed";
        }
        EXPECT_TRUE(host.told.empty());
        QTest::keyClick(editor, typing.end);
        const bool kept = typing.end != Qt::Key_Escape;
        // What is kept reaches the input once the editor has gone; then nothing more.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !kept || !host.told.empty(); }));
        QTest::qWait(20);
        EXPECT_EQ(held(), kept ? QString(typing.shown) : before);
        EXPECT_EQ(host.told.size(), kept ? 1u : 0u);
        EXPECT_TRUE(test::sandbox().prompts.messages.empty()) << "the editor took no more than the field holds";
    }
    EXPECT_EQ(first->GetDescription(), "West feeder ");
    EXPECT_FLOAT_EQ(first->angleOffset, 45.0f);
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
