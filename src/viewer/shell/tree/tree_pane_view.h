// The left pane of the main window: the open records and their channels.
#pragma once

#include "platform/ui/document.h"
#include "platform/ui/tree_control.h"
#include "viewer/shell/traces/channel_rec_info.h"

#include <memory>

namespace zek::sarvex {

class ChannelDrag;
class CMainFrame;
class CSarvexDoc;
class RecordNode;

/// A record's channels are listed when its node is first expanded. The node of the active record is bold.
class CTreePaneView : public TreeControl, public View {
    Q_OBJECT

public:
    CTreePaneView(CSarvexDoc& document, CMainFrame& frame);
    ~CTreePaneView() override;

    void OnUpdate(View* sender, const Hint& hint) override;

    /// The first record with that name in any case whose node is not greyed, or null.
    CBrevet* FindRecordByIEDName(const QString& name) const;
    /// Makes the record that was opened from that path the current node; null when there is none.
    CBrevet* selectRecord(const QString& path);
    /// The node itself or the one above it; null for null.
    static RecordNode* GetRecordNode(QTreeWidgetItem* node);
    /// Builds the views of the current template for the record in which the selection lies.
    void ApplyTemplate();

signals:
    void recordsChanged();
    void templateApplied();

protected:
    bool event(QEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Records, in tree_pane_view.cpp.
    RecordNode* selectedRecordNode() const;
    void AddRecordNode(CBrevet& record);
    void nodeExpanded(QTreeWidgetItem* item);
    void makeActive(RecordNode& node);
    void ClearRecordBold();
    void ActivateRecordNode(RecordNode& node);
    void ApplyTemplateToRecord(RecordNode& node);
    void SetActiveRecord(RecordNode& node);
    void deleteRecord(RecordNode& node);
    bool canCalculateDerivedChannels() const;
    void calculateDerivedChannels();
    void calculateChannelsThatTemplateNeeds();

    // Mouse and keys, in tree_pane_input.cpp.
    QTreeWidgetItem* labelAt(QPoint point) const;
    void nodeClicked(QTreeWidgetItem& node);
    /// Names the selected record's recorder in the status bar, or nothing.
    void showSelectedRecord();
    void openRecordNode(RecordNode& node);
    void openFirstView(ChannelType type);
    void chooseChannel(const CChannelRecInfo& channel);

    CSarvexDoc& m_document;
    CMainFrame& m_frame;
    /// The node that takes the next record that is opened, in place of its own.
    RecordNode* m_refilledNode = nullptr;
    /// Where the left button went down on a label, until it is released or a drag begins.
    std::optional<QPoint> m_pressPoint;
    std::unique_ptr<ChannelDrag> m_drag;
};

} // namespace zek::sarvex
