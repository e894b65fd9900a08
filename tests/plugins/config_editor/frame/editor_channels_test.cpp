#include "plugins/config_editor/frame/editor_frame_fixture.h"

#include "plugins/config_editor/views/functions/phasor_view.h"

#include <QCheckBox>
#include <QMenu>
#include <QTimer>

namespace zek::cfgedit {
namespace {

TEST_F(EditorFrame, AFreeChannelMakesAFunctionThatTheViewMayDestroyAgain)
{
    const ViewEntry* analogs = viewFor(voran::AnalogInputClass);
    const ViewEntry before = analogs ? *analogs : ViewEntry{};
    registerView(voran::AnalogInputClass, viewEntry<DestroyingView>());
    openAtChannel({"Channel Group 1", "Analog Inputs", "3"});
    voran::cVoranDspCfg& group = frame->GetpVoranCfg()->channelGroup(0);
    ASSERT_EQ(group.functions().size(), 2U);
    EXPECT_EQ(frame->rhsView()->object(), group.functions().back().get());
    EXPECT_EQ(group.GetIndexedPhasorAddress(voran::AnalogInputClass, 2), group.functions().back().get());

    // The view destroys it as the selection moves on; the tree must not file it again.
    select(Which::Channel, {"Identification"});
    EXPECT_EQ(group.functions().size(), 1U);
    EXPECT_TRUE(find(Which::Channel, {"Channel Group 1", "Analog Inputs", "3"}));
    EXPECT_EQ(tree().selectedNode()->text(), "Identification");
    registerView(voran::AnalogInputClass, before);
}

TEST_F(EditorFrame, DeleteOnAFreeSlotShowsAFreshFunctionAgain)
{
    openAtChannel({"Channel Group 1", "Logic Functions", "3"});
    voran::cVoranDspCfg& group = frame->GetpVoranCfg()->channelGroup(0);
    const auto showsFresh = [&] {
        const auto* shown = dynamic_cast<const voran::CPhasor*>(frame->rhsView()->object());
        return shown && !shown->element() && shown->functionClass() == voran::LogicClass &&
               shown->GetChannelNumber() == 3 && group.functions().size() == 2U;
    };
    ASSERT_TRUE(showsFresh());
    QTreeView* channels = tree().currentTreeWidget();
    channels->setFocus();

    // The Delete key, the Edit menu and the tree's menu each drop the unstored function and show a fresh one.
    QTest::keyClick(channels, Qt::Key_Delete);
    EXPECT_TRUE(showsFresh());
    EXPECT_TRUE(frame->runCommand(EditorCommand::EditDelete));
    EXPECT_TRUE(showsFresh());
    EXPECT_TRUE(frame->runCommand(EditorCommand::DeleteLogic));
    EXPECT_TRUE(showsFresh());
    EXPECT_EQ(tree().selectedNode()->text(), "3");
    EXPECT_FALSE(frame->isModified());

    // Printing lets the view give the function up too, and so does a close; afterwards the slot shows a fresh one.
    ASSERT_TRUE(frame->rhsView()->runCommand(EditorCommand::PrintSettings));
    EXPECT_EQ(sandbox().printouts().size(), 1);
    EXPECT_TRUE(showsFresh());
    frame->SetItemChanged(change::value);
    ui.names = {{"", SaveCode::ContinueEditing}};
    pressClose();
    ASSERT_FALSE(closed());
    EXPECT_TRUE(showsFresh());
}

TEST_F(EditorFrame, DeletingAPlacedFunctionLeavesItsSlotShowingAFreshOne)
{
    openBuilt();
    frame->SelectTree();
    QStandardItem* classNode = find(Which::Channel, {"Channel Group 1", "Analog Inputs"});
    ASSERT_TRUE(classNode);
    tree().treeWidget(Which::Channel)->setCurrentIndex(classNode->child(0)->index());
    voran::cVoranDspCfg& group = frame->GetpVoranCfg()->channelGroup(0);
    ASSERT_EQ(group.functions().size(), 1U);
    const voran::CPhasor* placed = group.functions().front().get();
    ASSERT_EQ(frame->rhsView()->object(), placed);
    ASSERT_TRUE(frame->IsShowUnitsEnabled());
    QTreeView* channels = tree().currentTreeWidget();
    channels->setFocus();

    // The slot stays selected: it reads its plain number and shows a fresh function, as choosing it would.
    QTest::keyClick(channels, Qt::Key_Delete);
    EXPECT_TRUE(frame->isModified());
    EXPECT_EQ(tree().selectedNode()->text(), "1");
    ASSERT_EQ(group.functions().size(), 1U);
    const auto* shown = dynamic_cast<const voran::CPhasor*>(frame->rhsView()->object());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown, group.functions().front().get());
    EXPECT_FALSE(shown->element());
    EXPECT_EQ(shown->GetChannelNumber(), 1);
}

TEST_F(EditorFrame, AViewThatLetsGoOfItsFunctionOffersNoUnits)
{
    openAtChannel({"Channel Group 1", "Analog Inputs", "1: Line1:Va:Bus"});
    ASSERT_TRUE(frame->rhsView()->object());
    ASSERT_TRUE(frame->IsShowUnitsEnabled());
    ChangeFlags changed = 0;
    voran::CFiler* previous = nullptr;
    ASSERT_TRUE(frame->rhsView()->SetFiler(changed, previous, nullptr));
    EXPECT_FALSE(frame->IsShowUnitsEnabled());
    EXPECT_FALSE(frame->commandState(EditorCommand::ShowPrimaryUnits).value_or(CommandState{}).enabled);
}

TEST_F(EditorFrame, TheTreesMenuNamesItsEntriesAsTheTreeDoes)
{
    openBuilt();
    select(Which::Element, {"Channel Group 1"});
    CommandRouter* router = CommandRouter::of(&tree());
    ASSERT_TRUE(router);
    QMenu menu;
    populateObjectMenu(*router, &menu, ObjectMenu::Tree);
    router->updateActions();
    QStringList texts;
    QAction* frequency = nullptr;
    for (QAction* action : menu.actions()) {
        if (QMenu* popup = action->menu()) {
            for (QAction* entry : popup->actions()) {
                texts << entry->text();
                if (entry->text() == "New Frequency 1")
                    frequency = entry;
            }
        } else if (!action->isSeparator()) {
            texts << action->text();
        }
    }
    EXPECT_THAT(texts, testing::IsSupersetOf({"New Frequency 1", "New Frequency 2", "Trend", "PMU", "CDR"}));
    EXPECT_THAT(texts, testing::Not(Contains("New Trend")));
    ASSERT_TRUE(frequency && frequency->isEnabled());
    frequency->trigger();
    EXPECT_TRUE(find(Which::Element, {"Channel Group 1", "Frequency 1"}));

    // Without a selected element nothing can be made in the function popups, which are greyed whole.
    select(Which::Element, {"Identification"});
    router->updateActions();
    for (QAction* action : menu.actions()) {
        if (action->menu() && action->text().startsWith("New Analog Input")) {
            EXPECT_FALSE(action->isEnabled());
        }
    }
}

TEST_F(EditorFrame, AFunctionGivenAnotherChannelTakesItsPlaceInTheTreesBeforeTheCloseAsks)
{
    openBuilt();
    select(Which::Element, {"Channel Group 1", "Line1", "Analog Inputs", "Va:Bus"});
    voran::CPhasor* input = frame->GetpVoranCfg()->channelGroup(0).functions().front().get();
    auto* channel = qobject_cast<QComboBox*>(frame->rhsView()->controlById(cPhasorView::channelControl));
    ASSERT_TRUE(channel);
    channel->setCurrentText("5");
    frame->rhsView()->OnFieldKillFocus(cPhasorView::channelControl);

    struct Watching : scripted::ScriptedCloseUi {
        std::function<void()> watch;
        SaveResult askSaveName(const SaveRequest&) override
        {
            watch();
            return {SaveCode::ContinueEditing, {}};
        }
    } watching;
    voran::CFiler* inSlotFive = nullptr;
    watching.watch = [&] {
        const QStandardItem* analogs = find(Which::Channel, {"Channel Group 1", "Analog Inputs"});
        inSlotFive = analogs && analogs->rowCount() > 4 ? node::objectOf(analogs->child(4)) : nullptr;
    };
    cVoranCfgFrame::setCloseUiFactory([&](QWidget*) { return std::make_unique<ForwardingUi>(watching); });
    pressClose();
    ASSERT_FALSE(closed());
    EXPECT_EQ(inSlotFive, input);
    EXPECT_EQ(input->GetChannelNumber(), 5);
}

TEST_F(EditorFrame, SwitchingBackToAFreeSlotMakesNoFunction)
{
    openAtChannel({"Channel Group 1", "Analog Inputs", "3"});
    voran::cVoranDspCfg& group = frame->GetpVoranCfg()->channelGroup(0);
    ASSERT_EQ(group.functions().size(), 2U);
    // The new input never got an element, so its view drops it as the tree is left.
    frame->SelectTree();
    EXPECT_EQ(group.functions().size(), 1U);
    frame->SelectTree();
    EXPECT_EQ(group.functions().size(), 1U);
    EXPECT_FALSE(frame->isModified());
}

TEST_F(EditorFrame, ThreePhasesLeaveOutAPhaseTheElementAlreadyHas)
{
    builder.analog("Vb");
    openBuilt();
    select(Which::Element, {"Channel Group 1", "Line1"});
    ASSERT_TRUE(frame->runCommand(EditorCommand::NewAnalogVabc));
    QStringList analogs;
    for (voran::CPhasor* function :
         voran::cPhasorScan(frame->GetpVoranCfg()->channelGroup(0), voran::type_mask::analog))
        analogs << function->GetTypeDescText();
    analogs.sort();
    EXPECT_EQ(analogs.join(','), "Va,Va:Bus,Vb,Vc");
}

TEST_F(EditorFrame, AFrequencyIsMadeInItsFreeChannelAndDeletedAgain)
{
    openAtChannel({"Channel Group 1", "Frequency", "1"});
    voran::cVoranDspCfg& group = frame->GetpVoranCfg()->channelGroup(0);
    ASSERT_TRUE(group.GetIndexedPhasorAddress(voran::FrequencyClass, 0));
    EXPECT_TRUE(find(Which::Element, {"Channel Group 1", "Frequency 1"}));
    // Made by a look, it is no change of the user's, and deleting it is none either.
    EXPECT_EQ(closeButton().text(), "Close");

    tree().currentTreeWidget()->setFocus();
    ASSERT_TRUE(frame->runCommand(EditorCommand::DeleteFrequency));
    EXPECT_FALSE(group.GetIndexedPhasorAddress(voran::FrequencyClass, 0));
    EXPECT_FALSE(find(Which::Element, {"Channel Group 1", "Frequency 1"}));
    EXPECT_TRUE(find(Which::Channel, {"Channel Group 1", "Frequency", "1"}));
    EXPECT_FALSE(frame->isModified());

    // Left unedited, it goes when the selection moves on; an edit keeps it.
    select(Which::Channel, {"Channel Group 1", "Frequency", "1"});
    select(Which::Channel, {"Identification"});
    EXPECT_FALSE(group.GetIndexedPhasorAddress(voran::FrequencyClass, 0));
    EXPECT_FALSE(find(Which::Element, {"Channel Group 1", "Frequency 1"}));
    EXPECT_EQ(find(Which::Channel, {"Channel Group 1", "Frequency"})->child(0)->text(), "1");
    EXPECT_FALSE(frame->isModified());

    select(Which::Channel, {"Channel Group 1", "Frequency", "1"});
    auto* interval = qobject_cast<QComboBox*>(frame->rhsView()->controlById(1299));
    ASSERT_TRUE(interval && interval->count() > 1);
    interval->setCurrentIndex(interval->currentIndex() == 0 ? 1 : 0);
    frame->rhsView()->OnFieldEdited();
    frame->rhsView()->OnFieldKillFocus(1299);
    select(Which::Channel, {"Identification"});
    EXPECT_TRUE(group.GetIndexedPhasorAddress(voran::FrequencyClass, 0));
    EXPECT_TRUE(frame->isModified());
}

// Switching trees while a look's object is shown: the other tree shows its own node, and nothing of the look stays.
TEST_F(EditorFrame, SwitchingTreesFromWhatALookMadeKeepsNothingOfIt)
{
    for (const QStringList& looked : {QStringList{"Channel Group 1", "Frequency", "1"}, QStringList{"Trend"}}) {
        openAtChannel(looked);
        voran::CVoranCfg* cfg = frame->GetpVoranCfg();
        voran::cVoranDspCfg& group = cfg->channelGroup(0);
        frame->SelectTree();
        ASSERT_TRUE(tree().showingElementTree());
        ASSERT_TRUE(tree().selectedNode());
        select(Which::Element, {"Identification"});
        frame->SelectTree();
        select(Which::Channel, {"Identification"});
        EXPECT_FALSE(group.GetIndexedPhasorAddress(voran::FrequencyClass, 0)) << looked.join('/').toStdString();
        EXPECT_FALSE(find(Which::Element, {"Channel Group 1", "Frequency 1"})) << looked.join('/').toStdString();
        EXPECT_FALSE(cfg->trend) << looked.join('/').toStdString();
        EXPECT_FALSE(frame->isModified()) << looked.join('/').toStdString();
        pressClose();
        ASSERT_TRUE(waitUntil([&] { return closed(); }, patience));
        EXPECT_THAT(ui.saveRequests, IsEmpty());
    }
}

struct NewerRecorder : EditorFrame {
    NewerRecorder() { builder = zek::test::ConfigurationBuilder({.version = 203}); }
};

TEST_F(NewerRecorder, AFreeSlotShowsUnassignedWholeAndATypedElementNameKeepsTenCharacters)
{
    builder.element("Line1");
    builder.analog("Va", "Bus");
    openAtChannel({"Channel Group 1", "Analog Inputs", "3"});
    cVoranRHSView* view = frame->rhsView();
    ASSERT_TRUE(view && view->object());
    auto* element = qobject_cast<QComboBox*>(view->controlById(1009));
    ASSERT_TRUE(element && element->lineEdit());
    EXPECT_EQ(element->currentText(), "<unassigned>");

    element->lineEdit()->selectAll();
    QTest::keyClicks(element->lineEdit(), "Substation12");
    EXPECT_EQ(element->currentText(), "Substation");
}

TEST_F(NewerRecorder, AFreeAnalogSlotGivenAnElementAndATypeIsNamedInTheChannelTree)
{
    builder.element("Line1");
    builder.analog("Va", "Bus");
    builder.analog("Vb", "Bus");
    openAtChannel({"Channel Group 1", "Analog Inputs", "3"});
    cVoranRHSView* view = frame->rhsView();
    ASSERT_TRUE(view && view->object());
    auto* element = qobject_cast<QComboBox*>(view->controlById(1009));
    auto* type = qobject_cast<QComboBox*>(view->controlById(1168));
    ASSERT_TRUE(element && type);
    element->setEditText("Line1");
    view->OnFieldKillFocus(1009);
    type->setCurrentText("Va");
    view->OnFieldKillFocus(1168);
    // What the scale dialog leaves in the working copy for 69 V = 13.8 kV; without a scale the close would drop it.
    auto* replica = dynamic_cast<voran::CAnalogCfg*>(view->GetpReplicaCfg());
    ASSERT_TRUE(replica);
    replica->scale = {
        .pri1 = 13.8F, .sec1 = 69, .pri2 = -13.8F, .sec2 = -69, .fullScale = 138, .priUnit = "kV", .secUnit = "V"};
    frame->CmdEnableSave(true);

    select(Which::Channel, {"Identification"});
    EXPECT_TRUE(find(Which::Channel, {"Channel Group 1", "Analog Inputs", "3: Line1:Va"}));
    EXPECT_TRUE(find(Which::Element, {"Channel Group 1", "Line1", "Analog Inputs", "Va"}));
    EXPECT_EQ(tree().selectedNode()->text(), "Identification");
    EXPECT_EQ(closeButton().text(), "Save/Close");

    // Saved under a name, it reads back with its check word, the new input under Line1 and the rest as it was.
    ui.names = {{"Added"}};
    pressClose();
    ASSERT_TRUE(waitUntil([&] { return closed(); }, patience));
    EXPECT_THAT(ui.functionLists, IsEmpty());
    const voran::CVoranCfg saved(sandbox().path("Configs/Added.vrs"), false);
    ASSERT_EQ(saved.readResult(), voran::eFilerError::None);
    const voran::cVoranDspCfg& group = saved.channelGroup(0);
    const voran::CPhasor* added = group.GetIndexedPhasorAddress(voran::AnalogInputClass, 2);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->GetElementName(), "Line1");
    EXPECT_EQ(added->GetTypeDescText(), "Va");
    const voran::CVoranCfg original(sandbox().path("Configs/Station.vrs"), false);
    ASSERT_EQ(original.readResult(), voran::eFilerError::None);
    for (int slot : {0, 1}) {
        const voran::CPhasor* before = original.channelGroup(0).GetIndexedPhasorAddress(voran::AnalogInputClass, slot);
        const voran::CPhasor* after = group.GetIndexedPhasorAddress(voran::AnalogInputClass, slot);
        ASSERT_TRUE(before && after) << slot;
        EXPECT_EQ(after->GetName(), before->GetName()) << slot;
    }
    EXPECT_EQ(saved.identification.settingsVersion, 203);
    EXPECT_EQ(saved.identification.comments, original.identification.comments);
    EXPECT_EQ(saved.identification.sampleRate, original.identification.sampleRate);
}

TEST_F(NewerRecorder, NewPmuMarksNothingAndDeletePmuLeavesEveryPhasorUnassigned)
{
    document.mCurrentIED.hasPmuModule = true;
    openBuilt();
    ASSERT_FALSE(find(Which::Element, {"PMU"}));
    ASSERT_TRUE(frame->runCommand(EditorCommand::NewPmu));
    EXPECT_TRUE(find(Which::Element, {"PMU"}));
    EXPECT_TRUE(find(Which::Channel, {"PMU"}));
    EXPECT_EQ(frame->GetpVoranCfg()->pmuIds.size(), 1U);
    EXPECT_EQ(closeButton().text(), "Close");
    EXPECT_FALSE(frame->commandState(EditorCommand::NewPmu)->enabled);

    select(Which::Element, {"PMU"});
    ASSERT_TRUE(frame->runCommand(EditorCommand::DeletePmu));
    EXPECT_FALSE(find(Which::Element, {"PMU"}));
    EXPECT_FALSE(find(Which::Channel, {"PMU"}));
    EXPECT_TRUE(frame->GetpVoranCfg()->pmuIds.empty());
    for (const voran::CPMU& phasor : frame->GetpVoranCfg()->channelGroup(0).pmuPhasors) {
        EXPECT_EQ(phasor.inputIndex, voran::CPMU::noInput);
        EXPECT_EQ(phasor.name, "<unassigned>");
    }
    EXPECT_EQ(closeButton().text(), "Save/Close");
}

TEST_F(NewerRecorder, AHighSampleRateWarnsOfWhatItDropsAndCancelKeepsTheRate)
{
    builder = zek::test::ConfigurationBuilder({.version = 203, .generation = voran::generation::r3With18Channels});
    builder.element("Line1");
    builder.analog("Va");
    openBuilt();
    cVoranRHSView* view = frame->rhsView();
    auto* rate = qobject_cast<QComboBox*>(view->controlById(1550));
    ASSERT_TRUE(rate);
    const std::vector<std::pair<QString, QString>> cases{
        {"256", "Only 32 digital inputs are allowed for this sample rate."},
        {"384", "Only 9 analog and 32 digital inputs are allowed for this sample rate."},
    };
    for (const auto& [chosen, warning] : cases) {
        QStringList shown;
        const zek::test::ModalVisitor user([&](QDialog& dialog) {
            for (const QPlainTextEdit* list : dialog.findChildren<QPlainTextEdit*>())
                shown << list->toPlainText().split('\n');
            dialog.reject();
        });
        rate->setCurrentText(chosen);
        view->OnFieldKillFocus(1550);
        EXPECT_THAT(shown, Contains(warning)) << chosen.toStdString();
        EXPECT_EQ(rate->currentText(), "96");
        EXPECT_EQ(frame->GetpVoranCfg()->sampleRateAtLoad(), 96);
        EXPECT_FALSE(closed());
    }
}

TEST_F(NewerRecorder, AVersionThatTheConfigurationCannotBeConvertedToIsRefused)
{
    builder.element("Line1");
    builder.analog("Va");
    openBuilt();
    auto* view = frame->rhsView();
    ASSERT_TRUE(view);
    auto* version = qobject_cast<QComboBox*>(view->controlById(1490));
    ASSERT_TRUE(version);
    version->setCurrentText("7");
    view->OnFieldKillFocus(1490);
    EXPECT_THAT(sandbox().prompts.texts(),
                Contains("This version of Bridgedeck does not support setting file conversion\nfrom VORAN R3 to older "
                         "VORAN R2 setting file due to incompatible\nhardware configuration"));
    EXPECT_EQ(version->currentText(), "203");
    EXPECT_EQ(frame->GetpVoranCfg()->GetSettingVersion(), 203);
    EXPECT_EQ(frame->GetSettingVersion(), 203);
}

struct EditorOnRecorder : EditorFrame {
    EditorOnRecorder() : recorder({.commVersion = 7})
    {
        EXPECT_TRUE(connection.Connect(linkwell::eConnectMode::Network, nullptr, recorder.address(), nullptr));
        document.mConnected = true;
    }

    /// Closes with "Yes, send now" and gives what the recorder then holds as its settings.
    QByteArray sendAtClose()
    {
        ui.sendChoices = {SendChoice::SendNow};
        pressClose();
        EXPECT_TRUE(waitUntil([&] { return closed(); }, patience));
        return test::contentsOf(recorder.localPath("/system/active.vcs"));
    }

    test::RunningSkiffer skiffer;
    test::SimRecorder recorder;
    linkwell::cIEDConnection connection{"Bay 4"};
};

TEST_F(EditorOnRecorder, SendsTheEditedConfigurationToTheRecorder)
{
    openBuilt("fetched.vrs", true);
    EXPECT_EQ(frame->GetpVoranCfg()->identification.source, "Direct from IED");
    select(Which::Element, {"Channel Group 1", "Line1"});
    ASSERT_TRUE(frame->runCommand(EditorCommand::NewMeterGroup));
    // A later launch changes what the console holds; the editor keeps what it was opened with.
    document.mConfigFromIED = false;
    document.mConfigFilename = sandbox().path("Configs/other.vrs");
    ui.sendChoices = {SendChoice::SendNow};
    pressClose();
    ASSERT_TRUE(waitUntil([&] { return closed(); }, patience));
    const QByteArray sent = test::contentsOf(recorder.localPath("/system/active.vcs"));
    EXPECT_TRUE(sent.contains("New Meter Group"));
    EXPECT_EQ(sent, test::contentsOf(sandbox().path("Configs/fetched.vrs")));
    EXPECT_THAT(sandbox().prompts.texts(), Contains("New settings loaded\n"));
    EXPECT_EQ(document.settingsHints, 2);
}

// What a look at a node made never reaches the recorder: only what the user set does.
TEST_F(EditorOnRecorder, ALookAtTheTrendOrAFreeFrequencySendsNeither)
{
    openBuilt("fetched.vrs", true);
    auto* comments = frame->findChild<QLineEdit*>("control1368");
    ASSERT_TRUE(comments);
    comments->selectAll();
    QTest::keyClicks(comments, "looked only");
    frame->SelectTree();
    select(Which::Channel, {"Channel Group 1", "Frequency", "1"});
    select(Which::Channel, {"Trend"});
    ASSERT_TRUE(frame->GetpVoranCfg()->trend);
    // The new trend's event log is on, and the form shows it.
    auto* events = frame->findChild<QCheckBox*>("control1507");
    ASSERT_TRUE(events);
    EXPECT_TRUE(events->isVisible() && events->isEnabled() && events->isChecked());

    const QByteArray sent = sendAtClose();
    EXPECT_TRUE(sent.contains("COMMENTS=looked only"));
    EXPECT_FALSE(sent.contains("[EXTENDED_TREND]"));
    EXPECT_FALSE(sent.contains("[FREQUENCY"));
}

// Every node that makes an object when it is shown, looked at and left, or looked at and deleted, leaves the
// configuration as it was: nothing is marked, nothing is added to the model, and a send carries only the user's edit.
TEST_F(EditorOnRecorder, EveryNodeThatMakesSomethingOnSightIsLeftWithoutATrace)
{
    openBuilt("fetched.vrs", true);
    const QByteArray before = test::contentsOf(sandbox().path("Configs/fetched.vrs"));
    voran::CVoranCfg* cfg = frame->GetpVoranCfg();
    const std::size_t functions = cfg->channelGroup(0).functions().size();
    frame->SelectTree();
    QStandardItem* group = find(Which::Channel, {"Channel Group 1"});
    ASSERT_TRUE(group);
    QStringList looked;
    const auto freeSlot = [](QStandardItem* classNode) -> QStandardItem* {
        for (int row = 0; row < classNode->rowCount(); ++row) {
            if (!classNode->child(row)->text().contains(':') && classNode->child(row)->isEnabled())
                return classNode->child(row);
        }
        return nullptr;
    };
    for (bool deleting : {false, true}) {
        for (int row = 0; row < group->rowCount(); ++row) {
            QStandardItem* classNode = group->child(row);
            QStandardItem* slot = freeSlot(classNode);
            if (!slot || !classNode->isEnabled())
                continue;
            const std::string what =
                (classNode->text() + " " + slot->text()).toStdString() + (deleting ? " deleted" : " left");
            tree().treeWidget(Which::Channel)->setCurrentIndex(slot->index());
            ASSERT_TRUE(frame->rhsView()) << what;
            if (deleting) {
                tree().currentTreeWidget()->setFocus();
                QTest::keyClick(tree().currentTreeWidget(), Qt::Key_Delete);
            }
            select(Which::Channel, {"Identification"});
            EXPECT_FALSE(frame->isModified()) << what;
            EXPECT_EQ(closeButton().text(), "Close") << what;
            EXPECT_EQ(cfg->channelGroup(0).functions().size(), functions) << what;
            looked << classNode->text();
        }
        select(Which::Channel, {"Trend"});
        if (deleting) {
            ASSERT_TRUE(frame->runCommand(EditorCommand::DeleteTrend));
        }
        select(Which::Channel, {"Identification"});
        EXPECT_FALSE(cfg->trend);
        EXPECT_FALSE(frame->isModified());
    }
    EXPECT_EQ(looked.size(), 20) << looked.join(", ").toStdString();

    // Unchanged, the editor closes without a question and the recorder is sent nothing.
    recorder.forgetTraffic();
    pressClose();
    ASSERT_TRUE(waitUntil([&] { return closed(); }, patience));
    EXPECT_THAT(ui.saveRequests, IsEmpty());
    EXPECT_THAT(recorder.requestCodes(), IsEmpty());
    EXPECT_EQ(test::contentsOf(sandbox().path("Configs/fetched.vrs")), before);
}

// A switch of trees leaves the shown node, and so removes a function that a look at a free slot made. Nothing of the
// editor holds on to it or to its tree item afterwards: the views, the commands and a menu work on (the sanitizers
// run this too).
TEST_F(EditorOnRecorder, NothingHoldsAFunctionMadeOnSightOnceATreeSwitchRemovedIt)
{
    openBuilt("fetched.vrs", true);
    voran::CVoranCfg* cfg = frame->GetpVoranCfg();
    const std::size_t functions = cfg->channelGroup(0).functions().size();
    const auto closeMenu = [] {
        QTimer::singleShot(0, [] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                menu->close();
        });
    };
    frame->SelectTree();
    for (int round = 0; round < 2; ++round) {
        select(Which::Channel, {"Channel Group 1", "Frequency", "1"});
        ASSERT_TRUE(frame->rhsView());
        EXPECT_EQ(cfg->channelGroup(0).functions().size(), functions + 1) << round;
        frame->SelectTree();
        QApplication::processEvents();
        EXPECT_EQ(cfg->channelGroup(0).functions().size(), functions) << round;
        ASSERT_TRUE(frame->rhsView());
        if (CommandRouter* router = CommandRouter::of(&tree()))
            router->updateActions();
        closeMenu();
        emit tree().currentTreeWidget()->customContextMenuRequested({5, 5});
        QApplication::processEvents();
        // The element tree's nodes, taken after the switch, all lead to a view.
        select(Which::Element, {"Identification"});
        EXPECT_TRUE(frame->rhsView());
        frame->SelectTree();
        QApplication::processEvents();
    }
    EXPECT_FALSE(frame->isModified());
}

/// The built configuration with a section of newer firmware before [LIMITS], whose values differ from the defaults.
QByteArray readInPart(const QByteArray& built)
{
    QByteArray bytes = "NoCh" + built.mid(4);
    bytes.replace("EI_CHATTER_WINDOW=480", "EI_CHATTER_WINDOW=960")
        .replace("EI_CHATTER_TIME=1\r", "EI_CHATTER_TIME=9\r")
        .replace("DET_CHATTER_TIME=1\r", "DET_CHATTER_TIME=7\r")
        .replace("[LIMITS]", "[NEWER_THING1-1]\r\nA=1\r\n\r\n[LIMITS]");
    return bytes;
}

/// The questions asked with Yes and No, each by its caption and its first line.
QStringList partQuestions()
{
    QStringList asked;
    for (const prompts::Message& message : sandbox().prompts.messages) {
        if (message.buttons == prompts::Buttons::YesNo)
            asked.append(message.caption + ": " + message.text.section('\n', 2, 2));
    }
    return asked;
}

void typeComments(cVoranCfgFrame& frame, const QString& text)
{
    auto* comments = frame.findChild<QLineEdit*>("control1368");
    ASSERT_TRUE(comments);
    comments->selectAll();
    QTest::keyClicks(comments, text);
}

TEST_F(EditorFrame, AConfigurationReadInPartIsSavedUnderANewNameOnlyIfTheUserAgrees)
{
    const QByteArray file = readInPart(builder.bytes());
    ASSERT_TRUE(file.contains("EI_CHATTER_TIME=9\r") && file.contains("[NEWER_THING1-1]"));
    open(sandbox().write("Configs/newer.vrs", file));
    ASSERT_TRUE(frame && frame->treeView());
    auto* note = frame->findChild<QLabel*>("readInPart");
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->isVisibleTo(frame));
    EXPECT_EQ(note->text(), "Read in part: stopped at [NEWER_THING]");
    typeComments(*frame, "renamed");
    select(Which::Element, {"Identification", "Limits"});

    // No, the default, writes nothing and leaves the editor open.
    ui.names = {{"Renamed"}};
    pressClose();
    ASSERT_FALSE(closed());
    EXPECT_FALSE(QFile::exists(sandbox().path("Configs/Renamed.vrs")));
    const QString question = "Save Configuration: Saving it now writes default values in place of [NEWER_THING] and "
                             "of every section after it.";
    EXPECT_EQ(partQuestions(), QStringList{question});
    EXPECT_THAT(sandbox().prompts.texts().join('\n').toStdString(), testing::HasSubstr("[NEWER_THING]"));
    EXPECT_THAT(sandbox().prompts.texts().join('\n').toStdString(), testing::Not(testing::HasSubstr("NEWER_THING1-1")));
    EXPECT_EQ(test::contentsOf(sandbox().path("Configs/newer.vrs")), file);

    // Yes writes what the user agreed to: the edit, and the defaults of the limits that were never read.
    sandbox().prompts.answers = {prompts::Answer::Yes};
    ui.names = {{"Renamed"}};
    pressClose();
    ASSERT_TRUE(waitUntil([&] { return closed(); }, patience));
    const QByteArray saved = test::contentsOf(sandbox().path("Configs/Renamed.vrs"));
    EXPECT_TRUE(saved.contains("COMMENTS=renamed"));
    EXPECT_TRUE(saved.contains("EI_CHATTER_TIME=1\r"));
    EXPECT_EQ(partQuestions(), QStringList(2, question));
    EXPECT_EQ(test::contentsOf(sandbox().path("Configs/newer.vrs")), file);
}

TEST_F(EditorOnRecorder, AConfigurationReadInPartIsSentOnlyIfTheUserAgrees)
{
    const QString fetched = sandbox().write("Configs/fetched.vrs", readInPart(builder.bytes()));
    open(fetched, true);
    ASSERT_TRUE(frame && frame->treeView());
    typeComments(*frame, "sent");
    select(Which::Element, {"Identification", "Limits"});
    recorder.forgetTraffic();
    const QByteArray active = test::contentsOf(recorder.localPath("/system/active.vcs"));

    ui.sendChoices = {SendChoice::SendNow};
    pressClose();
    ASSERT_FALSE(closed());
    EXPECT_EQ(test::contentsOf(recorder.localPath("/system/active.vcs")), active);
    EXPECT_THAT(recorder.requestCodes(), IsEmpty());
    const QString question = "Send Configuration: Sending it now gives the recorder default values in place of "
                             "[NEWER_THING] and of every section after it.";
    EXPECT_EQ(partQuestions(), QStringList{question});

    sandbox().prompts.answers = {prompts::Answer::Yes};
    ui.sendChoices = {SendChoice::SendNow};
    pressClose();
    ASSERT_TRUE(waitUntil([&] { return closed(); }, patience));
    const QByteArray sent = test::contentsOf(recorder.localPath("/system/active.vcs"));
    EXPECT_TRUE(sent.contains("COMMENTS=sent"));
    EXPECT_FALSE(sent.contains("NEWER_THING"));
    EXPECT_EQ(partQuestions(), QStringList(2, question));
}

// A trend looked at while other edits wait goes with a close that is answered "continue editing" or "discard? no";
// shown again, it is a fresh one, and an edit of it then is sent with the rest.
TEST_F(EditorOnRecorder, ATrendLookedAtThroughAnUnfinishedCloseIsSentOnlyOnceEdited)
{
    openBuilt("fetched.vrs", true);
    typeComments(*frame, "edited");
    frame->SelectTree();
    select(Which::Channel, {"Trend"});
    voran::CVoranCfg* cfg = frame->GetpVoranCfg();
    for (const SendChoice answer : {SendChoice::ContinueEditing, SendChoice::Abandon}) {
        ui.sendChoices = {answer};
        ui.discards = {false};
        pressClose();
        ASSERT_FALSE(closed());
        // Whatever the view shows now is the configuration's: the trend the look made is gone or made afresh.
        const voran::CFiler* shown = frame->rhsView() ? frame->rhsView()->object() : nullptr;
        EXPECT_TRUE(!shown || (cfg->trend && shown == &*cfg->trend));
    }
    select(Which::Channel, {"Identification"});
    EXPECT_FALSE(cfg->trend);
    typeTrendInterval("120");
    ASSERT_TRUE(cfg->trend);

    const QByteArray sent = sendAtClose();
    EXPECT_TRUE(sent.contains("COMMENTS=edited"));
    EXPECT_TRUE(sent.contains("[EXTENDED_TREND]\r\nINTERVAL=120\r"));
}

// The trend's event log is the user's to see and to change: the box shows what the configuration holds, whole and
// beneath the alarm contact; a look at it changes nothing, and a click on it is what is sent.
TEST_F(EditorOnRecorder, TheEventLogBoxShowsTheTrendsValueAndAClickOnItIsSent)
{
    // The box of the trend form on show: another node's view takes the form's place, and coming back makes it anew.
    const auto shownBox = [&] {
        return frame->rhsView() ? frame->rhsView()->findChild<QCheckBox*>("control1507") : nullptr;
    };
    for (const bool logged : {true, false}) {
        SCOPED_TRACE(logged ? "event log on" : "event log off");
        builder.trend().events = logged ? 1 : 0;
        openBuilt("fetched.vrs", true);
        frame->SelectTree();
        select(Which::Channel, {"Trend"});
        QCheckBox* events = shownBox();
        ASSERT_TRUE(events);
        EXPECT_TRUE(events->isVisible() && events->isEnabled());
        EXPECT_EQ(events->isChecked(), logged);
        EXPECT_GE(events->width(), events->sizeHint().width());
        const auto* alarm = frame->rhsView()->findChild<QLabel*>("control1506");
        ASSERT_TRUE(alarm);
        EXPECT_GE(events->mapTo(frame, QPoint(0, 0)).y(), alarm->mapTo(frame, QPoint(0, alarm->height())).y());
        select(Which::Channel, {"Identification"});
        EXPECT_FALSE(frame->isModified());

        select(Which::Channel, {"Trend"});
        events = shownBox();
        ASSERT_TRUE(events);
        // On the box itself, as a user clicks it.
        QTest::mouseClick(events, Qt::LeftButton, {}, QPoint(events->height() / 2, events->height() / 2));
        EXPECT_NE(events->isChecked(), logged);
        select(Which::Channel, {"Identification"});
        EXPECT_TRUE(frame->isModified());
        EXPECT_TRUE(sendAtClose().contains(logged ? "\r\nEVENTS=0\r\n" : "\r\nEVENTS=1\r\n"));
    }
}

/// The section headers of a configuration file, in order.
QByteArrayList sectionsOf(const QByteArray& file)
{
    QByteArrayList headers;
    for (const QByteArray& line : file.split('\n')) {
        if (line.startsWith('['))
            headers.append(line.trimmed());
    }
    return headers;
}

// A free slot still on show when the user closes and sends: what the look made stays out of what is sent.
TEST_F(EditorOnRecorder, AFreeSlotOnShowAtTheCloseAddsNothingToWhatIsSent)
{
    openBuilt("fetched.vrs", true);
    const QByteArrayList before = sectionsOf(test::contentsOf(sandbox().path("Configs/fetched.vrs")));
    frame->SelectTree();
    QStringList classes;
    QStandardItem* group = find(Which::Channel, {"Channel Group 1"});
    for (int row = 0; row < group->rowCount(); ++row) {
        if (group->child(row)->isEnabled())
            classes << group->child(row)->text();
    }
    pressClose();
    ASSERT_TRUE(waitUntil([&] { return closed(); }, patience));
    ASSERT_GE(classes.size(), 8);
    for (const QString& cls : classes) {
        openBuilt("fetched.vrs", true);
        typeComments(*frame, "sent " + cls);
        frame->SelectTree();
        QStandardItem* classNode = find(Which::Channel, {"Channel Group 1", cls});
        QStandardItem* free = nullptr;
        for (int row = classNode->rowCount() - 1; row >= 0; --row) {
            if (!classNode->child(row)->text().contains(':'))
                free = classNode->child(row);
        }
        ASSERT_TRUE(free) << cls.toStdString();
        tree().currentTreeWidget()->setCurrentIndex(free->index());
        const QByteArray sent = sendAtClose();
        ASSERT_TRUE(closed()) << cls.toStdString();
        EXPECT_TRUE(sent.contains("COMMENTS=sent " + cls.toLatin1())) << cls.toStdString();
        EXPECT_EQ(sectionsOf(sent), before) << cls.toStdString();
    }
}

TEST_F(EditorOnRecorder, AfterTheConsoleWentOverToAnotherRecorderNothingIsSentToIt)
{
    openBuilt("fetched.vrs", true);
    select(Which::Element, {"Channel Group 1", "Line1"});
    ASSERT_TRUE(frame->runCommand(EditorCommand::NewMeterGroup));

    // Asked to close as the console changes device, the user goes on editing; the console changes anyway.
    ui.sendChoices = {SendChoice::ContinueEditing};
    frame->IssueCloseCommand();
    ASSERT_FALSE(closed());
    test::SimRecorder second({.address = "127.0.0.2", .commVersion = 7});
    linkwell::cIEDConnection secondLink{"Bay 7"};
    ASSERT_TRUE(secondLink.Connect(linkwell::eConnectMode::Network, nullptr, second.address(), nullptr));
    second.forgetTraffic();
    recorder.forgetTraffic();
    document.mCurrentIED.name = "Bay 7";
    document.mCurrentIED.configsFolder = sandbox().path("Bay 7");
    QDir().mkpath(document.mCurrentIED.configsFolder);

    ui.sendChoices = {SendChoice::SendNow};
    pressClose();
    ASSERT_FALSE(closed());
    EXPECT_THAT(second.requestCodes(), IsEmpty());
    EXPECT_THAT(recorder.requestCodes(), IsEmpty());
    ASSERT_FALSE(sandbox().prompts.messages.empty());
    EXPECT_THAT(sandbox().prompts.messages.back().text.toStdString(), testing::HasSubstr("Bay 4"));
    EXPECT_TRUE(QFile::exists(sandbox().path("Configs/fetched.vrs")));
    EXPECT_TRUE(closeButton().isEnabled());

    // Saved in a file, it goes among its own recorder's configurations.
    ui.sendChoices = {SendChoice::SaveInFile};
    ui.names = {{"Kept"}};
    pressClose();
    ASSERT_TRUE(waitUntil([&] { return closed(); }, patience));
    EXPECT_TRUE(test::contentsOf(sandbox().path("Configs/Kept.vrs")).contains("New Meter Group"));
    EXPECT_FALSE(QFile::exists(sandbox().path("Bay 7/Kept.vrs")));
}

} // namespace
} // namespace zek::cfgedit
