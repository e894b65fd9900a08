// What mouse and keys do in the channel tree.
#include "record_info/brevet.h"
#include "viewer/shell/document/sarvex_doc.h"
#include "viewer/shell/frame/main_frame.h"
#include "viewer/shell/frame/status_bar.h"
#include "viewer/shell/tree/channel_drag.h"
#include "viewer/shell/tree/tree_nodes.h"
#include "viewer/shell/tree/tree_pane_view.h"
#include "viewer/shell/views/base_view.h"
#include "viewer/shell/views/tabbed_wnd.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace zek::sarvex {
namespace {

bool isDeleteKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Delete && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool belongsInTrendView(ChannelType type)
{
    using enum ChannelType;
    return type == SecondAnalog || (type >= Time && type <= TrendLog) || type == TrendPowerFactor;
}

} // namespace

bool CTreePaneView::event(QEvent* event)
{
    // Elsewhere in the window this key deletes the active graph.
    if (event->type() == QEvent::ShortcutOverride && isDeleteKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return TreeControl::event(event);
}

/// Commands act on the current node, so it is never left unselected.
QItemSelectionModel::SelectionFlags CTreePaneView::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    const bool isRelease = event && event->type() == QEvent::MouseButtonRelease;
    return index.isValid() && !isRelease ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

void CTreePaneView::keyPressEvent(QKeyEvent* event)
{
    if (m_drag) {
        if (event->key() == Qt::Key_Escape)
            m_drag.reset();
    } else if (isDeleteKey(*event)) {
        runCommand(Command::DeleteRecord);
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (RecordNode* node = selectedRecordNode())
            openRecordNode(*node);
    } else {
        const QTreeWidgetItem* before = currentItem();
        TreeControl::keyPressEvent(event);
        if (const auto* leaf = dynamic_cast<ChannelLeaf*>(currentItem()); leaf && leaf != before)
            chooseChannel(leaf->channel);
    }
}

QTreeWidgetItem* CTreePaneView::labelAt(QPoint point) const
{
    QTreeWidgetItem* item = itemAt(point);
    return item && visualItemRect(item).contains(point) ? item : nullptr;
}

void CTreePaneView::mousePressEvent(QMouseEvent* event)
{
    m_drag.reset();
    m_pressPoint.reset();
    if (event->button() == Qt::LeftButton && labelAt(event->pos()))
        m_pressPoint = event->pos();
    TreeControl::mousePressEvent(event);
}

void CTreePaneView::mouseMoveEvent(QMouseEvent* event)
{
    if (!event->buttons().testFlag(Qt::LeftButton)) {
        m_drag.reset();
        TreeControl::mouseMoveEvent(event);
        return;
    }
    if (m_pressPoint && (event->pos() - *m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
        m_pressPoint.reset();
        if (const auto* leaf = dynamic_cast<ChannelLeaf*>(currentItem()))
            m_drag = std::make_unique<ChannelDrag>(leaf->channel, *viewport(), m_frame.GetTabbedWnd()->GetActiveView());
    }
    if (m_drag)
        m_drag->move(*event);
}

void CTreePaneView::mouseReleaseEvent(QMouseEvent* event)
{
    TreeControl::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (const auto drag = std::move(m_drag))
        drag->drop(*event);
    else if (std::exchange(m_pressPoint, std::nullopt) && currentItem())
        nodeClicked(*currentItem());
}

void CTreePaneView::mouseDoubleClickEvent(QMouseEvent* event)
{
    auto* node = dynamic_cast<RecordNode*>(labelAt(event->pos()));
    if (node && node == selectedRecordNode() && event->button() == Qt::LeftButton)
        openRecordNode(*node);
    else
        TreeControl::mouseDoubleClickEvent(event);
    m_pressPoint.reset();
}

void CTreePaneView::contextMenuEvent(QContextMenuEvent* event)
{
    if (QTreeWidgetItem* item = itemAt(event->pos()); item && event->reason() == QContextMenuEvent::Mouse)
        setCurrentItem(item);

    auto* menu = new QMenu(this);
    menu->setObjectName("TreePupUp");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    m_frame.router().populate(menu, {Command::ApplyTemplate, Command::SetActiveRecord, Command::ShowRecordSummary,
                                     Command::Export, Command::DeleteRecord});
    menu->popup(event->globalPos());
}

void CTreePaneView::showSelectedRecord()
{
    const CBrevet* record = m_document.GetSelectedBrevet();
    m_frame.GetStatusBar()->SetPaneText(StatusBar::messagePane, record ? "IED : " + record->GetIEDName() : QString());
}

void CTreePaneView::nodeClicked(QTreeWidgetItem& node)
{
    showSelectedRecord();

    if (const auto* leaf = dynamic_cast<ChannelLeaf*>(&node)) {
        const CChannelRecInfo channel = leaf->channel;
        if (m_frame.GetTabbedWnd()->GetTabCount() == 0)
            openFirstView(channel.type);
        chooseChannel(channel);
    }
}

void CTreePaneView::openRecordNode(RecordNode& node)
{
    node.setExpanded(true);
    ActivateRecordNode(node);
}

void CTreePaneView::openFirstView(ChannelType type)
{
    CBaseView* view = belongsInTrendView(type) ? m_frame.CreateTrendView() : m_frame.CreateTimelineView();
    if (view && type == ChannelType::Digital)
        view->runCommand(Command::AddDigitalGraph);
}

void CTreePaneView::chooseChannel(const CChannelRecInfo& channel)
{
    if (CBaseView* view = m_frame.GetTabbedWnd()->GetActiveView())
        view->OnUpdate(this, {ViewHint::ChannelChosen, channel});
}

} // namespace zek::sarvex
