#include "console_framework/ui/frames/command_frame.h"

#include "console_framework/ui/frames/close_button.h"
#include "console_framework/ui/frames/pane.h"
#include "console_framework/ui/frames/static_splitter.h"

namespace zek::keelson {

bool cCommandFrame::OnCreateClient(const ViewClass& mainView)
{
    auto* rows = new cStaticSplitter(this);
    rows->addWidget(createPanes());
    rows->setStretchFactor(0, 1);

    auto* strip = new Pane(rows);
    strip->setFixedHeight(commandStripHeight);
    strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setClient(rows);

    if (!createSideViews(mainView))
        return false;
    m_commandView = strip->createView(CommandViewRTClass());
    return m_commandView;
}

void cCommandFrame::EnableClose(bool enable)
{
    if (cCloseButton* close = m_commandView ? m_commandView->closeButton() : nullptr)
        close->enable(enable);
}

void cCommandFrame::closeViews()
{
    if (m_commandView)
        m_commandView->destroyView();
    m_commandView = nullptr;
    cSplitFrame::closeViews();
}

} // namespace zek::keelson
