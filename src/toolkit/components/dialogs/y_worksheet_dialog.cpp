#include "toolkit/components/dialogs/y_worksheet_dialog.h"

#include "toolkit/components/canvas/y_canvas.h"
#include "toolkit/components/widgets/scrolling/y_scroll_pane.h"
#include "toolkit/components/widgets/y_panel.h"
#include "toolkit/components/widgets/y_tool_tip.h"

namespace zek {

YWorksheetDialog::YWorksheetDialog(QWidget* parent, YCanvas& canvas)
    : YComponentDialog(parent, canvas, "Worksheet Properties"), m_canvas(canvas)
{
    addNameEdit();
    beginSection("Preferences");
    addCheckBox(GridDotsId, "Show Grid Dots");
    addCheckBox(AnimateTipsId, "Animate Tooltips");
    beginSection("Orientation");
    addRadioGroup(OrientationId, {"Portrait", "Landscape"});
    beginSection("Performance");
    addCheckBox(DoubleBufferingId, "Use Double Buffering for Drawing");
    addCheckBox(FastScrollId, "Use Fast Scroll Panes");
    addCheckBox(CalcOnDragId, "Perform analysis on mouse drags");
    endSection();
}

void YWorksheetDialog::OnInitDialog()
{
    YComponentDialog::OnInitDialog();
    setItemChecked(GridDotsId, m_canvas.hasGridDots());
    SetGroupRadioState(OrientationId, m_canvas.getOrientation());
    setItemChecked(DoubleBufferingId, YComponent::bDoubleBuffered);
    setItemChecked(FastScrollId, YScrollPane::isFastDraw());
    setItemChecked(AnimateTipsId, YToolTip::isAnimated());
    setItemChecked(CalcOnDragId, YPanel::isCalcOnDrag());
}

void YWorksheetDialog::OnOK()
{
    m_canvas.setGridDots(isItemChecked(GridDotsId));
    m_canvas.setOrientation(static_cast<YCanvas::Orientation>(GetGroupRadioState(OrientationId)));
    YComponent::bDoubleBuffered = isItemChecked(DoubleBufferingId);
    YScrollPane::setFastDraw(isItemChecked(FastScrollId));
    YToolTip::setAnimated(isItemChecked(AnimateTipsId));
    YPanel::setCalcOnDrag(isItemChecked(CalcOnDragId));
    YComponentDialog::OnOK();
}

} // namespace zek
