#include "plugins/trend_manager/analysis/analyze_dialog.h"
#include "plugins/trend_manager/channel_tree.h"
#include "plugins/trend_manager/delete_dialog.h"
#include "plugins/trend_manager/tree_view.h"

#include "device_comms/link/unanswered_watch.h"
#include "platform/core/prompts.h"

namespace zek::drifter {

namespace {

/// The files of a delete that went unanswered.
struct UnconfirmedTrendErase {
    std::vector<UnconfirmedErasure> files;
    /// The user has been told that files of days outside the range listed wait for a listing of those days.
    bool waitingTold = false;
};

/// Files named in a message; more are counted.
constexpr std::size_t NamedFiles = 10;

QString fileLines(const std::vector<UnconfirmedErasure>& files)
{
    QStringList lines;
    for (std::size_t at = 0; at < files.size() && at < NamedFiles; ++at)
        lines << files[at].shown;
    if (files.size() > NamedFiles)
        lines << QString("and %1 more").arg(files.size() - NamedFiles);
    return lines.join('\n');
}

} // namespace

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
        keepUnconfirmedErasures();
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
        keepUnconfirmedErasures();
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

void cTrendMgrLHSView::keepUnconfirmedErasures()
{
    std::vector<UnconfirmedErasure> files = m_model->takeUnconfirmedErasures();
    if (files.empty())
        return;
    // Those of an earlier delete that are still to be told stay with them, once each: the newer delete asked again.
    const keelson::cIEDDef device = GetDocument()->GetcIEDDef();
    if (std::optional<UnconfirmedTrendErase> earlier =
            linkwell::UnconfirmedChanges<UnconfirmedTrendErase>::take(device)) {
        std::erase_if(earlier->files, [&files](const UnconfirmedErasure& older) {
            return std::ranges::any_of(files, [&older](const UnconfirmedErasure& newer) {
                return FileKey::of(newer.id) == FileKey::of(older.id);
            });
        });
        files.insert(files.begin(), earlier->files.begin(), earlier->files.end());
    }
    linkwell::UnconfirmedChanges<UnconfirmedTrendErase>::keep(device, {std::move(files)});
}

void cTrendMgrLHSView::tellUnconfirmedErasures()
{
    // A refresh that listed nothing, such as the one of a lost link, tells nothing.
    if (!m_model || isDestroyed() || m_model->scannedRange().from >= m_model->scannedRange().to)
        return;
    const keelson::cIEDDef device = GetDocument()->GetcIEDDef();
    std::optional<UnconfirmedTrendErase> kept = linkwell::UnconfirmedChanges<UnconfirmedTrendErase>::take(device);
    if (!kept)
        return;
    // Files of days that no listing has covered yet wait for one that does.
    std::vector<UnconfirmedErasure> listed;
    std::vector<UnconfirmedErasure> waiting;
    for (UnconfirmedErasure& file : kept->files)
        (m_model->recorderHolds(file) ? listed : waiting).push_back(std::move(file));
    const std::size_t waits = waiting.size();
    const QString waitingFiles = QString("%1 trend file(s) of days outside the range listed").arg(waits);
    if (!waiting.empty())
        linkwell::UnconfirmedChanges<UnconfirmedTrendErase>::keep(device, {std::move(waiting), true});
    if (listed.empty()) {
        // Said once, at the first listing that leaves them all out.
        if (!kept->waitingTold)
            prompts::show({.text = "The IED did not confirm the delete of " + waitingFiles +
                                   ". The trend manager says which of them the IED still holds once a range that "
                                   "holds their days is listed.",
                           .caption = "Trend Manager",
                           .icon = prompts::Icon::Information});
        return;
    }
    const auto found =
        linkwell::readBack(listed, [this](const UnconfirmedErasure& file) { return *m_model->recorderHolds(file); });
    QString detail =
        found.carriedOut()
            ? QString("the IED no longer holds the %1 trend file(s).").arg(found.asked())
            : QString("the IED still holds %1 of the %2 trend file(s).").arg(found.held.size()).arg(found.asked());
    if (!found.gone.empty())
        detail += "\n\nNo longer on the IED:\n" + fileLines(found.gone);
    if (!found.held.empty())
        detail += "\n\nStill on the IED:\n" + fileLines(found.held);
    if (waits > 0)
        detail += "\n\nNot yet known: " + waitingFiles + ", told once a range that holds their days is listed.";
    const bool cancelled = std::ranges::all_of(listed, [](const UnconfirmedErasure& file) { return file.cancelled; });
    prompts::show({.text = linkwell::unconfirmedOutcome("delete", linkwell::outcomeOf(found), detail, cancelled),
                   .caption = "Trend Manager",
                   .icon = found.carriedOut() ? prompts::Icon::Information : prompts::Icon::Warning});
}

void cTrendMgrLHSView::Analyze()
{
    if (!m_model || isBusy() || isDestroyed())
        return;
    const Busy busy(*this);
    cTrendMgrAnalyzeMainDlg(m_model->channels(), m_model->eventFiles(), this).DoModal();
}

} // namespace zek::drifter
