// The base of the views that talk to the recorder: they follow the console's connection hints, and tell their frame
// while they are busy, so that it does not close under a running call.
#pragma once

#include "console_framework/ui/frames/pane_view.h"
#include "console_framework/ui/plug_in_document.h"

#include <QPointer>

#include <memory>

namespace zek::keelson {

class cDeviceView : public PaneView {
    Q_OBJECT

public:
    /// Whether hint 302, settings about to be sent to the recorder, ends the view's link as hint 301 does.
    enum class OnSettingsSent { KeepLink, LeaveLink };

    /// Keeps the view busy while it lives; scopes nest. The view's frame is told when the first one begins and when
    /// the last one ends, also when that end comes from an exception. The view may be closed or deleted under a
    /// scope, by a hint or a close that comes during a wait: a deleted view counts as idle, and its scope then ends
    /// without touching it. (A closed view is deleted once no wait runs, never under its own handler.)
    class Busy {
    public:
        explicit Busy(cDeviceView& view);
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
        ~Busy();

    private:
        QPointer<cDeviceView> m_view;
    };

    ~cDeviceView() override;

    bool isBusy() const { return m_busyDepth > 0; }
    /// Whether any view of the program is busy, as it is while one of its requests to the recorder runs.
    static bool anyBusy();

    /// Runs `call` inside a busy scope and gives its result.
    template <typename Call>
    decltype(auto) whileBusy(Call&& call)
    {
        const Busy busy(*this);
        return std::forward<Call>(call)();
    }

protected:
    explicit cDeviceView(OnSettingsSent onSettingsSent = OnSettingsSent::KeepLink);

    /// Hands the connection hints to the hooks below and any other hint to `OnOtherUpdate`.
    void OnUpdate(View* sender, const Hint& hint) final;

    /// Hint 300: the console has connected the current device; make the view's services on it.
    virtual void joinLink() {}
    /// Hint 301, and hint 302 for a view that leaves then: drop them.
    virtual void leaveLink() {}
    /// After the link has been joined (true) or left (false) on a hint.
    virtual void OnLinkChanged(bool /*joined*/) {}
    /// Hint 302, after the link has been left when the view leaves it then.
    virtual void OnSettingsSending() {}
    virtual void OnOtherUpdate(View* /*sender*/, const Hint& /*hint*/) {}
    /// The view has become busy, or idle again; its frame is told right after.
    virtual void OnBusyChanged() {}

private:
    void busyChanged();

    OnSettingsSent m_onSettingsSent;
    int m_busyDepth = 0;
};

/// One service of the device communications library on the current device, held by a view. Whoever calls it holds
/// a copy meanwhile (`get`), since a hint may replace or drop the view's own under the call.
template <typename Service>
class cDeviceLink {
public:
    /// A new service on the current device; it joins the console's connection, when there is one.
    void join()
    {
        const cPlugInDocument* document = PaneView::GetDocument();
        m_service = std::make_shared<Service>(document ? document->GetCurrentIED() : QString());
    }
    void leave() { m_service.reset(); }

    std::shared_ptr<Service> get() const { return m_service; }
    bool isConnected() const { return m_service && m_service->IsConnected(); }

private:
    std::shared_ptr<Service> m_service;
};

} // namespace zek::keelson
