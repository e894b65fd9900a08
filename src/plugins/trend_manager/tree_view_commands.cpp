#include "plugins/trend_manager/analysis/analyze_dialog.h"
#include "plugins/trend_manager/channel_tree.h"
#include "plugins/trend_manager/delete_dialog.h"
#include "plugins/trend_manager/tree_view.h"

namespace zek::drifter {

void cTrendMgrLHSView::Transfer(bool erase)
{
    if (!m_model || isBusy() || isDestroyed())
        return;
    const ChannelSelection selected = selection();
    if (m_model->selectedRemoteFiles(selected).empty())
        return;
    {
        const Busy busy(*this);
        const ServiceLoan loan(*this);
        m_model->transfer(selected, erase);
    }
    afterChange();
}

void cTrendMgrLHSView::Graph()
{
    if (!m_model || isBusy() || isDestroyed())
        return;
    {
        const Busy busy(*this);
        const ServiceLoan loan(*this);
        const std::optional<QString> path = m_model->prepareGraph(selection(), m_todaysTrends);
        if (path && !isDestroyed())
            GetDocument()->LaunchGraph(*path, "Trends");
    }
    afterChange();
}

void cTrendMgrLHSView::Delete()
{
    if (!m_model || isBusy() || isDestroyed())
        return;
    const ChannelSelection selected = selection();
    {
        const Busy busy(*this);
        cTrendMgrDelete dialog(m_model->deletionSummary(selected), this);
        if (dialog.DoModal() != keelson::FirstButton || isDestroyed())
            return;
        const ServiceLoan loan(*this);
        const TrendDeletion trends = dialog.trendChoice();
        const bool erased = m_model->remove(selection(), trends, dialog.eventChoice());
        if (isDestroyed())
            return;
        // A file erased on the recorder brings a refresh, once this work is over; a local copy deleted, a new look
        // at the folder.
        if (erased)
            m_refreshPending = true;
        else if (trends == TrendDeletion::AllLocal || trends == TrendDeletion::LocalThatAreRemote)
            m_model->scanLocalFiles();
        if (dialog.eventChoice() == EventDeletion::LocalCopies) {
            m_model->scanLocalEvents();
            UpdateListBox();
        }
    }
    afterChange();
}

void cTrendMgrLHSView::Analyze()
{
    if (!m_model || isBusy() || isDestroyed())
        return;
    const Busy busy(*this);
    cTrendMgrAnalyzeMainDlg(m_model->channels(), m_model->eventFiles(), this).DoModal();
}

} // namespace zek::drifter
