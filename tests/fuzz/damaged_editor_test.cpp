#include "plugins/config_editor/frame/config_frame.h"
#include "plugins/config_editor/tree/tree_view.h"
#include "plugins/config_editor/views/base/start_view.h"
#include "plugins/config_editor/views/base/voran_rhs_view.h"

#include "config_model/rules/user_settings.h"
#include "config_model/voran_cfg.h"
#include "console_framework/ui/bridgedeck_doc_base.h"
#include "fuzz/driver.h"
#include "fuzz/samples.h"
#include "platform/core/files.h"
#include "platform/core/wait.h"
#include "platform/ui/workbook.h"
#include "support/sandbox.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QStandardItemModel>
#include <QTreeView>

#include <gtest/gtest.h>

namespace zek::test {
namespace {

using cfgedit::cVoranCfgFrame;
using cfgedit::cVoranTreeView;
using Which = cVoranTreeView::Which;

void collect(QStandardItem& parent, std::vector<QStandardItem*>& nodes)
{
    for (int row = 0; row < parent.rowCount(); ++row) {
        if (QStandardItem* child = parent.child(row)) {
            nodes.push_back(child);
            collect(*child, nodes);
        }
    }
}

std::vector<QStandardItem*> nodesOf(const cVoranTreeView& tree, Which which)
{
    std::vector<QStandardItem*> nodes;
    collect(*static_cast<QStandardItemModel*>(tree.treeWidget(which)->model())->invisibleRootItem(), nodes);
    return nodes;
}

/// The configuration editor opened on a file, as the console opens it: the working copy, both trees, and the view of
/// each node that is selected.
struct OpenedEditor {
    OpenedEditor()
    {
        document.mCurrentIED.name = "Bay 4";
        document.mCurrentIED.configsFolder = sandbox().path("Configs");
        QDir().mkpath(document.mCurrentIED.configsFolder);
        workbook.resize(1000, 700);
        workbook.show();
    }

    void open(const QString& path, bool fromRecorder)
    {
        document.mConfigFilename = path;
        document.mConfigFromIED = fromRecorder;
        frame = static_cast<cVoranCfgFrame*>(cVoranCfgFrame::open(
            std::make_unique<cVoranCfgFrame>(), keelson::viewClass<cfgedit::cVoranStartView>(), workbook));
        QApplication::processEvents();
    }

    /// Switching trees leaves the shown node, which may remove it (a function made on sight) and its neighbours'
    /// items with it: nodes are taken only once their tree is shown.
    void showTree(Which which)
    {
        if ((which == Which::Element) != frame->treeView()->showingElementTree())
            frame->SelectTree();
        QApplication::processEvents();
    }

    /// Selects a node of the tree shown; false when the view would not let go of its object.
    bool select(Which which, QStandardItem& node)
    {
        cVoranTreeView& tree = *frame->treeView();
        EXPECT_EQ(which == Which::Element, tree.showingElementTree());
        tree.treeWidget(which)->setCurrentIndex(node.index());
        QApplication::processEvents();
        return tree.selectedNode(which) == &node;
    }

    void close()
    {
        if (frame)
            frame->Close(0);
        EXPECT_TRUE(waitUntil([&] { return !frame || frame->isClosed(); }, 20s));
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    keelson::cBridgedeckDocBase document;
    Workbook workbook;
    QPointer<cVoranCfgFrame> frame;
};

TEST(Damaged, EditorConfiguration)
{
    const QByteArrayList files = sampleConfigurations();
    OpenedEditor editor;
    const QString path = editor.document.mCurrentIED.configsFolder + "/Station.vrs";
    for (const QByteArray& file : files) {
        ASSERT_TRUE(replaceFile(path, file));
        editor.open(path, false);
        ASSERT_TRUE(editor.frame && editor.frame->treeView());
        ASSERT_EQ(editor.frame->GetpVoranCfg()->readResult(), voran::eFilerError::None);
        EXPECT_TRUE(sandbox().prompts.messages.empty());
        editor.showTree(Which::Element);
        const std::vector<QStandardItem*> nodes = nodesOf(*editor.frame->treeView(), Which::Element);
        ASSERT_GT(nodes.size(), 20U);
        ASSERT_TRUE(editor.select(Which::Element, *nodes.back()));
        EXPECT_TRUE(editor.frame->rhsView());
        editor.close();
    }

    fuzz([&](Mutator& mutator) {
        const QByteArray damaged = mutator.damageText(mutator.pick(files));
        ASSERT_TRUE(replaceFile(path, mutator.oneIn(4) ? damaged : resealed(damaged)));
        // The editor closes itself soon after a refusal, maybe before it is looked at, so the file decides. A file of
        // a newer format than the editor writes is refused too, since saving it would lose what it could not place.
        const voran::CVoranCfg read(path, false);
        const bool readable = read.readResult() == voran::eFilerError::None &&
                              read.identification.settingsVersion <= voran::SettingVersionLimit();
        editor.open(path, mutator.oneIn(4));
        if (!readable) {
            EXPECT_FALSE(sandbox().prompts.messages.empty());
            EXPECT_TRUE(waitUntil([&] { return !editor.frame || editor.frame->isClosed(); }, 20s));
            editor.close();
            return;
        }
        ASSERT_TRUE(editor.frame);
        ASSERT_EQ(editor.frame->GetpVoranCfg()->readResult(), voran::eFilerError::None);
        ASSERT_TRUE(editor.frame->treeView());
        for (int count = 0; count < 4; ++count) {
            const Which which = mutator.oneIn(2) ? Which::Element : Which::Channel;
            editor.showTree(which);
            if (!editor.frame || !editor.frame->treeView())
                break;
            const std::vector<QStandardItem*> nodes = nodesOf(*editor.frame->treeView(), which);
            if (nodes.empty())
                break;
            editor.select(which, *mutator.pick(nodes));
        }
        editor.close();
    });
}

} // namespace
} // namespace zek::test
