// The strip at the foot of the meter views: the title with its busy mark, Show As, Zoom Level, Freeze and Close.
#pragma once

#include "console_framework/ui/frames/close_button.h"
#include "console_framework/ui/frames/pane_view.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace zek::meters {

class cBaseMeterView;
class cVoranMeterFrame;

/// Works on the frame's current page.
class cMeterCommandView : public keelson::PaneView {
    Q_OBJECT

public:
    cMeterCommandView();

    void OnInitialUpdate() override {}
    void OnUpdate(View* sender, const Hint& hint) override;
    /// Closes the frame, at once or as soon as it may.
    void OnClose() override;

    keelson::cCloseButton* closeButton() override { return &m_close; }
    void followPage(cBaseMeterView* page);
    void advanceBusyIndicator();

private:
    cVoranMeterFrame* frame() const;
    cBaseMeterView* page() const;
    void toggleFreeze();
    void showAsChosen();
    void zoomChosen();
    void showFreezeState(const cBaseMeterView* page);

    QLabel* m_title;
    QLabel* m_showAsLabel;
    QComboBox* m_showAs;
    QComboBox* m_zoom;
    QPushButton* m_freeze;
    QPushButton* m_closeButton;
    keelson::cCloseButton m_close;
    QString m_lastTitle;
    int m_busyStep = 0;
};

} // namespace zek::meters
