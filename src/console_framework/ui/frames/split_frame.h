// A frame with a left-hand and a right-hand view.
#pragma once

#include "console_framework/ui/frames/bridgedeck_worksheet.h"

#include <QPointer>
#include <QTabWidget>

#include <map>
#include <optional>

class QSplitter;

namespace zek::keelson {

class Pane;

/// Keeps whether each of its views is complete, that is, has no long operation running, and enables its Close button
/// only while all of them are. The view of a pane counts as incomplete until its initial update has ended, a view on
/// a tab once it tells so; a view that has been closed or deleted counts as complete.
class cSplitFrame : public cBridgedeckWorksheet {
    Q_OBJECT

public:
    /// A view of this frame, a tab's included, tells that a long operation has started (false) or ended (true).
    void NotifyViewComplete(const PaneView* view, bool complete);
    bool allViewsComplete() const;

    // The frame records the views that it creates; the setters neither create nor destroy one.
    virtual PaneView* GetRHSView() const { return m_rightView; }
    virtual PaneView* GetLHSView() const { return m_leftView; }
    virtual PaneView* GetMMCommandView() const { return m_mainMenuCommandView; }
    virtual void SetRHSView(PaneView* view) { m_rightView = view; }
    virtual void SetLHSView(PaneView* view) { m_leftView = view; }
    virtual void SetMMCommandView(PaneView* view) { m_mainMenuCommandView = view; }

    /// The pane stays empty when the new view cannot be made.
    virtual void ReplaceRHSView(const ViewClass& viewClass);
    virtual void ReplaceLHSView(const ViewClass& viewClass);

    /// Collapses the left pane, or gives it back the width that it had.
    virtual void ShowLeftHandView(bool show);
    virtual void SetLeftHandViewSize(int width);
    virtual int GetLeftHandViewSize() const;

    /// Closes the whole frame on behalf of one of its views; any other view is ignored.
    virtual void CloseView(PaneView* view);

    void ShowWorksheet(bool show) override;

    struct TabInfo {
        QString label;
        bool selected;
        QWidget* window;
    };
    int GetTabCount() const;
    std::optional<TabInfo> GetTabInfo(int index) const;

protected:
    /// Called whenever the views' state may have changed whether the frame may close, until the frame closes.
    virtual void EnableClose(bool /*enable*/) {}

    /// Empty for a frame without a left pane.
    virtual ViewClass LeftHandViewRTClass() const { return {}; }
    virtual int LeftHandViewSize() const { return 240; }
    /// Remembers a width for `ShowLeftHandView`, unless the pane is as good as collapsed.
    virtual void UpdateLHSSize(int width);

    bool OnCreateClient(const ViewClass& mainView) override;
    std::vector<PaneView*> paneViews() const override { return {m_leftView, m_rightView, m_mainMenuCommandView}; }
    void closeViews() override;
    void viewStarted(PaneView& view) override;
    void viewDeleted(const PaneView& view) override;

    /// The two panes side by side, still without views.
    QWidget* createPanes();
    bool createSideViews(const ViewClass& mainView);
    /// For a frame that shows its views on tabs: they, not the panes, are then told when it is shown.
    void setTabWindow(QTabWidget* tabs) { m_tabWindow = tabs; }

private:
    void updateClose();

    QSplitter* m_splitter = nullptr;
    Pane* m_leftPane = nullptr;
    Pane* m_rightPane = nullptr;
    QPointer<PaneView> m_leftView;
    QPointer<PaneView> m_rightView;
    QPointer<PaneView> m_mainMenuCommandView;
    QPointer<QTabWidget> m_tabWindow;
    int m_rememberedWidth = 0;
    /// Whether each view that has started or told is complete.
    std::map<const PaneView*, bool> m_completion;
};

} // namespace zek::keelson
