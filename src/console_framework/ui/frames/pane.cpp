#include "console_framework/ui/frames/pane.h"

#include "console_framework/ui/bridgedeck_doc_base.h"

namespace zek::keelson {

Pane::Pane(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(NoFrame);
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);
}

PaneView* Pane::createView(const ViewClass& viewClass)
{
    discardView();
    PaneView* view = viewClass ? viewClass().release() : nullptr;
    if (!view)
        return nullptr;

    // The view keeps the size that its constructor gave it through `Create`, where forms measure themselves.
    view->setParent(viewport());
    if (Document* document = cBridgedeckDocBase::instance())
        document->AddView(view);
    if (!view->Create()) {
        view->closeLater();
        return nullptr;
    }
    setWidget(view);
    return view;
}

void Pane::discardView()
{
    auto* view = static_cast<PaneView*>(widget());
    if (!view)
        return;
    view->destroyView();
    // It may be in the middle of a handler, so it stays in its frame until it is deleted.
    takeWidget();
    view->setParent(this);
}

} // namespace zek::keelson
