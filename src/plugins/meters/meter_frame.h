// The meter views' window: the tab pages of the meter groups over a command bar.
#pragma once

#include "console_framework/ui/frames/command_frame.h"

namespace zek::meters {

class cBaseMeterView;
class cMeterCommandView;
class cVoranMeterRHSView;

/// Opened around a `cVoranMeterRHSView`; it has no left-hand view.
class cVoranMeterFrame : public keelson::cCommandFrame {
    Q_OBJECT

public:
    cVoranMeterFrame();

    // Null once the frame has closed.
    cVoranMeterRHSView* tabs() const;
    cMeterCommandView* commandBar() const;

    /// The page in front, which the command bar follows; null before the first is shown.
    cBaseMeterView* GetCurrentMeterView() const;
    void SetCurrentMeterView(cBaseMeterView* page);
    void advanceBusyIndicator();

protected:
    keelson::ViewClass CommandViewRTClass() const override;

private:
    QPointer<cBaseMeterView> m_currentPage;
};

} // namespace zek::meters
