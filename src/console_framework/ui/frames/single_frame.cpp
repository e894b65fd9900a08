#include "console_framework/ui/frames/single_frame.h"

#include "console_framework/ui/frames/pane.h"

namespace zek::keelson {

void cSingleFrame::ReplaceView(const ViewClass& viewClass)
{
    if (!m_pane || isClosed())
        return;
    m_view = m_pane->createView(viewClass);
    if (m_view)
        m_view->setFocus();
    startView(m_view);
}

bool cSingleFrame::OnCreateClient(const ViewClass& mainView)
{
    m_pane = new Pane(this);
    setClient(m_pane);
    m_view = m_pane->createView(mainView);
    return m_view;
}

void cSingleFrame::closeViews()
{
    cBridgedeckWorksheet::closeViews();
    m_view = nullptr;
}

} // namespace zek::keelson
