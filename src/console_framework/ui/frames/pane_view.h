// The base of the views that fill the panes and tabs of the console's frames.
#pragma once

#include "platform/ui/document.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace zek::keelson {

class cBridgedeckDocBase;
class cBridgedeckWorksheet;
class cCloseButton;
class cPlugInDocument;

/// A view's life: constructor, `Create`, `OnInitialUpdate`, any number of `OnShowWindow`, `OnDestroy`, and
/// later, when no wait is running, the destructor.
class PaneView : public QWidget, public View {
    Q_OBJECT

public:
    /// Tells its frame, which counts a deleted view as idle.
    ~PaneView() override;

    /// The frame that the view lies in; null in the constructor and the destructor.
    cBridgedeckWorksheet* GetParentFrame() const;
    /// What the view may use of the shared document; unlike `document()`, still there after the view has been closed.
    static cPlugInDocument* GetDocument();

    /// Called once the view has its place and its document; false discards the view.
    virtual bool Create() { return true; }
    /// The view's frame or tab has come to the front, or has left it. The same news may come twice.
    virtual void OnShowWindow(bool /*show*/) {}
    /// The view is asked to close, and decides for itself what that takes.
    virtual void OnClose() {}
    /// The console is about to end its link to exit: a view that holds unsaved edits asks its own save question now,
    /// while `linkLive` holds and a Yes can still save them. False, for a question's Cancel, keeps the console open.
    virtual bool askToSaveBeforeExit(const std::function<bool()>& /*linkLive*/) { return true; }
    /// Whether the view holds a typing that its field refused, which the user has yet to mend; a view that does says
    /// so and shows the field. Asked before the console exits, while the link that the view works on is still there.
    virtual bool holdsRefusedEdit() { return false; }
    /// The Close button that the view holds for its frame, if it holds one: the frame presses and enables it.
    virtual cCloseButton* closeButton() { return nullptr; }

    /// Ends the view now and deletes it later; further calls do nothing.
    void destroyView();
    /// Worth testing after a wait.
    bool isDestroyed() const { return m_destroyed; }

protected:
    /// The view's last chance to use its frame and to save its settings.
    virtual void OnDestroy() {}

private:
    bool m_destroyed = false;
};

/// Names a class of views to those who create them; empty for none.
using ViewClass = std::function<std::unique_ptr<PaneView>()>;

template <typename ViewType>
ViewClass viewClass()
{
    return [] { return std::make_unique<ViewType>(); };
}

/// A filler that draws nothing.
class cDummyView : public PaneView {
    Q_OBJECT
};

} // namespace zek::keelson
