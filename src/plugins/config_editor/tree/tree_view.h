// The configuration tree: the element tree and the channel tree, one shown at a time, which choose what the
// right-hand view shows and keep in step with the model.
#pragma once

#include "plugins/config_editor/frame/editor_tree.h"
#include "plugins/config_editor/views/base/filer_view.h"

#include "config_model/rules/capacity_rules.h"

#include <QPersistentModelIndex>

#include <array>
#include <functional>
#include <vector>

class QLabel;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

namespace zek::voran {
class CVoranCfg;
}

namespace zek::cfgedit {

class AskingSelectionModel;
class cVoranCfgFrame;

class cVoranTreeView : public cFilerView, public EditorTree {
    Q_OBJECT

public:
    enum class Which { Element, Channel };

    cVoranTreeView();
    ~cVoranTreeView() override;

    void OnInitialUpdate() override;

    // EditorTree
    void UpdateFunctionLabel(voran::CPhasor& function, const voran::CPhasor& edited) override;
    void UpdateChannelLabel(voran::CPhasor& function, const voran::CPhasor& edited) override;
    void MoveChannel(voran::CPhasor& function, const voran::CPhasor& edited) override;
    void RefreshSupport(int settingsVersion) override;
    void ShowChannelGroupCount(int iedGen) override;
    void AddElement(voran::CElementName& element) override { addElementNode(element); }
    void AddFunction(voran::CPhasor& function) override;
    void AddFunctionAndSelect(voran::CPhasor& function) override;
    void RemoveFunction(voran::CPhasor& function) override;
    void RemoveFunctionAndSelect(voran::CPhasor& function) override;
    void AddMeterGroupAndSelect(voran::CMeterGroup& group) override;
    void AddTrendAndSelect(voran::cTrend& trend) override;
    void ReselectCurrent() override;
    bool ReleaseCurrent() override;
    bool holdsRefusedEdit() override;
    void EnableTrees(bool enable) override;
    bool showingElementTree() const override { return m_current == Which::Element; }

    /// True for what the tree made when its node was shown (the channel tree's trend, a free frequency slot's
    /// function) while no edit of the user has kept it. It is dropped when the view gives it up unedited, so that a
    /// look never writes, saves or sends anything.
    bool isMadeOnSight(const voran::CFiler* object) const { return object && object == m_madeOnSight; }
    /// The user asked for it by a command: it is kept like anything else of the configuration.
    void keepMadeOnSight();
    /// Forgets it without a trace, for a command that takes it out of the model itself.
    void forgetMadeOnSight() { m_madeOnSight = nullptr; }

    /// Shows the selected node's object again, making none for a free node.
    void refreshView();
    /// A function that the view gave up and that moved is filed in its new place now, and selected there when its
    /// old node was the one selected. The node that was selected before, when there was a function to file.
    QPersistentModelIndex fileReleased();
    /// Selects the node again, without asking the view first.
    void reselect(const QPersistentModelIndex& index);
    /// The view gives up its object, storing nothing it does not keep, and the selected node is shown anew: a free
    /// slot then shows a fresh function.
    void ReselectFresh() override;
    /// Shows the other tree; true when the channel tree is now shown.
    bool SwitchTrees();

    // What the frame's commands work on, in the tree that is shown.
    QStandardItem* selectedNode() const;
    QStandardItem* selectedNode(Which tree) const;
    /// Only while the element tree is shown.
    voran::cVoranDspCfg* GetSelectedChannelGroup() const;
    voran::CElementName* GetSelectedElement() const;
    /// The node of an element in the element tree.
    QStandardItem* elementNode(const voran::CElementName& element) const;
    QStandardItem* addElementNode(voran::CElementName& element, QStandardItem* before = nullptr);
    /// Takes the element's nodes out; the node to select afterwards.
    QStandardItem* RemoveElement(voran::CElementName& element);
    /// Points the channel tree's class nodes of the group at its first element's lists.
    void refreshClassLists(voran::cVoranDspCfg& group);
    QStandardItem* InsertNode(Which tree, const QString& label, const NodeObject& object, QStandardItem* parent);
    void deleteNode(QStandardItem* node);
    QStandardItem* meterGroupsNode(Which tree) const { return parts(tree).meterGroups; }
    QStandardItem* trendNode(Which tree) const { return parts(tree).trend; }
    QStandardItem*& pmuNode(Which tree) { return parts(tree).pmu; }
    QStandardItem*& cdrNode(Which tree) { return parts(tree).cdr; }
    void setTrendNode(Which tree, QStandardItem* node) { parts(tree).trend = node; }
    void SelectNodes(QStandardItem* elementNode, QStandardItem* channelNode);
    void renameInPlace();
    bool isEditingLabel() const;
    QTreeView* treeWidget(Which tree) const { return parts(tree).view; }
    QTreeView* currentTreeWidget() const { return parts(m_current).view; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Parts {
        QTreeView* view = nullptr;
        QStandardItemModel* model = nullptr;
        AskingSelectionModel* selection = nullptr;
        QStandardItem* identification = nullptr;
        QStandardItem* limits = nullptr;
        QStandardItem* storageAlarms = nullptr;
        QStandardItem* meterGroups = nullptr;
        QStandardItem* trend = nullptr;
        QStandardItem* pmu = nullptr;
        QStandardItem* cdr = nullptr;
    };
    struct GroupBlock {
        QStandardItem* channelNode = nullptr;
        QStandardItem* elementNode = nullptr;
        std::array<QStandardItem*, 2> frequencyNodes{};
        std::array<QStandardItem*, voran::classCount> classNodes{};
        std::array<std::vector<QStandardItem*>, voran::classCount> slotNodes;
    };

    cVoranCfgFrame* frame() const;
    Parts& parts(Which tree) { return tree == Which::Element ? m_element : m_channel; }
    const Parts& parts(Which tree) const { return tree == Which::Element ? m_element : m_channel; }
    Parts& current() { return parts(m_current); }
    void makeTree(Parts& tree, const QString& objectName);

    // Building.
    void buildTrees();
    void clearTrees();
    void buildChannelGroup(int index);
    QStandardItem* elementClassNode(QStandardItem* elementNode, voran::CElementName& element,
                                    voran::eVoranCfgClass cfgClass);
    QString slotLabel(const voran::cVoranDspCfg& group, voran::eVoranCfgClass cfgClass, int slot) const;
    bool isSupported(voran::eVoranCfgClass cfgClass, int version) const;
    bool functionDisabled(const voran::CPhasor& function, int version) const;
    /// The channel-tree slot of a function, if it has a valid one.
    QStandardItem* slotOf(const voran::CPhasor& function, int channel) const;
    /// The element-tree node of a function.
    QStandardItem* functionNode(const voran::CPhasor& function) const;
    QStandardItem* addFunction(voran::CPhasor& function, QStandardItem** channelNode);
    QStandardItem* removeFunction(voran::CPhasor& function, QStandardItem** channelNode, QStandardItem* keep);

    // Selection.
    bool beforeSelectionChange(Which tree);
    void afterSelectionChange(Which tree, const QModelIndex& index);
    void noteRelease(ChangeFlags changed, voran::CFiler* previous);
    /// After the view gave up `released`: what was made on sight is kept when the user edited it, else dropped.
    void settleMadeOnSight(const voran::CFiler* released, bool edited);
    /// Whether the view holds a typing that a cell or a field refused, said and shown; the field being typed into is
    /// left first.
    static bool holdsRefused(cFilerView& view);
    /// Leaves a field being typed into and, unless the view on the right holds a typing that it refused, runs `act`
    /// on it and gives the field its focus back; false when a refusal or `act` keeps the view. True without a view.
    bool leftUnlessRefused(const std::function<bool(cFilerView&)>& act);
    void dropMadeOnSight();
    /// The function when the configuration still holds it; null for one that has been destroyed.
    voran::CPhasor* livingFunction(const voran::CFiler* object) const;
    void commitPending();
    void showNode(QStandardItem* item);
    NodeObject createForEmptyNode(QStandardItem* item);
    void giveToView(const NodeObject& object);
    QStandardItem* counterpartIn(Which tree, QStandardItem* item);

    // Keys, menu and renaming.
    void deletePressed();
    void showContextMenu(const QPoint& position);
    void labelEdited(QStandardItem* item);

    voran::CVoranCfg* m_cfg = nullptr;
    Parts m_element;
    Parts m_channel;
    Which m_current = Which::Element;
    QLabel* m_elementCaption;
    QLabel* m_channelCaption;
    std::array<GroupBlock, voran::maxChannelGroups> m_groups;
    int m_settingsVersion;
    bool m_reselecting = false;
    bool m_labelling = false;

    // The release record: what the right-hand view reported when it last gave up its object.
    ChangeFlags m_changed = 0;
    voran::CFiler* m_previous = nullptr;
    voran::CFiler* m_madeOnSight = nullptr;
};

} // namespace zek::cfgedit
