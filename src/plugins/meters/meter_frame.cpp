#include "plugins/meters/meter_frame.h"

#include "plugins/meters/command_bar.h"
#include "plugins/meters/meter_page.h"
#include "plugins/meters/meter_tabs.h"

namespace zek::meters {

cVoranMeterFrame::cVoranMeterFrame()
{
    setWindowTitle("Metering");
}

cVoranMeterRHSView* cVoranMeterFrame::tabs() const
{
    return qobject_cast<cVoranMeterRHSView*>(GetRHSView());
}

cMeterCommandView* cVoranMeterFrame::commandBar() const
{
    return qobject_cast<cMeterCommandView*>(GetCommandView());
}

cBaseMeterView* cVoranMeterFrame::GetCurrentMeterView() const
{
    return m_currentPage && !m_currentPage->isDestroyed() ? m_currentPage.data() : nullptr;
}

void cVoranMeterFrame::SetCurrentMeterView(cBaseMeterView* page)
{
    m_currentPage = page;
    if (cMeterCommandView* bar = commandBar())
        bar->followPage(page);
}

void cVoranMeterFrame::advanceBusyIndicator()
{
    if (cMeterCommandView* bar = commandBar())
        bar->advanceBusyIndicator();
}

keelson::ViewClass cVoranMeterFrame::CommandViewRTClass() const
{
    return keelson::viewClass<cMeterCommandView>();
}

} // namespace zek::meters
