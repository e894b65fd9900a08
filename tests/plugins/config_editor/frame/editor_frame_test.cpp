#include "plugins/config_editor/frame/command_view.h"
#include "plugins/config_editor/frame/config_frame.h"
#include "plugins/config_editor/frame/editor_commands.h"
#include "plugins/config_editor/tree/tree_nodes.h"
#include "plugins/config_editor/tree/tree_view.h"
#include "plugins/config_editor/views/base/start_view.h"
#include "plugins/config_editor/views/base/view_table.h"

#include "../close/scripted_close_ui.h"
#include "config_model/functions/analog_cfg.h"
#include "config_model/group/phasor_scan.h"
#include "console_framework/ui/bridgedeck_doc_base.h"
#include "device_comms/services/ied_connection.h"
#include "platform/core/wait.h"
#include "platform/ui/grid.h"
#include "platform/ui/workbook.h"
#include "support/configuration/configuration_builder.h"
#include "support/modal_visitor.h"
#include "support/sandbox.h"
#include "support/sim_recorder/running_skiffer.h"
#include "support/sim_recorder/sim_recorder.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <gmock/gmock.h>

namespace zek::cfgedit {
namespace {

using test::sandbox;
using testing::Contains;
using testing::IsEmpty;
using Which = cVoranTreeView::Which;

constexpr auto patience = 20s;

struct CountingDocument : keelson::cBridgedeckDocBase {
    void UpdateAllViews(View* sender, const Hint& hint) override
    {
        if (hint.id() == keelson::HintLoadingSettings)
            ++settingsHints;
        keelson::cBridgedeckDocBase::UpdateAllViews(sender, hint);
    }
    void LaunchVoranConfigView(const QString& file, bool fromIED) override { launched.push_back({file, fromIED}); }
    void LaunchConfigMgr(int /*mode*/) override { ++managerLaunches; }
    int settingsHints = 0;
    std::vector<std::pair<QString, bool>> launched;
    int managerLaunches = 0;
};

/// Hands the frame's close sequence to a script that the test keeps.
class ForwardingUi : public CloseUi {
public:
    explicit ForwardingUi(CloseUi& script) : m_script(script) {}
    bool confirmFunctions(const QString& text, const QStringList& list) override
    {
        return m_script.confirmFunctions(text, list);
    }
    SendChoice askSendOrSave(bool canContinue) override { return m_script.askSendOrSave(canContinue); }
    SendFailedChoice askAfterFailedSend() override { return m_script.askAfterFailedSend(); }
    bool confirmDiscard() override { return m_script.confirmDiscard(); }
    SaveResult askSaveName(const SaveRequest& request) override { return m_script.askSaveName(request); }

private:
    CloseUi& m_script;
};

/// A view that keeps its object while told to.
class RefusingView : public cVoranRHSView {
public:
    static inline bool refuse = false;
    bool SetFiler(ChangeFlags& changed, voran::CFiler*& previous, voran::CFiler* object) override
    {
        changed = 0;
        previous = this->object();
        if (refuse)
            return false;
        setObject(object);
        return true;
    }
};

/// A view that destroys a function it is made to give up, as a function view does with one never placed under an
/// element, and still reports that it moved.
class DestroyingView : public cVoranRHSView {
public:
    bool SetFiler(ChangeFlags& changed, voran::CFiler*& previous, voran::CFiler* object) override
    {
        changed = 0;
        previous = this->object();
        if (auto* function = dynamic_cast<voran::CPhasor*>(previous); function && !object) {
            editor()->tree()->RemoveFunction(*function);
            function->GetParent()->Remove(*function);
            changed = change::channel;
        }
        setObject(object);
        return true;
    }
};

struct EditorFrame : testing::Test {
    EditorFrame()
    {
        document.mCurrentIED.name = "Bay 4";
        document.mCurrentIED.configsFolder = sandbox().path("Configs");
        QDir().mkpath(document.mCurrentIED.configsFolder);
        builder.element("Line1");
        builder.analog("Va", "Bus");
        workbook.resize(1000, 700);
        workbook.show();
        cVoranCfgFrame::setCloseUiFactory([this](QWidget*) { return std::make_unique<ForwardingUi>(ui); });
    }
    ~EditorFrame() override
    {
        cVoranCfgFrame::setCloseUiFactory({});
        cVoranCfgFrame::setSendServiceFactory({});
    }

    void open(const QString& path, bool fromRecorder = false)
    {
        document.mConfigFilename = path;
        document.mConfigFromIED = fromRecorder;
        frame = static_cast<cVoranCfgFrame*>(
            cVoranCfgFrame::open(std::make_unique<cVoranCfgFrame>(), keelson::viewClass<cVoranStartView>(), workbook));
    }
    void openBuilt(const QString& name = "Station.vrs", bool fromRecorder = false)
    {
        open(sandbox().write("Configs/" + name, builder.bytes()), fromRecorder);
        ASSERT_TRUE(frame && frame->treeView());
    }

    cVoranTreeView& tree() const { return *frame->treeView(); }
    QStandardItemModel& model(Which which) const
    {
        return *static_cast<QStandardItemModel*>(tree().treeWidget(which)->model());
    }
    /// The node at a path of labels, or null.
    QStandardItem* find(Which which, const QStringList& path) const
    {
        QStandardItem* item = model(which).invisibleRootItem();
        for (const QString& label : path) {
            QStandardItem* next = nullptr;
            for (int row = 0; item && row < item->rowCount(); ++row) {
                if (item->child(row)->text() == label)
                    next = item->child(row);
            }
            item = next;
        }
        return item;
    }
    void select(Which which, const QStringList& path) const
    {
        QStandardItem* item = find(which, path);
        ASSERT_TRUE(item) << path.join('/').toStdString();
        tree().treeWidget(which)->setCurrentIndex(item->index());
    }
    QPushButton& closeButton() const { return *frame->findChild<QPushButton*>("close"); }
    void pressClose() const { closeButton().click(); }
    bool closed() const { return !frame || frame->isClosed(); }

    test::ConfigurationBuilder builder{{.version = 7}};
    CountingDocument document;
    Workbook workbook;
    QPointer<cVoranCfgFrame> frame;
    scripted::ScriptedCloseUi ui;
};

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

TEST_F(EditorFrame, TheNameDialogListsTheConfigurationsOfTheFolder)
{
    cVoranCfgFrame::setCloseUiFactory({});
    sandbox().write("Configs/Feeder.vrs", builder.bytes());
    openBuilt();
    select(Which::Element, {"Channel Group 1", "Line1"});
    ASSERT_TRUE(frame->runCommand(EditorCommand::NewMeterGroup));
    QStringList listed;
    {
        const zek::test::ModalVisitor user([&](QDialog& dialog) {
            if (dialog.objectName() != "saveConfigDialog")
                return;
            const auto& existing = zek::test::control<QListWidget>(dialog, "existing");
            for (int row = 0; row < existing.count(); ++row)
                listed << existing.item(row)->text();
            zek::test::control<QPushButton>(dialog, "continueEditing").click();
        });
        pressClose();
    }
    ASSERT_FALSE(closed());
    EXPECT_EQ(listed, QStringList({"Feeder", "Station"}));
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

TEST_F(EditorFrame, AFreeChannelMakesAFunctionThatTheViewMayDestroyAgain)
{
    const ViewEntry* analogs = viewFor(voran::AnalogInputClass);
    const ViewEntry before = analogs ? *analogs : ViewEntry{};
    registerView(voran::AnalogInputClass, viewEntry<DestroyingView>());
    openBuilt();
    frame->SelectTree();
    select(Which::Channel, {"Channel Group 1", "Analog Inputs", "3"});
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

TEST_F(EditorFrame, SwitchingBackToAFreeSlotMakesNoFunction)
{
    openBuilt();
    frame->SelectTree();
    select(Which::Channel, {"Channel Group 1", "Analog Inputs", "3"});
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
    openBuilt();
    frame->SelectTree();
    select(Which::Channel, {"Channel Group 1", "Frequency", "1"});
    voran::cVoranDspCfg& group = frame->GetpVoranCfg()->channelGroup(0);
    ASSERT_TRUE(group.GetIndexedPhasorAddress(voran::FrequencyClass, 0));
    EXPECT_TRUE(find(Which::Element, {"Channel Group 1", "Frequency 1"}));
    EXPECT_EQ(closeButton().text(), "Save/Close");

    tree().currentTreeWidget()->setFocus();
    ASSERT_TRUE(frame->runCommand(EditorCommand::DeleteFrequency));
    EXPECT_FALSE(group.GetIndexedPhasorAddress(voran::FrequencyClass, 0));
    EXPECT_FALSE(find(Which::Element, {"Channel Group 1", "Frequency 1"}));
    EXPECT_TRUE(find(Which::Channel, {"Channel Group 1", "Frequency", "1"}));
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

struct NewerRecorder : EditorFrame {
    NewerRecorder() { builder = zek::test::ConfigurationBuilder({.version = 203}); }
};

TEST_F(NewerRecorder, AFreeSlotShowsUnassignedWholeAndATypedElementNameKeepsTenCharacters)
{
    builder.element("Line1");
    builder.analog("Va", "Bus");
    openBuilt();
    frame->SelectTree();
    select(Which::Channel, {"Channel Group 1", "Analog Inputs", "3"});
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
    openBuilt();
    frame->SelectTree();
    select(Which::Channel, {"Channel Group 1", "Analog Inputs", "3"});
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

} // namespace
} // namespace zek::cfgedit
