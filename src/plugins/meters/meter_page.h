// A page of the meter views: a grid of one meter group's channels, read again 400 ms after each drawn answer while
// the page is in front.
#pragma once

#include "console_framework/ui/frames/pane_view.h"
#include "plugins/meters/meter_reader.h"
#include "plugins/meters/page_layout.h"

#include <QTimer>

namespace zek {
class Grid;
}

namespace zek::meters {

class cVoranMeterRHSView;

class cBaseMeterView : public keelson::PaneView {
    Q_OBJECT

public:
    static constexpr Milliseconds readPeriod = 400ms;

    /// `tabs` holds the page; it outlives its pages.
    cBaseMeterView(cVoranMeterRHSView& tabs, PageKind kind, const sMeterGroupDef& group, int groupIndex, bool pmu);

    bool Create() override;
    void OnInitialUpdate() override;
    void OnShowWindow(bool show) override;
    void OnUpdate(View* sender, const Hint& hint) override;

    int groupIndex() const { return m_groupIndex; }
    const PageLayout& layout() const { return m_layout; }
    const QString& title() const { return m_title; }
    Grid& grid() const { return *m_grid; }

    /// `NotOffered` on a page that shows states only.
    ShowAs GetShowAs() const { return m_layout.offeredShowAs(m_context.showAs); }
    void SetShowAs(ShowAs showAs);
    int GetZoom() const;
    void SetZoom(int percent);
    /// Gives whether the page polls now.
    bool ToggleFreeze();
    bool IsFrozen() const { return m_frozen; }
    bool isPolling() const { return m_timer.isActive(); }
    bool isRequestOut() const { return m_requestOut; }
    /// The values shown are not the recorder's latest, and look greyed: new settings are on their way, the link
    /// was down, or the last read failed. The next read that succeeds makes them live again.
    bool isStale() const { return m_stale; }

protected:
    void OnDestroy() override;

private:
    void StartReadTimer();
    void StopReadTimer() { m_timer.stop(); }
    void readNow();
    void SetConnected(bool connected);
    void SetStale(bool stale);
    /// Lays the page out when it must, then fills it from the shared channel map.
    void UpdateGrid();
    void learnRecorder();
    void AfterZoom();

    cVoranMeterRHSView& m_tabs;
    PageLayout m_layout;
    PageContext m_context;
    int m_groupIndex;
    bool m_pmu;
    QString m_title;
    Grid* m_grid;
    QTimer m_timer;
    /// Runs while a read is out: when the next read would have been due, the values shown are no longer live.
    QTimer m_missed;
    bool m_shown = false;
    bool m_frozen = false;
    bool m_requestOut = false;
    bool m_connected = true;
    bool m_stale = false;
    bool m_layoutBuilt = false;
    bool m_recorderLearnt = false;
    bool m_widened = false;
};

class cAnalogMeterView : public cBaseMeterView {
    Q_OBJECT

public:
    cAnalogMeterView(cVoranMeterRHSView& tabs, const sMeterGroupDef& group, int groupIndex)
        : cBaseMeterView(tabs, PageKind::Analog, group, groupIndex, false)
    {
    }
};

class cDigitalMeterView : public cBaseMeterView {
    Q_OBJECT

public:
    cDigitalMeterView(cVoranMeterRHSView& tabs, const sMeterGroupDef& group, int groupIndex)
        : cBaseMeterView(tabs, PageKind::Digital, group, groupIndex, false)
    {
    }
};

class cGenericMeterView : public cBaseMeterView {
    Q_OBJECT

public:
    cGenericMeterView(cVoranMeterRHSView& tabs, const sMeterGroupDef& group, int groupIndex, bool pmu)
        : cBaseMeterView(tabs, PageKind::Generic, group, groupIndex, pmu)
    {
    }
};

} // namespace zek::meters
