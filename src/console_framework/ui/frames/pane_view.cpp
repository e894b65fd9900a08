#include "console_framework/ui/frames/pane_view.h"

#include "console_framework/ui/bridgedeck_doc_base.h"
#include "console_framework/ui/frames/bridgedeck_worksheet.h"

namespace zek::keelson {

PaneView::~PaneView()
{
    // A frame that is itself being destroyed is no longer found.
    if (cBridgedeckWorksheet* frame = GetParentFrame())
        frame->viewDeleted(*this);
}

cBridgedeckWorksheet* PaneView::GetParentFrame() const
{
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* frame = qobject_cast<cBridgedeckWorksheet*>(ancestor))
            return frame;
    }
    return nullptr;
}

cPlugInDocument* PaneView::GetDocument()
{
    return cBridgedeckDocBase::instance();
}

void PaneView::destroyView()
{
    if (std::exchange(m_destroyed, true))
        return;
    OnDestroy();
    closeLater();
}

} // namespace zek::keelson
