#include "plugins/meters/meter_tabs.h"

#include "console_framework/core/update_hints.h"
#include "console_framework/ui/plug_in_document.h"
#include "platform/core/prompts.h"
#include "platform/core/wait.h"
#include "plugins/meters/meter_frame.h"
#include "plugins/meters/meter_page.h"
#include "plugins/meters/tab_plan.h"

#include <QPointer>
#include <QTimer>

namespace zek::meters {

namespace {

constexpr Milliseconds retryPeriod = 100ms;

keelson::ViewClass pageClass(cVoranMeterRHSView& tabs, const PlannedTab& tab, const sMeterGroupDef& group)
{
    return [&tabs, tab, group]() -> std::unique_ptr<keelson::PaneView> {
        switch (tab.kind) {
        case PageKind::Analog:
            return std::make_unique<cAnalogMeterView>(tabs, group, tab.groupIndex);
        case PageKind::Digital:
            return std::make_unique<cDigitalMeterView>(tabs, group, tab.groupIndex);
        case PageKind::Generic:
            break;
        }
        return std::make_unique<cGenericMeterView>(tabs, group, tab.groupIndex, tab.pmu);
    };
}

} // namespace

cVoranMeterRHSView::cVoranMeterRHSView()
{
    setObjectName("meterTabs");
}

cVoranMeterRHSView::~cVoranMeterRHSView() = default;

bool cVoranMeterRHSView::Create()
{
    const keelson::cPlugInDocument* document = GetDocument();
    m_reader = std::make_unique<MeterReader>(document->GetCurrentIED(), document->deviceFolder());
    return cTabView::Create();
}

cVoranMeterFrame* cVoranMeterRHSView::frame() const
{
    return qobject_cast<cVoranMeterFrame*>(GetParentFrame());
}

void cVoranMeterRHSView::AddTabs(bool rebuild)
{
    const prompts::WaitCursor wait;
    const QPointer alive(this);
    const std::optional<Result> failure = m_reader->connect();
    if (!alive || isDestroyed() || failure)
        return;

    std::vector<sMeterGroupDef> groups;
    for (int index = 0; index < m_reader->groupCount(); ++index)
        groups.push_back(m_reader->group(index).value_or(sMeterGroupDef{.slotsUsed = 0}));
    const TabPlan plan = planTabs(groups, rebuild);
    for (const int index : plan.unknownTypes) {
        (void)index;
        prompts::error("Unknown Metering Group Type, programming error\n");
    }
    if (!alive || isDestroyed())
        return;

    const int activeBefore = activeTabIndex();
    std::vector<keelson::PaneView*> added;
    for (const PlannedTab& tab : plan.tabs) {
        const sMeterGroupDef& group = groups[std::size_t(tab.groupIndex)];
        if (keelson::PaneView* page = AddTab(pageClass(*this, tab, group), group.name))
            added.push_back(page);
    }
    if (GetTabCount() == 0)
        return;
    if (!rebuild)
        ActivateTab(std::min(plan.activeTab, GetTabCount() - 1));
    else if (activeBefore >= 2)
        ActivateTab(added.empty() ? 0 : std::min(2, GetTabCount() - 1));
    else
        // The page the user was on stays in front.
        ActivateTab(std::max(activeBefore, 0));
}

void cVoranMeterRHSView::connectReader()
{
    if (m_reader->isBusy()) {
        QTimer::singleShot(scaled(retryPeriod), this, [this] {
            if (!isDestroyed())
                connectReader();
        });
        return;
    }
    m_reader->connect();
}

void cVoranMeterRHSView::OnUpdate(View*, const Hint& hint)
{
    switch (hint.id()) {
    case keelson::HintConnected:
        connectReader();
        break;
    case keelson::HintDisconnected:
        m_reader->disconnect();
        break;
    case keelson::HintLoadingSettings:
        m_reader->settingsChanging();
        m_rebuildTabs = true;
        break;
    default:
        update();
    }
}

void cVoranMeterRHSView::OnShowWindow(bool show)
{
    cTabView::OnShowWindow(show);
    if (show && m_rebuildTabs && !m_reader->isBusy()) {
        m_rebuildTabs = false;
        AddTabs(true);
    }
}

ReadAnswer cVoranMeterRHSView::readFor(cBaseMeterView& page)
{
    if (m_reading)
        return {ReadOutcome::Busy};
    m_reading = true;
    const QPointer alive(this);
    const ReadAnswer answer = m_reader->read(page.groupIndex());
    if (!alive)
        return {ReadOutcome::ShutDown};
    m_reading = false;
    if (m_closeAfterRead) {
        m_closeAfterRead = false;
        if (cVoranMeterFrame* meters = frame()) {
            meters->NotifyViewComplete(this, true);
            meters->CloseView(this);
        }
        return {ReadOutcome::ShutDown};
    }
    return answer;
}

void cVoranMeterRHSView::closeWhenIdle()
{
    m_reader->shutDown();
    if (m_reading) {
        // The console's own close then waits as well.
        m_closeAfterRead = true;
        if (cVoranMeterFrame* meters = frame())
            meters->NotifyViewComplete(this, false);
        return;
    }
    if (cVoranMeterFrame* meters = frame())
        meters->CloseView(this);
}

void cVoranMeterRHSView::SetCurrentMeterView(cBaseMeterView* page)
{
    if (cVoranMeterFrame* meters = frame())
        meters->SetCurrentMeterView(page);
}

void cVoranMeterRHSView::advanceBusyIndicator()
{
    if (cVoranMeterFrame* meters = frame())
        meters->advanceBusyIndicator();
}

void cVoranMeterRHSView::OnDestroy()
{
    m_reader->shutDown();
    // Writes the cache now; a read that is still out keeps its own hold on the service.
    m_reader->disconnect();
    cTabView::OnDestroy();
}

} // namespace zek::meters
