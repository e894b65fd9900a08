#include "viewer/shell/tree/channel_drag.h"

#include "viewer/shell/app_state.h"
#include "viewer/shell/hints.h"
#include "viewer/shell/views/base_view.h"

#include <QApplication>
#include <QMouseEvent>

namespace zek::sarvex {

ChannelDrag::ChannelDrag(const CChannelRecInfo& channel, QWidget& source, CBaseView* view)
    : m_channel(channel), m_source(source), m_view(view)
{
    appState().draggedChannel = channel;
    m_source.setCursor(Qt::ClosedHandCursor);
    if (m_view)
        m_view->OnUpdate(dynamic_cast<View*>(source.parentWidget()), {ViewHint::ChannelDragged, channel});
}

ChannelDrag::~ChannelDrag()
{
    if (!m_dropped) {
        leaveView();
        if (m_view && m_view->document())
            m_view->OnUpdate(dynamic_cast<View*>(m_source.parentWidget()), {ViewHint::DragAbandoned, m_channel});
    }
    // A trace that no graph took must not land at the next click.
    YComponent::clearDrag();
    appState().draggedChannel.reset();
    m_source.unsetCursor();
}

void ChannelDrag::move(const QMouseEvent& event)
{
    if (!isOverView(event)) {
        leaveView();
        m_source.setCursor(Qt::ClosedHandCursor);
        return;
    }
    m_overView = true;
    forward(event);
    const bool refused = m_view && m_view->cursor().shape() == Qt::ForbiddenCursor;
    m_source.setCursor(refused ? Qt::ForbiddenCursor : Qt::DragCopyCursor);
}

void ChannelDrag::drop(const QMouseEvent& event)
{
    m_dropped = isOverView(event);
    if (!m_dropped)
        return;
    m_view->unsetCursor();
    m_view->setFocus();
    forward(event);
}

bool ChannelDrag::isOverView(const QMouseEvent& event) const
{
    return m_view && m_view->isVisible() &&
           m_view->rect().contains(m_view->mapFromGlobal(event.globalPosition().toPoint()));
}

void ChannelDrag::forward(const QMouseEvent& event) const
{
    QMouseEvent forwarded(event.type(), m_view->mapFromGlobal(event.globalPosition()), event.globalPosition(),
                          event.button(), event.buttons(), event.modifiers());
    QApplication::sendEvent(m_view, &forwarded);
}

void ChannelDrag::leaveView()
{
    if (!std::exchange(m_overView, false) || !m_view)
        return;
    m_view->unsetCursor();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(m_view, &leave);
}

} // namespace zek::sarvex
