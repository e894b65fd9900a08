// The meter frame's main view: one tab page for each meter group of the recorder, and the reader they share.
#pragma once

#include "console_framework/ui/frames/tab_view.h"
#include "plugins/meters/meter_reader.h"

namespace zek::meters {

class cBaseMeterView;
class cVoranMeterFrame;

class cVoranMeterRHSView : public keelson::cTabView {
    Q_OBJECT

public:
    cVoranMeterRHSView();
    ~cVoranMeterRHSView() override;

    bool Create() override;
    void OnUpdate(View* sender, const Hint& hint) override;
    void OnShowWindow(bool show) override;

    MeterReader& reader() { return *m_reader; }
    /// Reads the page's group from the recorder. A close asked meanwhile is carried out once the answer is in.
    ReadAnswer readFor(cBaseMeterView& page);
    bool isReading() const { return m_reading; }
    /// Closes the frame now, or when the read that is out returns; no read starts after it.
    void closeWhenIdle();

    void SetCurrentMeterView(cBaseMeterView* page);
    void advanceBusyIndicator();

protected:
    void AddAllTabs() override { AddTabs(false); }
    void OnDestroy() override;

private:
    cVoranMeterFrame* frame() const;
    /// In rebuild mode only the generic pages are made again.
    void AddTabs(bool rebuild);
    /// Joins the console's connection; tries again shortly while a read is out.
    void connectReader();

    std::unique_ptr<MeterReader> m_reader;
    bool m_reading = false;
    bool m_closeAfterRead = false;
    bool m_rebuildTabs = false;
};

} // namespace zek::meters
