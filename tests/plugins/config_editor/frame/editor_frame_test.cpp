#include "plugins/config_editor/frame/editor_frame_fixture.h"

#include "error_handler/error_log.h"
#include "platform/ui/in_place_edit.h"
#include "plugins/config_editor/cells/grid_section.h"
#include "plugins/config_editor/views/functions/function_controls.h"
#include "support/full_disk.h"

#include <QApplication>

namespace zek::cfgedit {
namespace {

TEST_F(EditorFrame, ShowsTheConfigurationInBothTreesAndClosesAnUnchangedOneAtOnce)
{
    openBuilt();
    EXPECT_EQ(frame->windowTitle(), "Config Edit");
    EXPECT_TRUE(find(Which::Element, {"Identification", "Limits"}));
    EXPECT_TRUE(find(Which::Element, {"Channel Group 1", "Line1", "Analog Inputs", "Va:Bus"}));
    EXPECT_TRUE(find(Which::Channel, {"Channel Group 1", "Analog Inputs", "1: Line1:Va:Bus"}));
    EXPECT_TRUE(find(Which::Channel, {"Channel Group 1", "Analog Inputs", "2"}));
    EXPECT_FALSE(find(Which::Element, {"Channel Group 2"}));
    EXPECT_EQ(frame->GetpVoranCfg()->identification.source, "Station");
    EXPECT_EQ(closeButton().text(), "Close");

    pressClose();
    EXPECT_TRUE(waitUntil([&] { return closed(); }, patience));
    EXPECT_THAT(ui.saveRequests, IsEmpty());
}

TEST_F(EditorFrame, LookingAtTheChannelTreesTrendMarksNothingUntilTheTrendIsEdited)
{
    openBuilt();
    ASSERT_FALSE(frame->GetpVoranCfg()->trend);
    frame->SelectTree();
    select(Which::Channel, {"Trend"});
    ASSERT_TRUE(frame->GetpVoranCfg()->trend);
    EXPECT_FALSE(find(Which::Element, {"Trend"}));
    select(Which::Channel, {"Identification"});
    EXPECT_FALSE(frame->isModified());
    EXPECT_EQ(closeButton().text(), "Close");
    EXPECT_FALSE(frame->GetpVoranCfg()->trend);

    // Deleting the trend that a look made is no change either.
    select(Which::Channel, {"Trend"});
    ASSERT_TRUE(frame->runCommand(EditorCommand::DeleteTrend));
    EXPECT_FALSE(frame->GetpVoranCfg()->trend);
    EXPECT_FALSE(frame->isModified());

    typeTrendInterval("120");
    ASSERT_TRUE(frame->GetpVoranCfg()->trend);
    EXPECT_EQ(frame->GetpVoranCfg()->trend->interval, 120);
    EXPECT_TRUE(frame->isModified());
    EXPECT_EQ(closeButton().text(), "Save/Close");
    EXPECT_TRUE(find(Which::Element, {"Trend"}));
}

// A binding whose control the view lacks leaves its field neither shown nor stored, without a word.
TEST_F(EditorFrame, EveryViewHasTheControlOfEachBindingOfItsTable)
{
    openBuilt();
    QStringList checked;
    for (int number = 0; number < voran::classCount; ++number) {
        const auto cfgClass = voran::eVoranCfgClass(number);
        const ViewEntry* entry = viewFor(cfgClass);
        cGridSection* section = frame->FindGridSectionByClass(cfgClass);
        if (!entry || !section)
            continue;
        frame->ReplaceRHSView(entry->make);
        auto* view = qobject_cast<cVoranRHSView*>(frame->GetRHSView());
        ASSERT_TRUE(view) << number;
        EXPECT_THAT(view->missingControls(*section), IsEmpty()) << view->metaObject()->className();
        checked.append(view->metaObject()->className());
    }
    EXPECT_EQ(checked.size(), 18) << checked.join(' ').toStdString();
}

TEST_F(EditorFrame, TheTreeOpensWideEnoughForTheLabelsOfTheFunctionClasses)
{
    builder.sequence(builder.threePhase("I"));
    openBuilt();
    QTreeView& view = *tree().treeWidget(Which::Element);
    const QModelIndex classNode = find(Which::Element, {"Channel Group 1", "Line1", "Sequence Functions"})->index();
    view.expand(classNode.parent());
    view.expand(classNode.parent().parent());
    ASSERT_TRUE(waitUntil([&] { return view.visualRect(classNode).isValid(); }, patience));
    const int labelEnd = view.visualRect(classNode).left() + view.fontMetrics().horizontalAdvance("Sequence Functions");
    EXPECT_LE(labelEnd, view.viewport()->width() - view.verticalScrollBar()->sizeHint().width());
    EXPECT_GE(frame->GetLeftHandViewSize(), 180);
}

TEST_F(EditorFrame, AFileThatCannotBeReadIsReportedAndTheEditorClosesItself)
{
    open(sandbox().path("Configs/missing.vrs"));
    EXPECT_TRUE(waitUntil([&] { return closed(); }, patience));
    EXPECT_THAT(sandbox().prompts.texts(), Contains("Cannot open VORAN configuration file"));
    EXPECT_THAT(ui.saveRequests, IsEmpty());
}

TEST_F(EditorFrame, ADamagedFileIsReportedAndLeftAsItWas)
{
    QByteArray contents = builder.bytes();
    contents.replace(0, 4, "1234");
    const QString path = sandbox().write("Configs/damaged.vrs", contents);
    open(path);
    EXPECT_TRUE(waitUntil([&] { return closed(); }, patience));
    EXPECT_THAT(sandbox().prompts.texts(), Contains("VORAN configuration file invalid or incomplete"));
    EXPECT_EQ(test::contentsOf(path), contents);
    EXPECT_THAT(ui.saveRequests, IsEmpty());
}

TEST_F(EditorFrame, AFileOfAVersionNewerThanTheEditorWritesIsRefusedAndLeftAsItWas)
{
    // Versions between the two recorder families are refused by the reader; one above what this program writes is
    // refused the same way, not opened and written back in a format it does not know.
    for (const int version : {9999, 100}) {
        const QByteArray contents =
            "NoCh\r\n\r\n[ID]\r\nSETTINGS_VERS=" + QByteArray::number(version) + "\r\n[END]\r\n";
        const QString path = sandbox().write("Configs/future.vrs", contents);
        sandbox().prompts.messages.clear();
        open(path);
        EXPECT_TRUE(waitUntil([&] { return closed(); }, patience)) << version;
        EXPECT_THAT(sandbox().prompts.texts(), Contains("Cannot read VORAN configuration file")) << version;
        EXPECT_EQ(test::contentsOf(path), contents);
        EXPECT_THAT(ui.saveRequests, IsEmpty());
    }
}

// The warning's box serves events, and the views ask for the configuration meanwhile; the file is read once all the
// same.
TEST_F(EditorFrame, AFileWithASectionOfNewerFirmwareIsReadOnceAndWarnedOfOnce)
{
    int boxes = 0;
    sandbox().prompts.onMessage = [&](const prompts::Message&) {
        if (++boxes < 5)
            QTest::qWait(100);
    };
    const QString path = sandbox().write(
        "Configs/newer.vrs", "NoCh" + builder.bytes().mid(4).replace("[END]", "[NEWER_THING]\r\n\r\n[END]"));
    open(path);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(waitUntil([&] { return frame->treeView() && frame->GetpVoranCfg(); }, patience));
    EXPECT_TRUE(frame->GetpVoranCfg()->isReadInPart());
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(sandbox().prompts.texts(),
              QStringList("The section [NEWER_THING] is unrecognized.\r\nThe load process is terminating."));
}

TEST_F(EditorFrame, ANewFunctionMarksTheConfigurationAndIsSavedOnClose)
{
    openBuilt();
    select(Which::Element, {"Channel Group 1", "Line1"});
    ASSERT_TRUE(frame->runCommand(EditorCommand::NewAnalogVb));
    EXPECT_EQ(closeButton().text(), "Save/Close");
    EXPECT_TRUE(find(Which::Element, {"Channel Group 1", "Line1", "Analog Inputs", "Vb"}));

    // It has no channel yet, so the close lists it; Cancel goes back to editing with everything unlocked.
    ui.functionAnswers = {false};
    pressClose();
    ASSERT_FALSE(closed());
    ASSERT_EQ(ui.functionLists.size(), 1U);
    EXPECT_EQ(ui.functionLists[0].join(','), "Line1:Vb");
    EXPECT_TRUE(closeButton().isEnabled());
    EXPECT_TRUE(tree().currentTreeWidget()->isEnabled());

    ui.names = {{"Edited"}};
    pressClose();
    ASSERT_TRUE(waitUntil([&] { return closed(); }, patience));
    EXPECT_EQ(document.GetCurrentConfigFilename(), sandbox().path("Configs/Edited.vrs"));
    EXPECT_TRUE(QFile::exists(sandbox().path("Configs/Edited.vrs")));
}

TEST_F(EditorFrame, ASaveThatTheFullDiskStopsLeavesTheEditorToGoOnWith)
{
    openBuilt();
    select(Which::Element, {"Channel Group 1", "Line1"});
    ASSERT_TRUE(frame->runCommand(EditorCommand::NewAnalogVb));
    const QByteArray before = test::contentsOf(sandbox().path("Configs/Station.vrs"));
    ui.functionAnswers = {true};
    ui.names = {{"Station"}};
    sandbox().prompts.answers = {prompts::Answer::Ok};
    {
        const test::FullDisk full;
        // The disk takes the error log too: the save fails as with a log that takes its entry, and the editor stays.
        EXPECT_NO_THROW(frame->Close());
    }
    EXPECT_EQ(sandbox().prompts.texts().size(), 2) << sandbox().prompts.texts().join('|').toStdString();
    ASSERT_FALSE(closed());
    EXPECT_EQ(test::contentsOf(sandbox().path("Configs/Station.vrs")), before);
    EXPECT_TRUE(closeButton().isEnabled());
    EXPECT_TRUE(tree().currentTreeWidget()->isEnabled());
    EXPECT_TRUE(find(Which::Element, {"Channel Group 1", "Line1", "Analog Inputs", "Vb"}));

    ui.names = {{"Station"}};
    sandbox().prompts.answers = {prompts::Answer::Ok};
    pressClose();
    ASSERT_TRUE(waitUntil([&] { return closed(); }, patience));
    EXPECT_NE(test::contentsOf(sandbox().path("Configs/Station.vrs")), before);
}

TEST_F(EditorFrame, TheCloseWarningOverTheFrameListsAnInputWithoutAChannelAndCancelGoesBackToEditing)
{
    cVoranCfgFrame::setCloseUiFactory({});
    openBuilt();
    select(Which::Element, {"Channel Group 1", "Line1"});
    ASSERT_TRUE(frame->runCommand(EditorCommand::NewAnalogVb));
    QStringList explanations;
    QString listed;
    bool overTheFrame = false;
    {
        const zek::test::ModalVisitor user([&](QDialog& dialog) {
            if (dialog.objectName() != "functionListDialog")
                return;
            explanations << zek::test::control<QLabel>(dialog, "explanation").text();
            listed = zek::test::control<QPlainTextEdit>(dialog, "functions").toPlainText();
            overTheFrame = dialog.parentWidget() == frame;
            zek::test::control<QPushButton>(dialog, "cancel").click();
        });
        pressClose();
    }
    ASSERT_FALSE(closed());
    ASSERT_EQ(explanations.size(), 1);
    EXPECT_TRUE(explanations[0].startsWith("The following functions have no channel numbers assigned to them."));
    EXPECT_EQ(listed, "Line1:Vb");
    EXPECT_TRUE(overTheFrame);
    EXPECT_TRUE(closeButton().isEnabled());
    EXPECT_TRUE(tree().currentTreeWidget()->isEnabled());
    EXPECT_EQ(closeButton().text(), "Save/Close");
}

/// Presses Close and gives the names that the name dialog lists, then goes back to editing.
QStringList namesListedOnClose(const EditorFrame& editor)
{
    QStringList listed;
    const zek::test::ModalVisitor user([&](QDialog& dialog) {
        if (dialog.objectName() != "saveConfigDialog")
            return;
        const auto& existing = zek::test::control<QListWidget>(dialog, "existing");
        for (int row = 0; row < existing.count(); ++row)
            listed << existing.item(row)->text();
        zek::test::control<QPushButton>(dialog, "continueEditing").click();
    });
    editor.pressClose();
    return listed;
}

TEST_F(EditorFrame, TheNameDialogListsTheConfigurationsOfTheFolder)
{
    cVoranCfgFrame::setCloseUiFactory({});
    sandbox().write("Configs/Feeder.vrs", builder.bytes());
    openBuilt();
    select(Which::Element, {"Channel Group 1", "Line1"});
    ASSERT_TRUE(frame->runCommand(EditorCommand::NewMeterGroup));
    const QStringList listed = namesListedOnClose(*this);
    ASSERT_FALSE(closed());
    EXPECT_EQ(listed, QStringList({"Feeder", "Station"}));
}

TEST_F(EditorFrame, TheNameDialogListsTheRecordersConfigurationsWhereverTheFileLies)
{
    cVoranCfgFrame::setCloseUiFactory({});
    sandbox().write("Configs/Feeder.vrs", builder.bytes());
    sandbox().write("Elsewhere/Neighbour.vrs", builder.bytes());
    open(sandbox().write("Elsewhere/Station.vrs", builder.bytes()));
    ASSERT_TRUE(frame && frame->treeView());
    select(Which::Element, {"Channel Group 1", "Line1"});
    ASSERT_TRUE(frame->runCommand(EditorCommand::NewMeterGroup));
    const QStringList listed = namesListedOnClose(*this);
    ASSERT_FALSE(closed());
    EXPECT_EQ(listed, QStringList{"Feeder"});
}

TEST_F(EditorFrame, AfterClosingTheConfigurationManagerComesBackOrTheSavedFileIsEditedAgain)
{
    openBuilt();
    pressClose();
    ASSERT_TRUE(waitUntil([&] { return document.managerLaunches == 1; }, patience));
    EXPECT_TRUE(document.launched.empty());

    // A confirmed change of version or rate asks for the file written to be opened again, from the file.
    openBuilt();
    select(Which::Element, {"Channel Group 1", "Line1"});
    ASSERT_TRUE(frame->runCommand(EditorCommand::NewMeterGroup));
    frame->Set(false);
    ui.names = {{"Converted"}};
    pressClose();
    ASSERT_TRUE(waitUntil(
        [&] {
            // The frame goes as the console's own loop would delete it.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !document.launched.empty();
        },
        patience));
    EXPECT_EQ(document.launched.front(), std::make_pair(sandbox().path("Configs/Converted.vrs"), false));
    EXPECT_EQ(document.managerLaunches, 1);

    // From the recorder, saved in a file: the copy is opened again, not the temporary file that was deleted.
    openBuilt("Temporary.vrs", true);
    select(Which::Element, {"Channel Group 1", "Line1"});
    ASSERT_TRUE(frame->runCommand(EditorCommand::NewMeterGroup));
    frame->Set(false);
    ui.sendChoices = {SendChoice::SaveInFile};
    ui.names = {{"Kept"}};
    pressClose();
    ASSERT_TRUE(waitUntil(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return document.launched.size() == 2;
        },
        patience));
    EXPECT_EQ(document.launched.back(), std::make_pair(sandbox().path("Configs/Kept.vrs"), false));
    EXPECT_FALSE(QFile::exists(sandbox().path("Configs/Temporary.vrs")));
}

TEST_F(EditorFrame, TheViewMenuHidesTheTreeAndSwitchesUnits)
{
    openBuilt();
    auto& treeButton = *frame->findChild<QPushButton*>("treeButton");
    auto& treeSwitch = *frame->findChild<QPushButton*>("treeSwitch");
    auto& units = *frame->findChild<QPushButton*>("units");
    ASSERT_GE(frame->GetLeftHandViewSize(), 60);
    EXPECT_TRUE(frame->commandState(EditorCommand::ShowTree)->checked);

    ASSERT_TRUE(frame->runCommand(EditorCommand::ShowTree));
    EXPECT_LT(frame->GetLeftHandViewSize(), 60);
    EXPECT_EQ(treeButton.text(), "Show &Tree");
    EXPECT_FALSE(treeSwitch.isEnabled());
    EXPECT_FALSE(frame->commandState(EditorCommand::ShowChannelTree)->enabled);
    ASSERT_TRUE(frame->runCommand(EditorCommand::ShowTree));
    EXPECT_GE(frame->GetLeftHandViewSize(), 60);
    EXPECT_EQ(treeButton.text(), "Hide &Tree");
    EXPECT_TRUE(treeSwitch.isEnabled());

    // The button names what pressing it does next; the menu entries follow it.
    frame->CmdEnableShowUnits(true);
    EXPECT_TRUE(units.isEnabled());
    EXPECT_EQ(units.text(), "S&how Primary Units");
    EXPECT_TRUE(frame->commandState(EditorCommand::ShowPrimaryUnits)->enabled);
    EXPECT_FALSE(frame->commandState(EditorCommand::ShowSecondaryUnits)->enabled);
    ASSERT_TRUE(frame->runCommand(EditorCommand::ShowPrimaryUnits));
    EXPECT_EQ(units.text(), "S&how Secondary Units");
    EXPECT_TRUE(frame->commandState(EditorCommand::ShowPrimaryUnits)->checked);
    EXPECT_TRUE(frame->commandState(EditorCommand::ShowSecondaryUnits)->enabled);
    units.click();
    EXPECT_EQ(units.text(), "S&how Primary Units");
    frame->CmdEnableShowUnits(false);
    EXPECT_FALSE(units.isEnabled());
    EXPECT_FALSE(frame->commandState(EditorCommand::ShowPrimaryUnits)->enabled);
}

TEST_F(EditorFrame, ASelectionChangeThatTheViewRefusesKeepsTheNode)
{
    const ViewEntry* limits = viewFor(voran::LimitsClass);
    const ViewEntry before = limits ? *limits : ViewEntry{};
    registerView(voran::LimitsClass, viewEntry<RefusingView>());
    openBuilt();
    select(Which::Element, {"Identification", "Limits"});
    ASSERT_TRUE(dynamic_cast<RefusingView*>(frame->rhsView()));
    RefusingView::refuse = true;
    select(Which::Element, {"Identification"});
    EXPECT_EQ(tree().selectedNode()->text(), "Limits");
    // Close asks the view first, so nothing is closed either.
    pressClose();
    EXPECT_FALSE(closed());
    RefusingView::refuse = false;
    select(Which::Element, {"Identification"});
    EXPECT_EQ(tree().selectedNode()->text(), "Identification");
    registerView(voran::LimitsClass, before);
}

TEST_F(EditorFrame, CloseWhileTheEditorIsLockedRunsOnceItIsUnlocked)
{
    openBuilt();
    frame->EnableViews(false);
    pressClose();
    frame->IssueCloseCommand();
    EXPECT_FALSE(closed());
    frame->EnableViews(true);
    EXPECT_TRUE(waitUntil([&] { return closed(); }, patience));
}

TEST_F(EditorFrame, SwitchingTreesCarriesTheSelectionOver)
{
    openBuilt();
    select(Which::Element, {"Identification", "Limits"});
    auto& switchButton = *frame->findChild<QPushButton*>("treeSwitch");
    switchButton.click();
    EXPECT_FALSE(tree().showingElementTree());
    EXPECT_EQ(switchButton.text(), "Sh&ow Element Tree");
    EXPECT_EQ(tree().selectedNode()->text(), "Limits");

    select(Which::Channel, {"Channel Group 1", "Analog Inputs", "1: Line1:Va:Bus"});
    switchButton.click();
    EXPECT_EQ(tree().selectedNode()->text(), "Va:Bus");
}

TEST_F(EditorFrame, DeletingTheOnlyElementLeavesTheClassNodesOnTheEmptyElement)
{
    openBuilt();
    select(Which::Element, {"Channel Group 1", "Line1"});
    tree().currentTreeWidget()->setFocus();
    ASSERT_TRUE(frame->runCommand(EditorCommand::DeleteElement));
    EXPECT_FALSE(find(Which::Element, {"Channel Group 1", "Line1"}));
    QStandardItem* analogs = find(Which::Channel, {"Channel Group 1", "Analog Inputs"});
    ASSERT_TRUE(analogs);
    EXPECT_EQ(node::datum(analogs).classList->element, &frame->DummyElement());
    EXPECT_TRUE(find(Which::Channel, {"Channel Group 1", "Analog Inputs", "1"}));
    EXPECT_TRUE(frame->GetpVoranCfg()->channelGroup(0).elements().empty());
    EXPECT_EQ(closeButton().text(), "Save/Close");
}

TEST_F(EditorFrame, TheTablesShowTheirCaptionsBesideTheirCellsAndNoEmptyHeaders)
{
    builder.analog("Vb");
    openBuilt();
    select(Which::Element, {"Channel Group 1", "Line1", "Analog Inputs"});
    auto* grid = frame->findChild<Grid*>("grid");
    ASSERT_TRUE(grid);
    EXPECT_FALSE(grid->horizontalHeader()->isVisible());
    EXPECT_FALSE(grid->verticalHeader()->isVisible());
    // One input a column, the captions down the left.
    EXPECT_EQ(grid->rowHeight(0), 0);
    EXPECT_EQ(grid->rowHeight(1), 0);
    EXPECT_EQ(grid->cells().value(2, 0), "Element");
    EXPECT_EQ(grid->cells().value(3, 0), "Type");
    EXPECT_EQ(grid->cells().value(3, 2), "Va");
    EXPECT_EQ(grid->cells().value(3, 3), "Vb");

    select(Which::Element, {"Channel Group 1", "Line1"});
    EXPECT_EQ(grid->columnWidth(0), 0);
    EXPECT_LT(grid->columnWidth(1), grid->columnWidth(2));
    EXPECT_EQ(grid->cells().value(0, 2), "Element");
    EXPECT_EQ(grid->cells().value(2, 2), "Line1");
}

TEST_F(EditorFrame, RenamingAnElementToANameItsGroupHasIsRefused)
{
    builder.element("Line2");
    builder.analog("Vb");
    openBuilt();
    QStandardItem* line2 = find(Which::Element, {"Channel Group 1", "Line2"});
    ASSERT_TRUE(line2);
    line2->setText("LINE1");
    EXPECT_EQ(line2->text(), "Line2");
    EXPECT_THAT(sandbox().prompts.texts(),
                Contains("An element named\"LINE1\" already exists; please choose another name."));
    line2->setText("Feeder 12345");
    EXPECT_EQ(frame->GetpVoranCfg()->channelGroup(0).elements().back()->GetName(), "Feeder 123");
    EXPECT_TRUE(find(Which::Channel, {"Channel Group 1", "Analog Inputs", "2: Feeder 123:Vb"}));
}

TEST_F(EditorFrame, ANameThatTheFileCannotKeepIsRefused)
{
    // Written out, both would read "?1": two elements of one name, or a group renamed behind the user's back.
    builder.element("Line2");
    builder.analog("Vb");
    openBuilt();
    frame->GetpVoranCfg()->channelGroup(0).elements().front()->SetName(QString::fromUtf8("\u03a91"));
    QStandardItem* line2 = find(Which::Element, {"Channel Group 1", "Line2"});
    ASSERT_TRUE(line2);
    line2->setText(QString::fromUtf8("\u03a31"));
    EXPECT_EQ(line2->text(), "Line2");
    EXPECT_EQ(frame->GetpVoranCfg()->channelGroup(0).elements().back()->GetName(), "Line2");
    EXPECT_THAT(sandbox().prompts.texts(),
                Contains(QString::fromUtf8("The name \"\u03a31\" holds characters that a configuration file cannot "
                                           "keep; please choose another name.")));
    // The Western characters that the file does keep are taken.
    line2->setText(QString::fromUtf8("L\u00e9gn\u20ac"));
    EXPECT_EQ(frame->GetpVoranCfg()->channelGroup(0).elements().back()->GetName(),
              QString::fromUtf8("L\u00e9gn\u20ac"));

    frame->runCommand(EditorCommand::NewMeterGroup);
    QStandardItem* group = find(Which::Element, {"Meter Groups", "New Meter Group"});
    ASSERT_TRUE(group);
    group->setText(QString::fromUtf8("\u4e00"));
    EXPECT_EQ(frame->GetpVoranCfg()->meterGroups().back()->name, "New Meter Group");
    EXPECT_EQ(group->text(), "New Meter Group");
}

TEST_F(EditorFrame, PrintingStoresWhatWasTypedAndGivesTheViewItsObjectBack)
{
    openBuilt();
    select(Which::Element, {"Identification", "Limits"});
    cVoranRHSView* view = frame->rhsView();
    ASSERT_TRUE(view && view->object());
    auto* window = qobject_cast<QLineEdit*>(view->controlById(1140));
    ASSERT_TRUE(window);
    window->setText("2");
    view->OnFieldKillFocus(1140);
    // Updating the menu takes nothing from the view.
    ASSERT_TRUE(view->commandState(EditorCommand::PrintSettings)->enabled);
    EXPECT_FALSE(frame->isModified());

    ASSERT_TRUE(view->runCommand(EditorCommand::PrintSettings));
    EXPECT_EQ(sandbox().printouts().size(), 1);
    EXPECT_EQ(frame->rhsView()->object(), &frame->GetpVoranCfg()->limits);
    EXPECT_FLOAT_EQ(frame->GetpVoranCfg()->limits.inputChatterWindow.seconds, 2);
    EXPECT_TRUE(frame->isModified());
}

/// A cell of the grid that the editor shows on the right: in the row that one of the first two columns names and
/// the column that one of the first two rows names, or the first column of values when no column is named.
struct ShownCell {
    Grid* grid = nullptr;
    QModelIndex index;
};

ShownCell shownCell(const cVoranCfgFrame& frame, const QString& rowCaption, const QString& columnCaption)
{
    QWidget* view = frame.GetRHSView();
    for (Grid* grid : view ? view->findChildren<Grid*>() : QList<Grid*>()) {
        const QAbstractItemModel& cells = *grid->model();
        const auto names = [&](int row, int column, const QString& caption) {
            return cells.index(row, column).data().toString() == caption;
        };
        for (int row = 0; grid->isVisible() && row < cells.rowCount(); ++row) {
            if (!names(row, 0, rowCaption) && !names(row, 1, rowCaption))
                continue;
            for (int column = 1; column < cells.columnCount(); ++column) {
                if (columnCaption.isEmpty() ? column == 2
                                            : names(0, column, columnCaption) || names(1, column, columnCaption))
                    return {grid, cells.index(row, column)};
            }
        }
    }
    return {};
}

// Each kind of grid of the editor that edits its cells in place, in either tree, and the tree's labels, with every way
// of ending the edit: the value reaches the configuration before the click, the key or the Close button acts.
TEST_F(EditorFrame, WhatIsTypedIntoAGridsCellOrATreesLabelIsKeptHoweverTheEditEnds)
{
    builder.digital("Breaker");
    openBuilt();
    struct EditedGrid {
        Which tree;
        QStringList node;
        QString row;
        QString column;
        QString typed;
    };
    const std::vector<EditedGrid> grids{
        {Which::Element, {"Channel Group 1", "Line1", "Analog Inputs"}, "Desc", {}, "Bus "},
        {Which::Element, {"Channel Group 1", "Line1", "External Inputs"}, "Desc", {}, "Trip "},
        {Which::Channel, {"Channel Group 1", "Analog Inputs"}, "Desc", {}, "Feed "},
        {Which::Channel, {"Channel Group 1", "Analog Inputs", "1: Line1:Va:Bus"}, "High Magnitude", "Limit", "1"},
        {Which::Channel, {"Channel Group 1", "External Inputs", "1: Line1:EI:Breaker"}, "ACTIVE State", "Label", "On"},
    };
    const auto clickNode = [this](Which which, const QStringList& path) {
        QTreeView* view = tree().treeWidget(which);
        QStandardItem* item = find(which, path);
        ASSERT_TRUE(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item->index()).center());
    };
    const std::vector<std::pair<QString, std::function<void(QLineEdit&, Which)>>> endings{
        {"Enter", [](QLineEdit& editor, Which) { QTest::keyClick(&editor, Qt::Key_Return); }},
        {"Tab", [](QLineEdit& editor, Which) { QTest::keyClick(&editor, Qt::Key_Tab); }},
        {"a click on another node", [&](QLineEdit&, Which which) { clickNode(which, {"Identification"}); }},
        {"Close",
         [this](QLineEdit&, Which) {
             // The question to save is the proof that the close saw the change; Cancel goes back to editing.
             ui.names = {{{}, SaveCode::ContinueEditing}};
             QTest::mouseClick(&closeButton(), Qt::LeftButton);
         }},
    };
    workbook.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&workbook));
    int count = 0;
    for (const EditedGrid& edited : grids) {
        for (const auto& [ending, end] : endings) {
            SCOPED_TRACE((edited.node.join('/') + ", " + ending).toStdString());
            if (tree().currentTreeWidget() != tree().treeWidget(edited.tree))
                frame->SelectTree();
            select(edited.tree, edited.node);
            ShownCell cell = shownCell(*frame, edited.row, edited.column);
            ASSERT_TRUE(cell.grid);
            cell.grid->setFocus();
            cell.grid->setCurrentIndex(cell.index);
            QTest::keyClick(cell.grid, Qt::Key_F2);
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_TRUE(editor && inPlaceEditorOf(editor));
            const QString typed = edited.typed + QString::number(++count % 10);
            editor->selectAll();
            QTest::keyClicks(editor, typed);
            const std::size_t asked = ui.saveRequests.size();
            end(*editor, edited.tree);
            QTest::qWait(20);
            EXPECT_FALSE(closed());
            EXPECT_TRUE(frame->isModified());
            if (ending == "Close") {
                EXPECT_EQ(ui.saveRequests.size(), asked + 1);
            }
            // Shown afresh from the configuration.
            select(edited.tree, {"Identification"});
            select(edited.tree, edited.node);
            cell = shownCell(*frame, edited.row, edited.column);
            ASSERT_TRUE(cell.grid);
            EXPECT_EQ(cell.index.data().toString(), typed);
        }
    }

    // A label of the tree, in the same ways.
    frame->SelectTree();
    ASSERT_EQ(tree().currentTreeWidget(), tree().treeWidget(Which::Element));
    QString name = "Line1";
    for (const auto& [ending, end] : endings) {
        SCOPED_TRACE(ending.toStdString());
        select(Which::Element, {"Channel Group 1", name});
        QTreeView* view = tree().treeWidget(Which::Element);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor && inPlaceEditorOf(editor));
        name = "Line" + QString::number(++count % 10);
        editor->selectAll();
        QTest::keyClicks(editor, name);
        end(*editor, Which::Element);
        QTest::qWait(20);
        EXPECT_FALSE(closed());
        EXPECT_EQ(frame->GetpVoranCfg()->channelGroup(0).elements().front()->GetName(), name);
        EXPECT_TRUE(find(Which::Element, {"Channel Group 1", name}));
    }
}

TEST_F(EditorFrame, AnElementRenamedByAClickOnItsFrequencyIsShownThereUnderItsNewName)
{
    builder.frequency(builder.analog("Vb"));
    openBuilt();
    workbook.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&workbook));
    select(Which::Element, {"Channel Group 1", "Line1"});
    QTreeView* view = tree().treeWidget(Which::Element);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor && inPlaceEditorOf(editor));
    editor->selectAll();
    QTest::keyClicks(editor, "LineZ");
    QStandardItem* frequency = find(Which::Element, {"Channel Group 1", "Frequency 1"});
    ASSERT_TRUE(frequency);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(frequency->index()).center());
    QTest::qWait(20);
    ASSERT_EQ(tree().selectedNode()->text(), "Frequency 1");
    auto* source = frame->GetRHSView()->findChild<QComboBox*>();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->currentText(), "LineZ:Vb");
}

// A command or the window's close reaches the editor while the focus is still in the field, which was never left.
TEST_F(EditorFrame, ADelayTypedThatTheFieldCannotTakeKeepsTheEditorOpenWithTheTypingUntilItIsMended)
{
    builder.digital("Breaker");
    openBuilt();
    workbook.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&workbook));
    frame->SelectTree();
    const QStringList input{"Channel Group 1", "External Inputs", "1: Line1:EI:Breaker"};
    select(Which::Channel, input);
    auto* delay = qobject_cast<QLineEdit*>(frame->rhsView()->controlById(controls::digital::delay));
    ASSERT_TRUE(delay && delay->isEnabled());
    const QString kept = delay->text();
    const auto typeDelay = [&](const QString& typed) {
        delay->setFocus();
        delay->selectAll();
        QTest::keyClicks(delay, typed);
        ASSERT_TRUE(delay->hasFocus());
    };
    const QString refusal =
        QString("Delay cannot take \"-5\"; it holds %1 until a value that it takes is typed.").arg(kept);

    typeDelay("-5");
    frame->IssueCloseCommand();
    QTest::qWait(20);
    EXPECT_FALSE(closed());
    EXPECT_EQ(sandbox().prompts.texts(), QStringList{refusal});
    EXPECT_EQ(delay->text(), "-5");
    EXPECT_TRUE(delay->hasFocus());
    EXPECT_EQ(tree().selectedNode()->text(), input.back());

    // Leaving for another node is refused in the same way; once mended the close goes on and asks to save.
    select(Which::Channel, {"Identification"});
    EXPECT_EQ(tree().selectedNode()->text(), input.back());
    EXPECT_EQ(sandbox().prompts.texts().size(), 2);
    typeDelay("25");
    select(Which::Channel, {"Identification"});
    ASSERT_EQ(tree().selectedNode()->text(), "Identification");
    select(Which::Channel, input);
    EXPECT_EQ(qobject_cast<QLineEdit*>(frame->rhsView()->controlById(controls::digital::delay))->text(), "25");
    EXPECT_TRUE(frame->isModified());
    ui.names = {{"Mended"}};
    frame->IssueCloseCommand();
    EXPECT_TRUE(waitUntil([&] { return closed(); }, patience));
    EXPECT_EQ(sandbox().prompts.texts().size(), 2);
    EXPECT_EQ(ui.saveRequests.size(), 1u);
}

TEST_F(EditorFrame, TheEditMenusDeleteNamesWhatIsSelectedInTheTree)
{
    builder.meterGroup("Feeders");
    openBuilt();
    ASSERT_TRUE(frame->runCommand(EditorCommand::NewTrend));
    const std::vector<std::pair<QStringList, QString>> cases{
        {{"Meter Groups", "Feeders"}, "Delete Meter Group\tdel"},
        {{"Trend"}, "Delete Trend\tdel"},
        {{"Channel Group 1", "Line1", "Analog Inputs", "Va:Bus"}, "Delete Analog Input\tdel"},
        {{"Channel Group 1", "Line1"}, "Delete Element\tdel"},
        {{"Identification"}, "&Delete\tdel"},
    };
    for (const auto& [path, text] : cases) {
        select(Which::Element, path);
        tree().currentTreeWidget()->setFocus();
        const std::optional<CommandState> state = frame->commandState(EditorCommand::EditDelete);
        ASSERT_TRUE(state && state->text);
        EXPECT_EQ(*state->text, text) << path.join('/').toStdString();
        EXPECT_EQ(state->enabled, path.first() != "Identification") << path.join('/').toStdString();
    }
}

TEST_F(EditorFrame, ASecondChannelGroupComesAndGoesWithTheGeneration)
{
    openBuilt();
    voran::CVoranCfg& cfg = *frame->GetpVoranCfg();
    cfg.UpdateIedGen(voran::generation::r2TwoGroups);
    tree().ShowChannelGroupCount(voran::generation::r2TwoGroups);
    QStandardItem* second = find(Which::Channel, {"Channel Group 2"});
    ASSERT_TRUE(second);
    EXPECT_EQ(second->row(), find(Which::Channel, {"Channel Group 1"})->row() + 1);
    EXPECT_TRUE(find(Which::Element, {"Channel Group 2"}));
    // An older recorder numbers the second group's analog inputs on from the first's.
    EXPECT_TRUE(find(Which::Channel, {"Channel Group 2", "Analog Inputs", "19"}));

    cfg.UpdateIedGen(voran::generation::r2OneGroup);
    tree().ShowChannelGroupCount(voran::generation::r2OneGroup);
    EXPECT_TRUE(tree().treeWidget(Which::Channel)->isRowHidden(second->row(), {}));
    tree().ShowChannelGroupCount(voran::generation::r2TwoGroups);
    EXPECT_FALSE(tree().treeWidget(Which::Channel)->isRowHidden(second->row(), {}));
}

struct OlderVersions : EditorFrame, testing::WithParamInterface<int> {
    OlderVersions() { builder = zek::test::ConfigurationBuilder({.version = GetParam()}); }
};

TEST_P(OlderVersions, TheConfigMenuOffersWhatTheSettingsVersionHas)
{
    builder.element("Line1");
    builder.analog("Va");
    openBuilt();
    select(Which::Element, {"Channel Group 1", "Line1"});
    const int version = GetParam();
    EXPECT_TRUE(frame->commandState(EditorCommand::NewAnalogVa)->enabled);
    EXPECT_EQ(frame->commandState(EditorCommand::NewAnalogDc)->enabled, version >= 5);
    const int limit = version < 4 ? 8 : 10;
    for (int group = 0; group < limit; ++group)
        ASSERT_TRUE(frame->runCommand(EditorCommand::NewMeterGroup)) << group;
    EXPECT_FALSE(frame->commandState(EditorCommand::NewMeterGroup)->enabled);
}

INSTANTIATE_TEST_SUITE_P(EditorFrame, OlderVersions, testing::Values(3, 4, 5));
} // namespace
} // namespace zek::cfgedit
