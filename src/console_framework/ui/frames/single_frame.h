// A frame that one view fills.
#pragma once

#include "console_framework/ui/frames/bridgedeck_worksheet.h"

#include <QPointer>

namespace zek::keelson {

class Pane;

class cSingleFrame : public cBridgedeckWorksheet {
    Q_OBJECT

public:
    PaneView* GetView() const { return m_view; }
    void SetView(PaneView* view) { m_view = view; }
    /// Afterwards `GetView` gives the new view, or null when it could not be made.
    void ReplaceView(const ViewClass& viewClass);

protected:
    bool OnCreateClient(const ViewClass& mainView) override;
    std::vector<PaneView*> paneViews() const override { return {m_view}; }
    void closeViews() override;

private:
    Pane* m_pane = nullptr;
    QPointer<PaneView> m_view;
};

} // namespace zek::keelson
