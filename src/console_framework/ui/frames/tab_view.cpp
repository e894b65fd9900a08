#include "console_framework/ui/frames/tab_view.h"

#include <QVBoxLayout>

namespace zek::keelson {

cTabView::cTabView() : m_tabs(new cTabWnd(this))
{
    m_tabs->setObjectName("tabs");
    connect(m_tabs, &cTabWnd::tabActivated, this, &cTabView::tabActivated);
}

cTabView::~cTabView()
{
    m_tabs->disconnect(this);
}

bool cTabView::Create()
{
    const QString overlayName = GetOverlayChildID();
    QWidget* overlay = overlayName.isEmpty() ? nullptr : findChild<QWidget*>(overlayName);
    QWidget* holder = overlay ? overlay : this;
    if (!holder->layout())
        (new QVBoxLayout(holder))->setContentsMargins({});
    holder->layout()->addWidget(m_tabs);

    AddAllTabs();
    if (GetTabCount() > 0)
        PrivateCreate();
    else
        m_tabs->hide(); // leaves an empty area
    return true;
}

void cTabView::OnInitialUpdate()
{
    m_initialised = true;
    const auto views = tabViews();
    PaneView::OnInitialUpdate();
    for (const auto& view : views) {
        if (view && !view->isDestroyed())
            view->OnInitialUpdate();
    }
}

void cTabView::OnShowWindow(bool show)
{
    m_showing = show;
    if (PaneView* active = GetActiveTab())
        active->OnShowWindow(show);
}

void cTabView::OnClose()
{
    for (const auto& view : tabViews())
        QMetaObject::invokeMethod(view.data(), &PaneView::OnClose, Qt::QueuedConnection);
}

PaneView* cTabView::AddTab(const ViewClass& viewClass, const QString& label)
{
    PaneView* view = viewClass ? viewClass().release() : nullptr;
    if (!view)
        return nullptr;
    view->setParent(this);
    if (document())
        document()->AddView(view);
    if (!view->Create()) {
        view->closeLater();
        return nullptr;
    }
    if (m_initialised)
        view->OnInitialUpdate();
    ActivateTab(m_tabs->addTab(view, label));
    m_tabs->show();
    return view;
}

void cTabView::RemoveTab(QWidget* window)
{
    m_tabs->removeTab(m_tabs->indexOf(window));
}

int cTabView::RemoveView(PaneView* view)
{
    RemoveTab(view);
    return GetTabCount();
}

void cTabView::OnDestroy()
{
    m_showing = false;
    m_tabs->disconnect(this);
    for (const auto& view : tabViews())
        view->destroyView();
}

std::vector<QPointer<PaneView>> cTabView::tabViews() const
{
    std::vector<QPointer<PaneView>> views;
    for (int index = 0; index < GetTabCount(); ++index)
        views.emplace_back(GetTab(index));
    return views;
}

void cTabView::tabActivated(PaneView* view)
{
    const QPointer<PaneView> previous = std::exchange(m_frontView, view);
    if (previous == view)
        return;
    if (m_showing && previous && !previous->isDestroyed())
        previous->OnShowWindow(false);
    if (!view)
        return;
    if (m_showing)
        view->OnShowWindow(true);
    OnActivateTab(view);
}

} // namespace zek::keelson
