// Carries a channel from the channel tree to the active graph view.
#pragma once

#include "viewer/shell/traces/channel_rec_info.h"

#include <QPointer>

class QMouseEvent;
class QWidget;

namespace zek::sarvex {

class CBaseView;

/// The widget in which a button went down gets all mouse events until it is released, so the tree passes them on to the
/// view through this object. A drag that is destroyed before its drop is abandoned.
class ChannelDrag {
public:
    /// The view is null when there is none.
    ChannelDrag(const CChannelRecInfo& channel, QWidget& source, CBaseView* view);
    ChannelDrag(const ChannelDrag&) = delete;
    ~ChannelDrag();

    void move(const QMouseEvent& event);
    void drop(const QMouseEvent& event);

private:
    bool isOverView(const QMouseEvent& event) const;
    void forward(const QMouseEvent& event) const;
    void leaveView();

    CChannelRecInfo m_channel;
    QWidget& m_source;
    QPointer<CBaseView> m_view;
    bool m_overView = false;
    bool m_dropped = false;
};

} // namespace zek::sarvex
