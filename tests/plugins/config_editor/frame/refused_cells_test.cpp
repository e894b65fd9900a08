// A typing that a cell of the editor's grids, or a field of its forms, cannot take: it stays where the user sees it,
// is said once, and keeps the node and the editor until a value that it takes is typed.
#include "editor_frame_fixture.h"

#include "platform/ui/in_place_edit.h"
#include "plugins/config_editor/cells/grid_element.h"
#include "plugins/config_editor/cells/grid_entry.h"
#include "plugins/config_editor/cells/grid_section.h"
#include "plugins/config_editor/views/functions/function_controls.h"

#include <QTimer>

namespace zek::cfgedit {
namespace {

/// A cell of a grid on the right that shows a binding.
struct ShownCell {
    Grid* grid = nullptr;
    QModelIndex index;

    QString shown() const { return index.data().toString(); }
    /// What the cell's binding reads from the configuration.
    QString held() const
    {
        const cGridElement* link = cGridSection::elementAt(grid->cells(), index.row(), index.column());
        QString text;
        unsigned state = 0;
        if (link)
            link->entry->GetText(*link->model, text, state);
        return text;
    }
};

/// The first cell of the grids on the right that shows the member of that key in the settings file.
ShownCell cellOf(const cVoranCfgFrame& frame, const QString& key)
{
    QWidget* view = frame.GetRHSView();
    for (Grid* grid : view ? view->findChildren<Grid*>() : QList<Grid*>()) {
        const GridModel& cells = grid->cells();
        for (int row = 0; grid->isVisible() && row < cells.rowCount(); ++row) {
            for (int column = 0; column < cells.columnCount(); ++column) {
                const cGridElement* link = cGridSection::elementAt(cells, row, column);
                if (link && link->entry && link->entry->member().key() == key)
                    return {grid, cells.index(row, column)};
            }
        }
    }
    return {};
}

/// Lets what the last step posted run, and what that posted in turn, however long a busy machine takes to paint: a
/// box that a grid says once it has done with its editors comes, and is counted, before the next step.
void settle()
{
    QTest::qWait(20);
    for (int round = 0; round < 3; ++round) {
        bool reached = false;
        QTimer::singleShot(0, [&reached] { reached = true; });
        while (!reached)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

QString refusal(const QString& field, const QString& typed, const QString& held)
{
    return QString("%1 cannot take \"%2\"; it holds %3 until a value that it takes is typed.").arg(field, typed, held);
}

struct RefusedCells : EditorFrame {
    RefusedCells()
    {
        builder.digital("Breaker");
        openBuilt();
        workbook.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&workbook));
        frame->SelectTree();
    }

    void clickNode(const QStringList& path) const
    {
        QTreeView* view = tree().treeWidget(Which::Channel);
        QStandardItem* item = find(Which::Channel, path);
        ASSERT_TRUE(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item->index()).center());
    }
    /// Opens the cell's editor and types into it.
    static QLineEdit* typeInto(const ShownCell& cell, const QString& typed)
    {
        cell.grid->setFocus();
        cell.grid->setCurrentIndex(cell.index);
        QTest::keyClick(cell.grid, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!editor || !inPlaceEditorOf(editor))
            return nullptr;
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        return editor;
    }
    QString selected() const { return tree().selectedNode()->text(); }
    QStringList said() const { return sandbox().prompts.texts(); }
};

TEST_F(RefusedCells, ATypingThatAGridCellCannotTakeStaysThereAndIsSaidAndKeepsTheNodeUntilItIsMended)
{
    const QStringList analog{"Channel Group 1", "Analog Inputs", "1: Line1:Va:Bus"};
    const QStringList digitals{"Channel Group 1", "External Inputs"};
    struct RefusingCell {
        QStringList node;
        QString key;
        QString field;
        QStringList refused;
        QString mended;
    };
    const std::vector<RefusingCell> cells{
        {analog, "H_MAG_D", "Delay", {"-5", "abc", "0,5", "5abc"}, "2"},
        {analog, "H_MAG_T", "Limit", {"abc", "0,5", "5abc", "1e"}, "130"},
        // A digital input's delay, in thousandths of a second, in the grid of every input.
        {digitals, "DELAY", "Delay", {"-5", "abc", "0,5", "5ms"}, "25"},
    };
    const std::vector<std::pair<QString, std::function<void(QLineEdit&)>>> endings{
        {"Enter", [](QLineEdit& editor) { QTest::keyClick(&editor, Qt::Key_Return); }},
        {"Tab", [](QLineEdit& editor) { QTest::keyClick(&editor, Qt::Key_Tab); }},
        {"a click on another node", [this](QLineEdit&) { clickNode({"Identification"}); }},
        {"Close", [this](QLineEdit&) { QTest::mouseClick(&closeButton(), Qt::LeftButton); }},
    };
    for (const RefusingCell& edited : cells) {
        for (const QString& typed : edited.refused) {
            for (const auto& [ending, end] : endings) {
                SCOPED_TRACE(
                    (edited.node.join('/') + ", " + edited.key + ", \"" + typed + "\", " + ending).toStdString());
                select(Which::Channel, edited.node);
                ShownCell cell = cellOf(*frame, edited.key);
                ASSERT_TRUE(cell.grid);
                const QString held = cell.held();
                ASSERT_EQ(cell.shown(), held);
                const QColor background = cell.index.data(Qt::BackgroundRole).value<QColor>();
                const qsizetype before = said().size();
                QLineEdit* editor = typeInto(cell, typed);
                ASSERT_TRUE(editor);
                end(*editor);
                settle();

                // The typing stays in the cell, marked; the configuration keeps its value; the user is told once.
                ASSERT_FALSE(closed());
                ASSERT_EQ(selected(), edited.node.back());
                cell = cellOf(*frame, edited.key);
                ASSERT_TRUE(cell.grid);
                EXPECT_EQ(cell.shown(), typed);
                EXPECT_EQ(cell.held(), held);
                EXPECT_NE(cell.index.data(Qt::BackgroundRole).value<QColor>(), background);
                EXPECT_EQ(said().mid(before), QStringList{refusal(edited.field, typed, held)});
                EXPECT_TRUE(ui.saveRequests.empty());

                // Another node and Close wait, and say why.
                clickNode({"Identification"});
                settle();
                EXPECT_EQ(selected(), edited.node.back());
                QTest::mouseClick(&closeButton(), Qt::LeftButton);
                settle();
                ASSERT_FALSE(closed());
                EXPECT_TRUE(ui.saveRequests.empty());
                EXPECT_EQ(said().size(), before + 3);
                EXPECT_EQ(cell.shown(), typed);

                // A value that the cell takes mends it, and the node goes ahead.
                editor = typeInto(cell, edited.mended);
                ASSERT_TRUE(editor);
                QTest::keyClick(editor, Qt::Key_Return);
                settle();
                EXPECT_EQ(said().size(), before + 3);
                EXPECT_EQ(cell.held(), cell.shown());
                EXPECT_EQ(cell.index.data(Qt::BackgroundRole).value<QColor>(), background);
                clickNode({"Identification"});
                settle();
                EXPECT_EQ(selected(), "Identification");
            }
        }
    }
    // Saved as mended.
    ui.names = {{"Mended"}};
    pressClose();
    EXPECT_TRUE(waitUntil([&] { return closed(); }, patience));
    EXPECT_EQ(ui.saveRequests.size(), 1u);
}

// Switching units re-expresses the numbers that the cells show: a typing that a cell refused is mended first.
TEST_F(RefusedCells, TheUnitsWaitForATypingThatACellRefused)
{
    select(Which::Channel, {"Channel Group 1", "Analog Inputs", "1: Line1:Va:Bus"});
    const ShownCell cell = cellOf(*frame, "H_MAG_T");
    ASSERT_TRUE(cell.grid);
    auto& units = *frame->findChild<QPushButton*>("units");
    ASSERT_TRUE(units.isEnabled());
    const QString offered = units.text();
    QLineEdit* editor = typeInto(cell, "abc");
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    settle();

    units.click();
    settle();
    EXPECT_EQ(units.text(), offered);
    EXPECT_EQ(cell.shown(), "abc");
    EXPECT_EQ(said().size(), 2);
}

// The console asks before its exit: a field still being typed into is left, and what it refused keeps the editor.
TEST_F(RefusedCells, AFieldBeingTypedIntoIsLeftAndWhatItRefusedKeepsTheEditorWhenTheConsoleAsks)
{
    select(Which::Channel, {"Channel Group 1", "External Inputs", "1: Line1:EI:Breaker"});
    auto* delay = qobject_cast<QLineEdit*>(frame->rhsView()->controlById(controls::digital::delay));
    ASSERT_TRUE(delay);
    const QString held = delay->text();
    delay->setFocus();
    delay->selectAll();
    QTest::keyClicks(delay, "-5");
    ASSERT_TRUE(delay->hasFocus());

    EXPECT_TRUE(tree().holdsRefusedEdit());
    EXPECT_EQ(said(), QStringList{refusal("Delay", "-5", held)});
    EXPECT_EQ(delay->text(), "-5");
    EXPECT_TRUE(delay->hasFocus());

    delay->selectAll();
    QTest::keyClicks(delay, "25");
    EXPECT_FALSE(tree().holdsRefusedEdit());
    EXPECT_TRUE(delay->hasFocus());
    EXPECT_EQ(said().size(), 1);
}

// A whole number is read whole: neither a fraction nor the number that a text begins with is taken for it.
TEST_F(RefusedCells, AFieldOfWholeNumbersRefusesAFractionOrTextAfterTheNumberAndKeepsTheTyping)
{
    const auto typeInterval = [this](const QString& typed) {
        select(Which::Channel, {"Trend"});
        auto* interval = frame->findChild<QLineEdit*>("control1349");
        ASSERT_TRUE(interval);
        interval->setFocus();
        interval->selectAll();
        QTest::keyClicks(interval, typed);
        clickNode({"Identification"});
        settle();
    };
    for (const QString typed : {"0.5", "25abc", "0x1A"}) {
        SCOPED_TRACE(typed.toStdString());
        const qsizetype before = said().size();
        typeInterval(typed);
        EXPECT_EQ(selected(), "Trend");
        auto* interval = frame->findChild<QLineEdit*>("control1349");
        ASSERT_TRUE(interval);
        EXPECT_EQ(interval->text(), typed);
        ASSERT_EQ(said().size(), before + 1);
        EXPECT_TRUE(said().back().startsWith(QString("Interval cannot take \"%1\"").arg(typed)))
            << said().back().toStdString();
    }
    typeInterval("120");
    EXPECT_EQ(selected(), "Identification");
    ASSERT_TRUE(frame->GetpVoranCfg()->trend);
    EXPECT_EQ(frame->GetpVoranCfg()->trend->interval, 120);
}

// A form is stored whole or not at all: a field that refuses its typing keeps every other field of the form from the
// configuration too, until it is mended, and then all of them reach it.
TEST_F(RefusedCells, AFormWithARefusedFieldStoresNoneOfItsFieldsUntilItIsMended)
{
    const auto input = [this]() -> const voran::CPhasor* {
        for (const auto& function : frame->GetpVoranCfg()->channelGroup(0).functions()) {
            if (dynamic_cast<const voran::CDigitalCfg*>(function.get()))
                return function.get();
        }
        return nullptr;
    };
    select(Which::Channel, {"Channel Group 1", "External Inputs", "1: Line1:EI:Breaker"});
    auto* description = qobject_cast<QLineEdit*>(frame->rhsView()->controlById(controls::function::description));
    auto* delay = qobject_cast<QLineEdit*>(frame->rhsView()->controlById(controls::digital::delay));
    ASSERT_TRUE(description && delay && input());
    const QString heldDelay = delay->text();
    description->setFocus();
    description->selectAll();
    QTest::keyClicks(description, "Trip coil");
    delay->setFocus();
    delay->selectAll();
    QTest::keyClicks(delay, "-5");

    QTest::mouseClick(&closeButton(), Qt::LeftButton);
    settle();
    ASSERT_FALSE(closed());
    EXPECT_EQ(said(), QStringList{refusal("Delay", "-5", heldDelay)});
    EXPECT_EQ(input()->GetDescription(), "Breaker");
    EXPECT_EQ(description->text(), "Trip coil");
    EXPECT_EQ(delay->text(), "-5");

    delay->selectAll();
    QTest::keyClicks(delay, "25");
    clickNode({"Identification"});
    settle();
    EXPECT_EQ(selected(), "Identification");
    EXPECT_EQ(input()->GetDescription(), "Trip coil");
    EXPECT_EQ(said().size(), 1);
}

// A click on another cell closes the editor as the grid opens one on the cell clicked: the box that says the typing
// was refused, which takes the focus and runs events, waits until the grid is done, and the editor opened stays.
TEST_F(RefusedCells, ARefusedTypingEndedByAClickOnAnotherCellIsSaidOnceTheGridHasOpenedItsEditor)
{
    select(Which::Channel, {"Channel Group 1", "External Inputs"});
    const ShownCell delay = cellOf(*frame, "DELAY");
    ASSERT_TRUE(delay.grid);
    const QModelIndex other = delay.grid->cells().index(delay.index.row() - 2, delay.index.column());
    ASSERT_TRUE(other.flags() & Qt::ItemIsEditable);
    const QString held = delay.held();
    // As a box does: it takes the focus, and its own events run.
    sandbox().prompts.onMessage = [](const prompts::Message&) {
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };
    QLineEdit* editor = typeInto(delay, "0,5");
    ASSERT_TRUE(editor);
    QTest::mouseClick(delay.grid->viewport(), Qt::LeftButton, {}, delay.grid->visualRect(other).center());
    settle();
    sandbox().prompts.onMessage = {};

    EXPECT_EQ(said(), QStringList{refusal("Delay", "0,5", held)});
    EXPECT_EQ(delay.shown(), "0,5");
    EXPECT_EQ(delay.held(), held);
    EXPECT_EQ(delay.grid->currentIndex(), other);
    ASSERT_FALSE(closed());
}

// A click on another node ends the edit, and the tree, which may not leave the node, says so at once; the cell's own
// word, due once its grid is done, comes while that box is up and is not a second box.
TEST_F(RefusedCells, ARefusedTypingEndedByAClickOnAnotherNodeIsSaidInOneBox)
{
    select(Which::Channel, {"Channel Group 1", "Analog Inputs", "1: Line1:Va:Bus"});
    const ShownCell limit = cellOf(*frame, "H_MAG_T");
    ASSERT_TRUE(limit.grid);
    const QString held = limit.held();
    sandbox().prompts.onMessage = [](const prompts::Message&) { QCoreApplication::processEvents(); };
    QLineEdit* editor = typeInto(limit, "0,5");
    ASSERT_TRUE(editor);
    clickNode({"Identification"});
    settle();
    sandbox().prompts.onMessage = {};

    EXPECT_EQ(said(), QStringList{refusal("Limit", "0,5", held)});
    EXPECT_EQ(selected(), "1: Line1:Va:Bus");
    EXPECT_EQ(limit.shown(), "0,5");
}

} // namespace
} // namespace zek::cfgedit
