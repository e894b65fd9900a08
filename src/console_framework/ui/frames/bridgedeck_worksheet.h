// The base of the main-menu frame and of every plug-in's frame.
#pragma once

#include "console_framework/ui/frames/pane_view.h"
#include "platform/ui/worksheet.h"

namespace zek::keelson {

/// `closeSheet` destroys a frame with all its views without asking it; `IssueCloseCommand` asks.
class cBridgedeckWorksheet : public Worksheet {
    Q_OBJECT

public:
    cBridgedeckWorksheet();
    /// Deregisters the frame from the shared document.
    ~cBridgedeckWorksheet() override;

    /// Builds the frame's panes around a view of `mainView`, makes it the workbook's active sheet and gives the
    /// views their initial update. Null when a pane cannot be made or the frame closes meanwhile.
    static cBridgedeckWorksheet* open(std::unique_ptr<cBridgedeckWorksheet> frame, const ViewClass& mainView,
                                      Workbook& workbook);

    static cBridgedeckDocBase* GetSystemDoc();

    /// Tells the views that the frame has come to the front, or has left it.
    virtual void ShowWorksheet(bool show);
    /// Asks the frame to close as its Close button would: presses the Close button of the first of its views that
    /// holds one (`PaneView::closeButton`), and does nothing in a frame without one.
    virtual void IssueCloseCommand();
    /// Has each view ask about its unsaved edits before the console exits (`PaneView::askToSaveBeforeExit`); false
    /// when one of them keeps the console open.
    bool askToSaveBeforeExit(const std::function<bool()>& linkLive);
    /// Whether a view holds a typing that its field refused (`PaneView::holdsRefusedEdit`).
    bool holdsRefusedEdit();

    /// The view with the focus, the other views, the document, then the frame.
    std::vector<CommandTarget*> commandRoute() override;

signals:
    /// The frame is closing, or is destroyed without having closed; sent once, while its views are still whole.
    void closing();

protected:
    virtual bool OnCreateClient(const ViewClass& mainView) = 0;
    /// The views of the panes, in the order of their creation; null for an empty pane.
    virtual std::vector<PaneView*> paneViews() const = 0;

    void setClient(QWidget* client);
    /// Starts a view that has just replaced another.
    void startView(PaneView* view);

    /// Called once a view has had its initial update, unless it has closed the frame meanwhile.
    virtual void viewStarted(PaneView& /*view*/) {}
    /// Called by a view of the frame from its destructor.
    virtual void viewDeleted(const PaneView& /*view*/) {}
    /// Ends the views, last made first.
    virtual void closeViews();
    /// The Close button of the first of its views that holds one; null in a frame without one or once it has closed.
    cCloseButton* closeButton() const;

    void activationChanged(bool active) override;
    void aboutToClose() final;

private:
    friend class PaneView;

    void forEachView(const std::function<void(PaneView&)>& action);

    bool m_started = false;
    bool m_active = false;
    bool m_closing = false;
};

} // namespace zek::keelson
