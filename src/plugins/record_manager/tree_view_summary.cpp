// What the tree view gives the right-hand view to show.
#include "plugins/record_manager/tree_view.h"

#include "console_framework/core/ied_def.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "plugins/record_list/local_records.h"
#include "plugins/record_manager/record_frame.h"
#include "plugins/record_manager/summary_view.h"

#include <QCheckBox>
#include <QFileInfo>

namespace zek::stackroom {

namespace {

/// In place of what a read that the user cancelled would have shown.
const QString notRead = "<Not read: the wait for the IED was cancelled>";

} // namespace

void cRcdMgrLHSView::UpdateRHS()
{
    if (isDestroyed())
        return;
    const Busy busy(*this);
    const Entries selected = m_tree->selectedRecords();
    if (selected.size() != 1)
        return clearRHS(selected.empty() ? "" : "Multiple records selected");
    if (selected.front()->isRemote() && IsDisconnected())
        return clearRHS("Remote information unavailable");

    cRcdMgrFile& entry = *selected.front();
    clearRHS();
    frame().summaryView()->showName(entry.GetDisplayName(), entry.isRemote() ? "Remote" : "Local");
    const bool summaryIsSound = showSummaryOf(entry);
    showEventsOf(entry, summaryIsSound);
}

/// False when the user has been told that there is none to show.
bool cRcdMgrLHSView::showSummaryOf(cRcdMgrFile& entry)
{
    if (entry.isRemote() && !m_fetchSummaries->isChecked()) {
        clearRHS("<Get Remote Summaries is currently disabled>");
        return true;
    }
    const auto service = m_link.get();
    std::optional<sRcdSummary> summary = summaryToShow(entry, service.get(), device().name);
    if (isDestroyed())
        return false;
    if (!summary) {
        // The listing named the record already; only what the summary would have added is not read.
        if (cRcdMgrRHSView* view = frame().summaryView(); view && service && service->LastRequestCancelled()) {
            view->showName(entry.GetDisplayName(), notRead);
            view->EmptyListCtrl();
        } else {
            clearRHS();
        }
        return false;
    }
    if (!entry.isRemote())
        summary->name = QFileInfo(summary->name).fileName();
    frame().summaryView()->showSummary(*summary);
    return true;
}

void cRcdMgrLHSView::showEventsOf(cRcdMgrFile& entry, bool summaryIsSound)
{
    QStringList lines = {"<Get Remote Events is currently disabled>"};
    if (entry.isRemote() && isCooperative()) {
        m_fetchEvents->setChecked(false);
        m_fetchEvents->setEnabled(false);
        lines = QStringList{"<Combined events of all cooperative members are available only",
                            " after successful retrieval of records and record combining process>"};
    } else if (const auto service = m_link.get();
               !summaryIsSound && entry.isRemote() && service && service->LastRequestCancelled()) {
        lines = QStringList{notRead};
    } else if (summaryIsSound && (!entry.isRemote() || (m_fetchEvents->isChecked() && isConnected()))) {
        lines = entry.GetEvents(service.get())
                    .value_or(QStringList{service && service->LastRequestCancelled()
                                              ? notRead
                                              : QString("<Unable to read event info from IED>")});
    }
    if (cRcdMgrRHSView* view = frame().summaryView())
        view->showEvents(lines);
}

void cRcdMgrLHSView::clearRHS(const QString& remark)
{
    if (cRcdMgrRHSView* view = frame().summaryView()) {
        view->showName(remark);
        view->EmptyListCtrl();
    }
}

} // namespace zek::stackroom
