// A form that shows other views on tabs.
#pragma once

#include "console_framework/ui/frames/tab_wnd.h"

#include <QPointer>

namespace zek::keelson {

/// A derived view builds its form in its constructor and adds its tabs in `AddAllTabs`.
class cTabView : public PaneView {
    Q_OBJECT

public:
    cTabView();
    ~cTabView() override;

    bool Create() override;
    void OnInitialUpdate() override;
    /// Passes the news to the active tab's view.
    void OnShowWindow(bool show) override;
    /// Asks every tab's view to close, from the event loop.
    void OnClose() override;
    bool IsShowing() const { return m_showing; }

    /// Creates a view of the shared document as a new, active tab; null when that fails.
    PaneView* AddTab(const ViewClass& viewClass, const QString& label);
    void ActivateTab(int index) { m_tabs->setCurrentIndex(index); }
    void ActivateTab(QWidget* window) { ActivateTab(m_tabs->indexOf(window)); }
    /// The view lives on, hidden, until it is destroyed.
    void RemoveTab(QWidget* window);
    /// Gives the number of tabs left.
    virtual int RemoveView(PaneView* view);
    void RenameTab(QWidget* window, const QString& label) { m_tabs->setTabText(m_tabs->indexOf(window), label); }
    /// Takes the keyboard's focus mark off the tab strip; the active tab stays in front.
    void ClearSelection() { m_tabs->tabControl().clearFocus(); }

    int GetTabCount() const { return m_tabs->count(); }
    PaneView* GetTab(int index) const { return m_tabs->viewAt(index); }
    PaneView* GetActiveTab() const { return GetTab(activeTabIndex()); }
    int activeTabIndex() const { return m_tabs->currentIndex(); }
    bool IsViewActive(const PaneView* view) const { return view && view == GetActiveTab(); }
    cTabWnd& tabWindow() const { return *m_tabs; }

protected:
    virtual void OnActivateTab(PaneView* /*view*/) {}
    virtual void AddAllTabs() {}
    /// Called after `AddAllTabs` when it has added any.
    virtual void PrivateCreate() {}
    /// The object name of the control that the tabs cover; without one they fill the form.
    virtual QString GetOverlayChildID() const { return {}; }

    void OnDestroy() override;

private:
    std::vector<QPointer<PaneView>> tabViews() const;
    void tabActivated(PaneView* view);

    cTabWnd* m_tabs;
    QPointer<PaneView> m_frontView;
    bool m_initialised = false;
    bool m_showing = false;
};

} // namespace zek::keelson
