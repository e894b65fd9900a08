#include "viewer/shell/views/tabbed_wnd.h"

#include "platform/core/prompts.h"
#include "viewer/shell/commands.h"
#include "viewer/shell/dialogs/text_dialog.h"
#include "viewer/shell/views/base_view.h"
#include "viewer/shell/views/empty_pane.h"
#include "viewer/templates/view_info.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>

namespace zek::sarvex {
namespace {

class CRenameActiveTab : public TextDialog {
public:
    static constexpr int maxLength = 20;

    CRenameActiveTab(const QString& label, QWidget* parent)
        : TextDialog("Rename Active View Tab", "Rename as", label, maxLength, parent)
    {
    }
};

/// A tab would take an ampersand for the mark of a shortcut.
QString toTabText(QString label)
{
    return label.replace('&', "&&");
}

constexpr const char* tabStyle = R"(
    QTabBar::tab { padding: 6px 14px; border: none; border-bottom: 2px solid transparent; background: transparent; }
    QTabBar::tab:hover { background: palette(alternate-base); }
    QTabBar::tab:selected { background: palette(base); border-bottom-color: palette(highlight); }
)";

} // namespace

CTabbedWnd::CTabbedWnd(QWidget* parent) : QStackedWidget(parent), m_tabs(new QTabWidget), m_emptyPane(new EmptyPane)
{
    m_tabs->setObjectName("viewTabs");
    m_tabs->setDocumentMode(true);
    m_tabs->tabBar()->setStyleSheet(tabStyle);
    m_tabs->tabBar()->setFocusPolicy(Qt::NoFocus);
    addWidget(m_emptyPane);
    addWidget(m_tabs);

    connect(m_tabs, &QTabWidget::currentChanged, this, &CTabbedWnd::activeViewChanged);
    connect(m_tabs, &QTabWidget::tabBarClicked, this, [this](int index) {
        ActivateTab(index);
        if (CBaseView* view = GetTabView(index))
            view->setFocus();
    });
}

CTabbedWnd::~CTabbedWnd()
{
    m_tabs->disconnect(this);
}

CBaseView* CTabbedWnd::AddTab(std::unique_ptr<CBaseView> view, const QString& label, const QString& iconName)
{
    CBaseView* added = view.release();
    m_tabs->setCurrentIndex(m_tabs->addTab(added, suiteIcon(iconName), toTabText(label)));
    setCurrentWidget(m_tabs);

    // The layouts would do this only from the event loop, after the view has been built and perhaps printed.
    m_tabs->resize(size());
    QEvent layOut(QEvent::LayoutRequest);
    QApplication::sendEvent(m_tabs, &layOut);
    added->resize(width(), height() - m_tabs->tabBar()->sizeHint().height());
    return added;
}

int CTabbedWnd::GetTabCount() const
{
    return m_tabs->count();
}

CBaseView* CTabbedWnd::GetTabView(int index) const
{
    return qobject_cast<CBaseView*>(m_tabs->widget(index));
}

QString CTabbedWnd::GetTabName(int index) const
{
    return m_tabs->tabText(index).replace("&&", "&");
}

int CTabbedWnd::indexOfView(const CBaseView* view) const
{
    return m_tabs->indexOf(view);
}

int CTabbedWnd::GetActiveTab() const
{
    return m_tabs->currentIndex();
}

void CTabbedWnd::ActivateTab(int index)
{
    m_tabs->setCurrentIndex(index);
}

void CTabbedWnd::RenameTab(int index, const QString& label)
{
    if (!label.isEmpty())
        m_tabs->setTabText(index, toTabText(label));
}

void CTabbedWnd::RenameActiveTab()
{
    // While a dialog is up, another program may hand over a record, which replaces the tabs.
    const QPointer view(GetActiveView());
    CRenameActiveTab dialog(GetActiveTabName(), this);
    if (view && dialog.exec() == QDialog::Accepted)
        RenameTab(indexOfView(view), dialog.text());
}

void CTabbedWnd::DeleteActiveTab()
{
    const QPointer view(GetActiveView());
    if (!view)
        return;
    prompts::Message question;
    question.text = "Are you sure you want to delete : " + GetActiveTabName();
    question.icon = prompts::Icon::Question;
    question.buttons = prompts::Buttons::OkCancel;
    if (prompts::show(question) == prompts::Answer::Ok && view == GetActiveView())
        CloseActiveTab();
}

void CTabbedWnd::CloseActiveTab()
{
    if (GetTabCount() == 0)
        return;
    removeTab(GetActiveTab());
    if (GetTabCount() == 0)
        emit lastTabClosed();
}

void CTabbedWnd::RemoveAllTabs()
{
    // The active tab goes last, so that no other is shown only to be closed.
    while (GetTabCount() > 0) {
        const int last = GetTabCount() - 1;
        removeTab(last > 0 && last == GetActiveTab() ? last - 1 : last);
    }
}

void CTabbedWnd::closeViewsOf(const brevet::CBrevet& record, bool wasActive)
{
    if (GetTabCount() == 0)
        return;
    if (wasActive)
        RemoveAllTabs();
    for (int index = GetTabCount() - 1; index >= 0; --index) {
        std::vector<brevet::CBrevet*> shown;
        ViewInfo scratch;
        if (CBaseView* view = GetTabView(index))
            view->StoreInViewInfo(scratch, shown);
        if (std::ranges::find(shown, &record) != shown.end())
            removeTab(index);
    }
    if (GetTabCount() == 0)
        emit lastTabClosed();
}

void CTabbedWnd::removeTab(int index)
{
    CBaseView* view = GetTabView(index);
    m_tabs->removeTab(index);
    if (view)
        view->closeLater();
    if (GetTabCount() == 0)
        setCurrentWidget(m_emptyPane);
}

bool CTabbedWnd::PrintAllViews()
{
    const int active = GetActiveTab();
    bool printed = true;
    for (int index = 0; index < GetTabCount() && printed; ++index) {
        ActivateTab(index);
        // The first view that fails has said why, and each of the others would again.
        if (CBaseView* view = GetTabView(index))
            printed = view->PrintDirect();
    }
    ActivateTab(active);
    return printed;
}

} // namespace zek::sarvex
