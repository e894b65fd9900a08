// The base of the views that show a `PlotCanvas`: their common commands, hints, keys and stored settings.
#pragma once

#include "viewer/common/plot_canvas.h"
#include "viewer/shell/hints.h"
#include "viewer/shell/views/base_view.h"
#include "viewer/templates/view_info.h"

#include <functional>

namespace zek {
class YLine;
}

namespace zek::sarvex {

/// Handled here: markers, legends, cross hair, the line annotation, reset zoom, titles, copies and the scale pane; and
/// the hints on precision, phase colours and titles, also while the view is hidden.
class PlotView : public CBaseView {
public:
    ~PlotView() override;

    /// Null before the initial update.
    PlotCanvas* plotCanvas() const { return m_canvas.get(); }

    /// Replaces the canvas by an empty one, with a hidden line annotation.
    void SetUpForActiveRecord() override;
    /// Writes all but the graphs, which it leaves empty for the subclass to fill.
    void StoreInViewInfo(ViewInfo& info, std::vector<CBrevet*>& records) override;
    void OnUpdate(View* sender, const Hint& hint) override;

protected:
    using CanvasAction = std::function<void(PlotCanvas&)>;
    using CanvasTest = std::function<bool(const PlotCanvas&)>;

    PlotView();

    /// Not yet created.
    virtual std::unique_ptr<PlotCanvas> makeCanvas() = 0;
    /// For the scale pane and for templates.
    virtual ValueScale valueScale() const { return ValueScale::Secondary; }
    /// After the user has switched the cross hair; `m_crossHair` holds its new state.
    virtual void crossHairToggled() {}

    /// The command is enabled while there is a canvas that passes the test.
    void handleOnPlot(CommandId id, CanvasAction action, CanvasTest isEnabled = {}, CanvasTest isChecked = {});
    static bool hasActiveCurve(const PlotCanvas& canvas) { return canvas.GetPlot()->getActiveCurve() != nullptr; }
    /// The place of a record in a template's list, to which it is appended when it is new.
    static int recordIndex(std::vector<CBrevet*>& records, CBrevet* record);

    /// The last step of `BuildFromViewInfo`, once the curves are there: titles, legends, zoom, window and markers.
    void restoreDisplay(const ViewInfo& info, const CBrevet* record);

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void toggleCrossHair();
    void toggleLine();
    void updateAnnotation();

    std::unique_ptr<PlotCanvas> m_canvas;
    /// The plot owns it.
    YPointer<YLine> m_line;
};

} // namespace zek::sarvex
