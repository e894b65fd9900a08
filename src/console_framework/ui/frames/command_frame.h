// A split frame with a strip of command buttons along its foot.
#pragma once

#include "console_framework/ui/frames/split_frame.h"

namespace zek::keelson {

class cCommandFrame : public cSplitFrame {
    Q_OBJECT

public:
    static constexpr int commandStripHeight = 45;

    PaneView* GetCommandView() const { return m_commandView; }
    void SetCommandView(PaneView* view) { m_commandView = view; }

protected:
    virtual ViewClass CommandViewRTClass() const = 0;
    /// Enables or disables the Close button of its command view. A frame whose Close does more overrides this and
    /// calls it, or sets its bar's Close itself.
    void EnableClose(bool enable) override;

    bool OnCreateClient(const ViewClass& mainView) override;
    std::vector<PaneView*> paneViews() const override { return {GetLHSView(), GetRHSView(), m_commandView}; }
    void closeViews() override;

private:
    QPointer<PaneView> m_commandView;
};

} // namespace zek::keelson
