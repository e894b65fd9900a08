#include "plugins/meters/meter_page.h"

#include "console_framework/core/update_hints.h"
#include "console_framework/ui/plug_in_document.h"
#include "platform/core/wait.h"
#include "platform/ui/grid.h"
#include "plugins/meters/meter_tabs.h"

#include <QPointer>
#include <QVBoxLayout>

namespace zek::meters {

namespace {

/// Label columns grow once by this much when the page is first shown at 110 %.
constexpr int widenedZoom = 110;
constexpr int widening = 16;

} // namespace

cBaseMeterView::cBaseMeterView(cVoranMeterRHSView& tabs, PageKind kind, const sMeterGroupDef& group, int groupIndex,
                               bool pmu)
    : m_tabs(tabs), m_layout(kind, group), m_groupIndex(groupIndex), m_pmu(pmu), m_grid(new Grid(this))
{
    setObjectName(group.name);
    m_grid->setObjectName("meters");
    m_grid->setFrameShape(QFrame::NoFrame);
    m_grid->setHeadersShown(false, false);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_grid);

    m_timer.setSingleShot(true);
    m_timer.callOnTimeout(this, &cBaseMeterView::readNow);
    m_missed.setSingleShot(true);
    m_missed.callOnTimeout(this, [this] { SetStale(true); });
}

bool cBaseMeterView::Create()
{
    m_title = "Metering " + GetDocument()->GetCurrentIED();
    m_grid->cells().setSize(m_layout.rowCount(), m_layout.columnCount());
    defineMeterStyles(m_grid->cells(), m_connected);
    return true;
}

void cBaseMeterView::OnInitialUpdate()
{
    const std::shared_ptr<cIEDmeter> service = m_tabs.reader().service();
    SetConnected(service && service->IsConnected());
    SetZoom(m_layout.initialZoom());
}

void cBaseMeterView::OnShowWindow(bool show)
{
    m_shown = show;
    if (!show) {
        StopReadTimer();
        return;
    }
    m_layoutBuilt = false;
    m_tabs.SetCurrentMeterView(this);
    if (!m_frozen)
        StartReadTimer();
}

void cBaseMeterView::OnUpdate(View*, const Hint& hint)
{
    switch (hint.id()) {
    case keelson::HintConnected:
        SetConnected(true);
        // Polls again at once rather than showing old values under a Freeze button.
        if (m_shown && !m_frozen)
            StartReadTimer();
        break;
    case keelson::HintDisconnected:
        SetStale(true);
        SetConnected(false);
        StopReadTimer();
        break;
    case keelson::HintLoadingSettings:
        // The recorder's groups may change under the values shown; they stay greyed until read again.
        SetStale(true);
        m_layoutBuilt = false;
        if (m_layout.kind() == PageKind::Generic) {
            // Made again from the new settings when the tabs are next shown.
            StopReadTimer();
            m_tabs.RemoveView(this);
            hide();
            destroyView();
        }
        break;
    default:
        update();
    }
}

void cBaseMeterView::OnDestroy()
{
    m_shown = false;
    StopReadTimer();
}

void cBaseMeterView::StartReadTimer()
{
    if (m_shown && !m_frozen && !m_requestOut && !isDestroyed() && m_connected)
        m_timer.start(scaled(readPeriod));
}

void cBaseMeterView::readNow()
{
    if (m_frozen || m_requestOut || !m_shown)
        return;
    m_requestOut = true;
    m_missed.start(scaled(readPeriod));
    const QPointer alive(this);
    const ReadAnswer answer = m_tabs.readFor(*this);
    if (!alive)
        return;
    m_missed.stop();
    m_requestOut = false;
    if (isDestroyed())
        return;
    if (answer.outcome == ReadOutcome::Layout)
        m_layoutBuilt = false;
    if (answer.outcome == ReadOutcome::Failed)
        SetStale(true);
    if (answer.code == linkwell::result::Cancelled) {
        // The user stopped waiting for the recorder: asking again at once would bring the wait straight back. The
        // page stands frozen, its values greyed, until Thaw.
        m_frozen = true;
        m_tabs.SetCurrentMeterView(this);
        return;
    }
    if (answer.outcome == ReadOutcome::Layout || answer.outcome == ReadOutcome::Values) {
        SetStale(false);
        UpdateGrid();
        if (answer.outcome == ReadOutcome::Values)
            m_tabs.advanceBusyIndicator();
    }
    if (answer.outcome != ReadOutcome::ShutDown)
        StartReadTimer();
}

void cBaseMeterView::SetConnected(bool connected)
{
    m_connected = connected;
    defineMeterStyles(m_grid->cells(), connected && !m_stale);
}

void cBaseMeterView::SetStale(bool stale)
{
    if (stale == m_stale)
        return;
    m_stale = stale;
    defineMeterStyles(m_grid->cells(), m_connected && !m_stale);
}

void cBaseMeterView::learnRecorder()
{
    const std::shared_ptr<cIEDmeter> service = m_tabs.reader().service();
    m_context.commVersion = GetDocument()->GetCommVersion();
    if (m_recorderLearnt)
        return;
    if (m_layout.kind() != PageKind::Generic) {
        // Asked once, service or not: without one the page keeps its defaults.
        m_recorderLearnt = true;
        if (service) {
            m_context.samplesPerCycle = service->GetSampleRate();
            m_context.channelGroups = service->GetChannelGroups();
        }
        return;
    }
    if (!service)
        return;
    m_recorderLearnt = true;
    if (m_pmu && m_context.commVersion > pmuNamesAboveVersion) {
        QStringList phasors;
        QStringList names;
        if (service->IsConnected() && !service->GetPMUChannelsCfg(phasors)) {
            for (const QString& phasor : phasors) {
                if (!phasor.isEmpty())
                    names << phasor + ":Mag" << phasor + ":Ang";
            }
        }
        m_context.pmuNames = names;
    }
}

void cBaseMeterView::UpdateGrid()
{
    if (m_layout.group().slotsUsed <= 0 || !m_connected)
        return;
    const ChannelLookup channel = [](std::int16_t key) { return cIEDmeter::ReadMeterChannel(key); };
    GridModel& cells = m_grid->cells();
    if (!m_layoutBuilt) {
        const QPointer alive(this);
        learnRecorder();
        if (!alive || isDestroyed())
            return;
        m_layout.layOut(cells, m_context, channel);
        m_grid->fitColumnsToContents();
        m_layoutBuilt = true;
    }
    m_layout.fill(cells, m_context, channel);
    // A value may outgrow its placeholder.
    m_grid->growColumnsToContents();
}

void cBaseMeterView::SetShowAs(ShowAs showAs)
{
    if (GetShowAs() == ShowAs::NotOffered || showAs == ShowAs::NotOffered)
        return;
    m_context.showAs = showAs;
    m_layoutBuilt = false;
    // A page that does not poll would otherwise keep the old units until it is thawed.
    if (m_frozen || !m_shown)
        UpdateGrid();
}

int cBaseMeterView::GetZoom() const
{
    return m_grid->zoom();
}

void cBaseMeterView::SetZoom(int percent)
{
    m_grid->setZoom(percent);
    AfterZoom();
}

void cBaseMeterView::AfterZoom()
{
    if (m_grid->zoom() != widenedZoom || m_widened)
        return;
    m_widened = true;
    for (const int column : m_layout.labelColumns())
        m_grid->widenColumn(column, widening);
}

bool cBaseMeterView::ToggleFreeze()
{
    m_frozen = !m_frozen;
    if (m_frozen)
        StopReadTimer();
    else
        StartReadTimer();
    return !m_frozen;
}

} // namespace zek::meters
