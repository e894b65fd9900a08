// Every grid of the editor that edits in place, found by walking both trees, with every way an edit ends.
#include "plugins/config_editor/frame/editor_frame_fixture.h"

#include "platform/ui/commands.h"
#include "platform/ui/in_place_edit.h"
#include "support/command_endings.h"

#include <QApplication>
#include <QCloseEvent>

#include <map>
#include <optional>
#include <typeinfo>

namespace zek::cfgedit {
namespace {

/// A node of a tree by its rows from the top, which a new label leaves as they are.
struct NodeAt {
    Which tree;
    std::vector<int> rows;
    QString label;
};

/// A cell of the n-th editing grid of a node's view.
struct EditedCell {
    NodeAt node;
    int grid = 0;
    int row = 0;
    int column = 0;
    bool dropList = false;
    QString style;
};

/// The window's close asks the frames, as the console's main window does.
struct ClosingFramesOnClose : QObject {
    explicit ClosingFramesOnClose(QPointer<cVoranCfgFrame>& frame) : frame(frame) {}
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();
        if (frame)
            frame->IssueCloseCommand();
        return true;
    }
    QPointer<cVoranCfgFrame>& frame;
};

struct EditingViews : EditorFrame {
    EditingViews()
    {
        builder = test::ConfigurationBuilder({.version = 203});
        document.mCurrentIED.hasPmuModule = true;
        builder.element("Line1");
        const auto volts = builder.threePhase("V", "Bus");
        const auto amps = builder.threePhase("I", "Feed");
        builder.digital("Breaker");
        builder.summation("ISum", {amps[0], amps[1]});
        auto& sequenceVolts = builder.sequence(volts);
        auto& sequenceAmps = builder.sequence(amps);
        auto& power = builder.wattsVars(sequenceVolts, sequenceAmps);
        builder.impedance(sequenceVolts, sequenceAmps);
        builder.powerFactor(power);
        builder.frequency(*volts[0]);
        builder.logic(*volts[1]);
        builder.faultLocator(volts, amps, *amps[0]);
        builder.meterGroup("Feeders");
        builder.trend();
        workbook.installEventFilter(&closer);
    }

    /// Opens a configuration that holds every kind of node the trees have, unchanged since it was saved.
    void openEveryKind()
    {
        openBuilt();
        ASSERT_TRUE(frame->runCommand(EditorCommand::NewPmu));
        ASSERT_TRUE(frame->runCommand(EditorCommand::NewCdr));
        // New, they are not yet a change to save.
        EXPECT_FALSE(frame->isModified());
        workbook.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&workbook));
    }
    /// The same configuration afresh, so that what an earlier edit changed (a channel unassigned, a row gone) does
    /// not decide what the next one finds.
    void afresh()
    {
        if (!closed()) {
            ui.names = {{{}, SaveCode::ExitWithoutSaving}};
            ui.discards = {true};
            frame->IssueCloseCommand();
            ASSERT_TRUE(waitUntil([&] { return closed(); }, patience));
        }
        openEveryKind();
    }
    void reopen(const QString& name)
    {
        const QString path = document.mCurrentIED.configsFolder + '/' + name + ".vrs";
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        open(path);
        ASSERT_TRUE(frame && frame->treeView());
        ASSERT_FALSE(frame->isModified());
        workbook.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&workbook));
    }

    std::vector<NodeAt> everyNode() const
    {
        std::vector<NodeAt> nodes;
        for (const Which which : {Which::Element, Which::Channel}) {
            const std::function<void(QStandardItem&, std::vector<int>)> walk = [&](QStandardItem& item,
                                                                                   std::vector<int> rows) {
                for (int row = 0; row < item.rowCount(); ++row) {
                    std::vector<int> at = rows;
                    at.push_back(row);
                    nodes.push_back({which, at, item.child(row)->text()});
                    walk(*item.child(row), at);
                }
            };
            walk(*model(which).invisibleRootItem(), {});
        }
        return nodes;
    }
    QModelIndex indexOf(const NodeAt& node) const
    {
        QModelIndex index;
        for (const int row : node.rows)
            index = model(node.tree).index(row, 0, index);
        return index;
    }
    void show(const NodeAt& node) const
    {
        if (tree().currentTreeWidget() != tree().treeWidget(node.tree))
            frame->SelectTree();
        ASSERT_EQ(tree().currentTreeWidget(), tree().treeWidget(node.tree));
        tree().treeWidget(node.tree)->setCurrentIndex(indexOf(node));
    }
    /// Another node at the top of the same tree.
    NodeAt elsewhere(const NodeAt& node) const { return {node.tree, {node.rows.front() == 0 ? 1 : 0}, {}}; }

    /// The grids of the view on the right that edit in place.
    std::vector<Grid*> editingGrids() const
    {
        std::vector<Grid*> grids;
        QWidget* view = frame->GetRHSView();
        for (Grid* grid : view ? view->findChildren<Grid*>() : QList<Grid*>()) {
            if (grid->isVisible() && grid->editTriggers() != QAbstractItemView::NoEditTriggers)
                grids.push_back(grid);
        }
        return grids;
    }
    static bool editable(const Grid& grid, int row, int column)
    {
        const QModelIndex index = grid.model()->index(row, column);
        // A cell that the view styles for editing; an unstyled cell is a blank part of the layout.
        return (index.flags() & Qt::ItemIsEditable) && !grid.cells().cellStyle(row, column).isEmpty() &&
               !grid.cells().styleAt(row, column).checkBox && !grid.isRowHidden(row) && !grid.isColumnHidden(column) &&
               grid.columnWidth(column) > 0;
    }
    static bool hasOtherChoice(const Grid& grid, int row, int column)
    {
        const QStringList choices = grid.cells().choicesAt(row, column);
        return std::ranges::any_of(choices,
                                   [&](const QString& choice) { return choice != grid.cells().value(row, column); });
    }

    /// Every grid of every node's view, by the view's class and the grid's place in it, with a typed and a drop-list
    /// cell where it has them; and every style of cell that each grid kind edits.
    struct Found {
        std::vector<std::vector<EditedCell>> kinds;
        std::vector<EditedCell> styles;
    };
    Found collect()
    {
        Found found;
        auto& [kinds, styles] = found;
        std::map<QString, std::size_t> kindOf;
        std::map<QString, bool> styleSeen;
        for (const NodeAt& node : everyNode()) {
            show(node);
            const std::vector<Grid*> grids = editingGrids();
            for (int at = 0; at < int(grids.size()); ++at) {
                const Grid& grid = *grids[at];
                // A list of functions is told apart by its node, which holds them.
                const QString kind = QString(typeid(*frame->GetRHSView()).name()) + '#' + QString::number(at) + '#' +
                                     QString::number(int(node.tree)) +
                                     (indexOf(node).model()->hasChildren(indexOf(node)) ? node.label : QString());
                const bool known = kindOf.contains(kind);
                if (!known) {
                    kindOf[kind] = kinds.size();
                    kinds.emplace_back();
                }
                for (int row = 0; row < grid.model()->rowCount(); ++row) {
                    for (int column = 0; column < grid.model()->columnCount(); ++column) {
                        if (!editable(grid, row, column))
                            continue;
                        const bool dropList = !grid.cells().choicesAt(row, column).isEmpty();
                        if (dropList && !hasOtherChoice(grid, row, column))
                            continue;
                        const EditedCell cell{node, at, row, column, dropList, grid.cells().cellStyle(row, column)};
                        std::vector<EditedCell>& cells = kinds[kindOf[kind]];
                        if (!known && std::ranges::count_if(cells, [&](const EditedCell& other) {
                                          return other.dropList == dropList;
                                      }) < candidatesPerKind)
                            cells.push_back(cell);
                        const QString style = kind + '/' + cell.style + (dropList ? "/list" : "/typed");
                        if (!std::exchange(styleSeen[style], true))
                            styles.push_back(cell);
                    }
                }
            }
        }
        return found;
    }

    /// Cells of a kind to try, typed and drop-list each, until one takes two values.
    static constexpr int candidatesPerKind = 8;

    Grid* gridOf(const EditedCell& cell) const
    {
        const std::vector<Grid*> grids = editingGrids();
        return cell.grid < int(grids.size()) ? grids[cell.grid] : nullptr;
    }
    /// The cell as the configuration has it, shown afresh.
    QString shownAfresh(const EditedCell& cell) const
    {
        show(elsewhere(cell.node));
        show(cell.node);
        const Grid* grid = gridOf(cell);
        return grid ? grid->cells().value(cell.row, cell.column) : "<no grid>";
    }

    /// Opens the cell's editor and puts in a text, or picks a choice without ending the edit.
    QWidget* startEdit(const EditedCell& cell, const QString& value) const
    {
        show(cell.node);
        Grid* grid = gridOf(cell);
        if (!grid)
            return nullptr;
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(cell.row, cell.column));
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget* editor = inPlaceEditorOf(QApplication::focusWidget());
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->selectAll();
            QTest::keyClicks(line, value);
        } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
            list->setCurrentIndex(list->findText(value));
        }
        return editor;
    }
    /// A cell of the same grid that a click can land on without editing or toggling it.
    QPoint anotherCellOf(const EditedCell& cell) const
    {
        Grid* grid = gridOf(cell);
        for (int row = 0; grid && row < grid->model()->rowCount(); ++row) {
            for (int column = 0; column < grid->model()->columnCount(); ++column) {
                const QRect place = grid->visualRect(grid->model()->index(row, column));
                if ((row != cell.row || column != cell.column) && !grid->cells().styleAt(row, column).checkBox &&
                    !place.isEmpty() && grid->viewport()->rect().contains(place.center()) &&
                    !grid->visualRect(grid->model()->index(cell.row, cell.column)).contains(place.center()))
                    return place.center();
            }
        }
        return {};
    }

    struct Ending {
        QString name;
        std::function<void(QWidget& editor, const EditedCell& cell)> end;
    };
    /// Every way that an edit ends; the frame's buttons are those that it shows just now.
    std::vector<Ending> endings()
    {
        std::vector<Ending> ways{
            {"Enter", [](QWidget& editor, const EditedCell&) { QTest::keyClick(&editor, Qt::Key_Return); }},
            {"Tab", [](QWidget& editor, const EditedCell&) { QTest::keyClick(&editor, Qt::Key_Tab); }},
            {"a click on another cell",
             [this](QWidget&, const EditedCell& cell) {
                 Grid* grid = gridOf(cell);
                 QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, anotherCellOf(cell));
             }},
            {"a click on another node",
             [this](QWidget&, const EditedCell& cell) {
                 QTreeView* view = tree().treeWidget(cell.node.tree);
                 QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                   view->visualRect(indexOf(elsewhere(cell.node))).center());
             }},
        };
        for (QPushButton* button : frame->commandBar()->findChildren<QPushButton*>()) {
            if (button->isVisible() && button->isEnabled())
                ways.push_back(
                    {"a click on " + button->text(), [button = QPointer(button)](QWidget&, const EditedCell&) {
                         ASSERT_TRUE(button && button->isEnabled());
                         QTest::mouseClick(button, Qt::LeftButton);
                     }});
        }
        ways.push_back({"a menu command", [this](QWidget&, const EditedCell&) {
                            // A command of the File menu that reads the whole configuration.
                            ASSERT_TRUE(std::ranges::any_of(editorCommands(), [](const CommandSpec& spec) {
                                return spec.id == CommandId(EditorCommand::PrintSettings);
                            }));
                            CommandRouter* router = CommandRouter::of(frame);
                            ASSERT_TRUE(router);
                            router->updateActions();
                            QAction* action = router->action(EditorCommand::PrintSettings);
                            ASSERT_TRUE(action && action->isEnabled());
                            const std::size_t printed = sandbox().printouts().size();
                            action->trigger();
                            EXPECT_EQ(sandbox().printouts().size(), printed + 1);
                        }});
        ways.push_back({"the window's close", [this](QWidget&, const EditedCell&) { workbook.close(); }});
        return ways;
    }

    /// Puts back what a button or command changed other than the configuration: the tree shown and the units.
    void restoreLayout(Which tree, bool primary)
    {
        if (!frame->treeVisible())
            frame->HideTree();
        if (this->tree().currentTreeWidget() != this->tree().treeWidget(tree))
            frame->SelectTree();
        if (primaryUnits() != primary)
            frame->toggleUnits();
    }
    bool primaryUnits() const { return frame->commandState(EditorCommand::ShowPrimaryUnits)->checked.value_or(false); }

    /// Edits the cell, ends the edit and answers a question to save with Cancel: true when the cell took the value.
    bool editAndEnd(const EditedCell& cell, const QString& value, const Ending& ending, QString& shown,
                    bool checked = true)
    {
        const bool primary = primaryUnits();
        QWidget* editor = startEdit(cell, value);
        if (!editor) {
            EXPECT_FALSE(checked) << "no editor opened";
            return false;
        }
        ui.names = {{{}, SaveCode::ContinueEditing}};
        const std::size_t asked = ui.saveRequests.size();
        const QPointer<QWidget> edited(editor);
        ending.end(*editor, cell);
        QTest::qWait(10);
        EXPECT_FALSE(closed());
        if (closed())
            return false;
        // Tab goes on to edit the next cell; this one's editor has closed.
        EXPECT_TRUE(!edited || edited->isHidden());
        if (checked) {
            EXPECT_TRUE(frame->isModified());
            if (ending.name.endsWith("close") || ending.name.contains("Close")) {
                EXPECT_GT(ui.saveRequests.size(), asked);
            }
        }
        restoreLayout(cell.node.tree, primary);
        shown = shownAfresh(cell);
        return true;
    }

    /// Two values that the cell takes, with how it shows them, found by putting them in and pressing Enter; the cell is
    /// left holding the second.
    std::vector<std::pair<QString, QString>> twoTakenValues(const EditedCell& cell)
    {
        show(cell.node);
        const Grid* grid = gridOf(cell);
        if (!grid)
            return {};
        // The choices as the cell has them now: a choice elsewhere in the row may have given it some.
        const QStringList choices = grid->cells().choicesAt(cell.row, cell.column);
        const QStringList offered = choices.isEmpty() ? variants(*grid, cell) : choices;
        QString before = grid->cells().value(cell.row, cell.column);
        std::vector<std::pair<QString, QString>> taken;
        for (const QString& value : offered) {
            if (taken.size() == 2)
                break;
            QString shown;
            if (value == before || !editAndEnd(cell, value, endings().front(), shown, false))
                continue;
            if (shown != before && std::ranges::none_of(taken, [&](const auto& one) { return one.second == shown; }))
                taken.emplace_back(value, shown);
            before = shown;
        }
        // Each shows as it did when put in again, so that the cell's choices do not hang on what it holds.
        if (taken.size() != 2)
            return {};
        for (const auto& [value, expected] : {taken[0], taken[1]}) {
            QString shown;
            if (!editAndEnd(cell, value, endings().front(), shown, false) || shown != expected)
                return {};
        }
        return taken;
    }

    /// The first cell of a kind, typed or drop-list, that takes two values.
    std::optional<EditedCell> firstTaking(const std::vector<EditedCell>& cells, bool dropList,
                                          std::vector<std::pair<QString, QString>>& taken)
    {
        for (const EditedCell& each : cells) {
            if (each.dropList != dropList)
                continue;
            afresh();
            if (closed())
                return std::nullopt;
            taken = twoTakenValues(each);
            if (!taken.empty())
                return each;
        }
        return std::nullopt;
    }

    ClosingFramesOnClose closer{frame};

    /// Texts that a typed cell may take instead of the one it holds.
    static QStringList variants(const Grid& grid, const EditedCell& cell)
    {
        const QString now = grid.cells().value(cell.row, cell.column);
        QStringList texts;
        bool number = false;
        const double value = now.toDouble(&number);
        if (number) {
            for (const double other : {value + 1, value + 2, value / 2, 1.0, 2.0, 0.5, 0.25, 10.0, 20.0, 0.0})
                texts << QString::number(other);
            texts.removeDuplicates();
        } else {
            const int most = grid.editLength(cell.row, cell.column);
            for (const char* letter : {"Q", "R"})
                texts << (most > 0 && now.size() >= most ? now.left(most - 1) : now) + letter;
            texts << "Q"
                  << "R"
                  << "1"
                  << "2";
        }
        texts.removeAll(now);
        return texts;
    }
};

/// The grid kinds and cell styles are tried in a few parts, each a test of its own, so that none nears the time limit
/// under the sanitizers; part n takes every one whose place in the walk leaves n when divided by the number of parts.
constexpr int parts = 6;
struct EditingViewsInParts : EditingViews, testing::WithParamInterface<int> {
    std::vector<std::vector<EditedCell>> kindsOfThisPart()
    {
        const std::vector<std::vector<EditedCell>> all = collect().kinds;
        EXPECT_GE(all.size(), 10u);
        std::vector<std::vector<EditedCell>> mine;
        for (std::size_t at = std::size_t(GetParam()); at < all.size(); at += parts)
            mine.push_back(all[at]);
        return mine;
    }
};

// Each grid of every view of both trees, a typed and a drop-list cell of it, with every way of ending the edit: the
// value is in the configuration when the view is shown afresh, and a close asks to save it.
TEST_P(EditingViewsInParts, WhatIsPutIntoACellOfAnyGridIsKeptHoweverTheEditEnds)
{
    openEveryKind();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::vector<EditedCell>> kinds = kindsOfThisPart();
    ASSERT_FALSE(kinds.empty());
    int typedCells = 0;
    int dropLists = 0;
    QStringList untaken;
    for (const std::vector<EditedCell>& cells : kinds) {
        bool covered = cells.empty();
        for (const bool dropList : {false, true}) {
            std::vector<std::pair<QString, QString>> taken;
            const std::optional<EditedCell> cell = firstTaking(cells, dropList, taken);
            if (!cell)
                continue;
            covered = true;
            SCOPED_TRACE(
                (cell->node.label + QString(" grid %1 cell %2,%3").arg(cell->grid).arg(cell->row).arg(cell->column))
                    .toStdString());
            ++(dropList ? dropLists : typedCells);
            QString before = taken[1].second;
            for (const Ending& ending : endings()) {
                SCOPED_TRACE(ending.name.toStdString());
                const auto& [value, expected] = before == taken[0].second ? taken[1] : taken[0];
                QString shown;
                if (editAndEnd(*cell, value, ending, shown)) {
                    EXPECT_EQ(shown, expected);
                }
                before = shown;
            }
        }
        if (!covered)
            untaken << cells.front().node.label;
    }
    // Every grid has a cell that takes what is put in.
    EXPECT_THAT(untaken, IsEmpty()) << untaken.join(", ").toStdString();
    EXPECT_GT(typedCells + dropLists, 0);
}

// Enter over every style of cell that each grid edits. A choice that moves the function to another channel or input
// reshapes the view, and is not put back as it was; those are listed with the test's result.
TEST_P(EditingViewsInParts, WhatIsPutIntoACellOfAnyStyleIsKeptWhenEnterEndsTheEdit)
{
    openEveryKind();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<EditedCell> styles = collect().styles;
    ASSERT_GT(styles.size(), std::size_t(GetParam()));
    QStringList untakenStyles;
    QStringList untakenTyped;
    for (std::size_t at = std::size_t(GetParam()); at < styles.size(); at += parts) {
        const EditedCell& cell = styles[at];
        afresh();
        ASSERT_FALSE(closed());
        if (twoTakenValues(cell).empty())
            // A trend's quantity lists its choices only in its editor.
            (cell.dropList || cell.style.endsWith("ComboBox") ? untakenStyles : untakenTyped)
                << cell.node.label + '/' + cell.style;
    }
    // A typed cell of every style takes what its entry accepts, and Enter stores it.
    EXPECT_THAT(untakenTyped, IsEmpty()) << untakenTyped.join(", ").toStdString();
    RecordProperty("untakenStyles", untakenStyles.join(", ").toStdString());
}

// One road per grid kind to the file: the edit is ended by Save/Close and the saved file, opened again, holds it.
TEST_P(EditingViewsInParts, WhatIsPutIntoACellOfAnyGridAndEndedByTheCloseIsInTheSavedFile)
{
    openEveryKind();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::vector<EditedCell>> kinds = kindsOfThisPart();
    int saved = 0;
    for (const std::vector<EditedCell>& cells : kinds) {
        // The configuration holds the second value; the first is put in and the edit ended by Save/Close.
        std::vector<std::pair<QString, QString>> taken;
        std::optional<EditedCell> found = firstTaking(cells, false, taken);
        if (!found)
            found = firstTaking(cells, true, taken);
        if (!found)
            continue;
        const EditedCell& cell = *found;
        SCOPED_TRACE((cell.node.label + QString(" grid %1 cell %2,%3").arg(cell.grid).arg(cell.row).arg(cell.column))
                         .toStdString());
        QWidget* editor = startEdit(cell, taken[0].first);
        ASSERT_TRUE(editor);
        const QString name = "Saved" + QString::number(++saved);
        ui.names = {{name}};
        QTest::mouseClick(&closeButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return closed(); }, patience));
        reopen(name);
        EXPECT_EQ(shownAfresh(cell), taken[0].second);
    }
    // Every grid that edits a cell has one that takes what is put in.
    EXPECT_EQ(saved, std::ranges::count_if(kinds, [](const auto& cells) { return !cells.empty(); }));
}

INSTANTIATE_TEST_SUITE_P(, EditingViewsInParts, testing::Range(0, parts));

// Every command of the editor's table, chosen while a cell is being edited, works on what the edit stored.
TEST(EditorCommandTable, EveryCommandFindsAnEditThatItEndsStored)
{
    test::expectEveryCommandFindsTheEditStored(editorCommands());
}
} // namespace
} // namespace zek::cfgedit
