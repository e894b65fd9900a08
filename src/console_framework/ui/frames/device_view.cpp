#include "console_framework/ui/frames/device_view.h"

#include "console_framework/ui/frames/split_frame.h"
#include "platform/ui/document.h"

namespace zek::keelson {

namespace {
/// Of the whole program, on the GUI thread.
int busyViews = 0;
} // namespace

cDeviceView::Busy::Busy(cDeviceView& view) : m_view(&view)
{
    if (view.m_busyDepth++ == 0)
        view.busyChanged();
}

cDeviceView::Busy::~Busy()
{
    if (m_view && --m_view->m_busyDepth == 0)
        m_view->busyChanged();
}

cDeviceView::cDeviceView(OnSettingsSent onSettingsSent) : m_onSettingsSent(onSettingsSent) {}

bool cDeviceView::anyBusy()
{
    return busyViews > 0;
}

cDeviceView::~cDeviceView()
{
    // A view deleted under its scope counts as idle.
    if (m_busyDepth > 0)
        --busyViews;
}

void cDeviceView::OnUpdate(View* sender, const Hint& hint)
{
    switch (hint.id()) {
    case HintConnected:
        joinLink();
        OnLinkChanged(true);
        break;
    case HintDisconnected:
        leaveLink();
        OnLinkChanged(false);
        break;
    case HintLoadingSettings:
        if (m_onSettingsSent == OnSettingsSent::LeaveLink) {
            leaveLink();
            OnLinkChanged(false);
        }
        OnSettingsSending();
        break;
    default:
        OnOtherUpdate(sender, hint);
    }
}

void cDeviceView::busyChanged()
{
    busyViews += isBusy() ? 1 : -1;
    const QPointer alive(this);
    OnBusyChanged();
    if (!alive || isDestroyed())
        return;
    // Last, because a close that was put off may happen now.
    if (auto* frame = qobject_cast<cSplitFrame*>(GetParentFrame()))
        frame->NotifyViewComplete(this, !isBusy());
}

} // namespace zek::keelson
