// The base of every graph view: one tab of the tab window, showing one canvas.
#pragma once

#include "toolkit/components/canvas/y_canvas_view.h"
#include "viewer/shell/views/view_kind.h"

#include <vector>

namespace zek::brevet {
class CBrevet;
}

namespace zek::sarvex {

class CSarvexDoc;
class ViewInfo;

/// It answers the commands that all views share: Print, PrintGraphs, PrintDirect, PrintAll, PrintPreview, DeleteView,
/// RenameTab and ShowHotkeys. A derived view adds its own with `handle`, and owns its canvas.
class CBaseView : public YCanvasView {
    Q_OBJECT

public:
    /// The canvas gets this timer's event once a second.
    static constexpr int timerId = 100;

    CBaseView();

    /// Null once the view's tab is closed.
    CSarvexDoc* GetDocument() const;
    /// The document's active record, or null.
    brevet::CBrevet* activeRecord() const;

    virtual void SetViewKind(ViewKind kind) { m_viewKind = kind; }
    virtual ViewKind GetViewKind() const { return m_viewKind; }

    /// Fills the canvas for the active record. It runs once, from the initial update, and may close the view's tab.
    virtual void SetUpForActiveRecord() {}
    /// Also appends to `records` each record that the view shows and that is not yet among them.
    virtual void StoreInViewInfo(ViewInfo& /*info*/, std::vector<brevet::CBrevet*>& /*records*/) {}
    virtual void BuildFromViewInfo(const ViewInfo& /*info*/, brevet::CBrevet* /*record*/) {}

    /// Whether the view can print the whole extent of its data, and is told when the user switches that.
    virtual bool hasExtendedPrintRange() const { return false; }
    virtual void SetExtendedPrintRange(bool /*on*/) {}
    /// The share of that extent which goes on one page.
    virtual void SetExtendedPrintScale(double /*share*/) {}

    void OnInitialUpdate() override;

    /// Prints the view on the default printer; false when it did not, which it has said.
    bool PrintDirect();

protected:
    /// The name of a print job: the active record's and the tab's.
    QString printJobName() const;

    bool m_crossHair = false;
    bool m_legends = false;
    bool m_lineMeasurement = false;

private:
    ViewKind m_viewKind = ViewKind::None;
};

} // namespace zek::sarvex
