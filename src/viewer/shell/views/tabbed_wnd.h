// The right pane of the main window: one tab for each graph view.
#pragma once

#include <QStackedWidget>

#include <memory>

class QTabWidget;

namespace zek::brevet {
class CBrevet;
}

namespace zek::sarvex {

class CBaseView;
class EmptyPane;

/// A view that loses its tab leaves the document at once, and is deleted when its own handlers have returned.
class CTabbedWnd : public QStackedWidget {
    Q_OBJECT

public:
    explicit CTabbedWnd(QWidget* parent = nullptr);
    ~CTabbedWnd() override;

    /// Adds and activates a tab, and gives the view the size it will be shown at. The caller then gives it its
    /// document, its kind and its initial update. `iconName` is for `suiteIcon`.
    CBaseView* AddTab(std::unique_ptr<CBaseView> view, const QString& label, const QString& iconName);

    QTabWidget* GetTabControl() const { return m_tabs; }
    int GetTabCount() const;
    /// Null, empty or -1 when there is no such tab.
    CBaseView* GetTabView(int index) const;
    QString GetTabName(int index) const;
    int indexOfView(const CBaseView* view) const;
    int GetActiveTab() const;
    CBaseView* GetActiveView() const { return GetTabView(GetActiveTab()); }
    QString GetActiveTabName() const { return GetTabName(GetActiveTab()); }

    void ActivateTab(int index);
    /// An empty label changes nothing.
    void RenameTab(int index, const QString& label);
    /// These two ask the user.
    void RenameActiveTab();
    void DeleteActiveTab();
    void CloseActiveTab();
    void RemoveAllTabs();
    /// Closes the views that show the record, which is no longer open: all of them when it was the active record,
    /// for which they were built.
    void closeViewsOf(const brevet::CBrevet& record, bool wasActive);
    /// One job a tab, on the default printer.
    /// Prints every tab on the default printer; false when one of them was not printed, which it has said.
    bool PrintAllViews();

    /// What is shown in place of the tabs while there are none.
    EmptyPane& emptyPane() const { return *m_emptyPane; }

signals:
    void activeViewChanged();
    void lastTabClosed();

private:
    void removeTab(int index);

    QTabWidget* m_tabs;
    EmptyPane* m_emptyPane;
};

} // namespace zek::sarvex
