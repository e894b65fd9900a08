// The configuration editor in a workbook, opened on a file that a test builds, with the tree and the close steps
// at hand.
#pragma once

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
#include "support/running_skiffer.h"
#include "support/sandbox.h"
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
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <gmock/gmock.h>

namespace zek::cfgedit {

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
    /// Opens the built configuration and selects that node of the channel tree, such as a free slot.
    void openAtChannel(const QStringList& path)
    {
        openBuilt();
        frame->SelectTree();
        select(Which::Channel, path);
    }
    /// Shows the channel tree's Trend, types a scan interval and moves on to Identification, so that the view stores
    /// it.
    void typeTrendInterval(const QString& seconds) const
    {
        select(Which::Channel, {"Trend"});
        auto* interval = frame->findChild<QLineEdit*>("control1349");
        ASSERT_TRUE(interval);
        interval->selectAll();
        QTest::keyClicks(interval, seconds);
        select(Which::Channel, {"Identification"});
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

} // namespace zek::cfgedit
