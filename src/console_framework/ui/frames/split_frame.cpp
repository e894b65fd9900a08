#include "console_framework/ui/frames/split_frame.h"

#include "console_framework/ui/frames/pane.h"

#include <QSplitter>

#include <algorithm>

namespace zek::keelson {

namespace {
constexpr int collapsedWidth = 1;
constexpr int widestCollapsedPane = 9;
} // namespace

void cSplitFrame::NotifyViewComplete(const PaneView* view, bool complete)
{
    if (!view)
        return;
    m_completion[view] = complete;
    updateClose();
}

bool cSplitFrame::allViewsComplete() const
{
    for (const PaneView* view : paneViews()) {
        if (view && !m_completion.contains(view) && !view->isDestroyed())
            return false;
    }
    return std::ranges::all_of(m_completion,
                               [](const auto& entry) { return entry.second || entry.first->isDestroyed(); });
}

void cSplitFrame::viewStarted(PaneView& view)
{
    // A view that has not told otherwise is complete once it has started.
    m_completion.try_emplace(&view, true);
    updateClose();
}

void cSplitFrame::viewDeleted(const PaneView& view)
{
    // The frame's pointers still give the view until it is gone, so it counts as complete meanwhile.
    m_completion[&view] = true;
    updateClose();
    m_completion.erase(&view);
}

void cSplitFrame::updateClose()
{
    if (!isClosed())
        EnableClose(allViewsComplete());
}

void cSplitFrame::ReplaceRHSView(const ViewClass& viewClass)
{
    if (!m_rightPane || isClosed())
        return;
    SetRHSView(m_rightPane->createView(viewClass));
    startView(m_rightView);
}

void cSplitFrame::ReplaceLHSView(const ViewClass& viewClass)
{
    if (!m_leftPane || isClosed())
        return;
    SetLHSView(m_leftPane->createView(viewClass));
    startView(m_leftView);
}

void cSplitFrame::ShowLeftHandView(bool show)
{
    if (!show)
        cSplitFrame::UpdateLHSSize(GetLeftHandViewSize());
    SetLeftHandViewSize(show ? m_rememberedWidth : collapsedWidth);
}

void cSplitFrame::SetLeftHandViewSize(int width)
{
    if (!m_leftPane)
        return;
    const int left = std::max(width, 0);
    m_splitter->setSizes({left, std::max(m_splitter->width() - m_splitter->handleWidth() - left, 1)});
}

int cSplitFrame::GetLeftHandViewSize() const
{
    return m_leftPane ? m_splitter->sizes().first() : 0;
}

void cSplitFrame::CloseView(PaneView* view)
{
    const std::vector<PaneView*> views = paneViews();
    if (view && std::ranges::find(views, view) != views.end())
        closeSheet();
}

void cSplitFrame::ShowWorksheet(bool show)
{
    if (!m_tabWindow) {
        cBridgedeckWorksheet::ShowWorksheet(show);
        return;
    }
    for (int index = 0; index < GetTabCount(); ++index) {
        if (auto* view = qobject_cast<PaneView*>(m_tabWindow->widget(index)))
            view->OnShowWindow(show);
    }
}

int cSplitFrame::GetTabCount() const
{
    return m_tabWindow ? m_tabWindow->count() : 0;
}

std::optional<cSplitFrame::TabInfo> cSplitFrame::GetTabInfo(int index) const
{
    if (index < 0 || index >= GetTabCount())
        return std::nullopt;
    return TabInfo{m_tabWindow->tabText(index), index == m_tabWindow->currentIndex(), m_tabWindow->widget(index)};
}

void cSplitFrame::UpdateLHSSize(int width)
{
    if (width > widestCollapsedPane)
        m_rememberedWidth = width;
}

bool cSplitFrame::OnCreateClient(const ViewClass& mainView)
{
    setClient(createPanes());
    return createSideViews(mainView);
}

void cSplitFrame::closeViews()
{
    for (QPointer<PaneView>* view : {&m_rightView, &m_leftView, &m_mainMenuCommandView}) {
        if (*view)
            (*view)->destroyView();
        *view = nullptr;
    }
}

QWidget* cSplitFrame::createPanes()
{
    m_splitter = new QSplitter(this);
    if (LeftHandViewRTClass())
        m_leftPane = new Pane(m_splitter);
    m_rightPane = new Pane(m_splitter);
    m_splitter->setStretchFactor(m_splitter->indexOf(m_rightPane), 1);
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] { UpdateLHSSize(GetLeftHandViewSize()); });

    m_rememberedWidth = LeftHandViewSize();
    SetLeftHandViewSize(m_rememberedWidth);
    return m_splitter;
}

bool cSplitFrame::createSideViews(const ViewClass& mainView)
{
    if (m_leftPane) {
        SetLHSView(m_leftPane->createView(LeftHandViewRTClass()));
        if (!m_leftView)
            return false;
    }
    SetRHSView(m_rightPane->createView(mainView));
    return m_rightView;
}

} // namespace zek::keelson
