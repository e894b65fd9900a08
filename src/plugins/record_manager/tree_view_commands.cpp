// The commands of the tree view, and automatic polling.
#include "plugins/record_manager/tree_view.h"

#include "console_framework/core/ied_def.h"
#include "device_comms/link/answer_wait.h"
#include "device_comms/services/ied_record.h"
#include "platform/core/text.h"
#include "plugins/record_list/local_records.h"
#include "plugins/record_manager/auto_print.h"
#include "plugins/record_manager/device_failure.h"
#include "plugins/record_manager/transfer/failure_dialog.h"

#include <QCheckBox>
#include <QFileInfo>

namespace zek::stackroom {

namespace {

using linkwell::cIEDrecord;
using linkwell::RecordKind;

struct Trigger {
    Command command;
    RecordKind kind;
    const char* name;
    linkwell::Result (cIEDrecord::*start)(linkwell::sRcdIdentifier&);
};

constexpr Trigger triggers[] = {
    {Command::TriggerFault, RecordKind::HighSpeed, "Fault", &cIEDrecord::StartHighSpeedRecord},
    {Command::TriggerSwing, RecordKind::LowSpeed, "Swing", &cIEDrecord::StartLowSpeedRecord},
    {Command::TriggerBoth, RecordKind::Combined, "Combined Fault/Swing", &cIEDrecord::StartCombinedRecord},
};

/// Members that got an erase and did not answer it, or whose wait was cancelled, may hold their parts or not.
void tellMembersInDoubt(const Members& members)
{
    if (members.empty())
        return;
    QStringList numbers;
    for (const int member : members)
        numbers << QString::number(member);
    showUnconfirmed(QString("Cooperative member %1 did not confirm the deletion: the record may still be there, or "
                            "may have been deleted.")
                        .arg(numbers.join(", ")));
}

std::vector<cRcdTime> keysOf(const RecordTree::Entries& entries)
{
    std::vector<cRcdTime> keys;
    std::ranges::transform(entries, std::back_inserter(keys), &cRcdMgrFile::GetKey);
    return keys;
}

/// A delete that the recorder may or may not have carried out: `cancelled`, when the user stopped waiting for it.
QString unconfirmedDeleteText(bool cancelled)
{
    return QString(cancelled ? "The wait for the IED to confirm the delete was cancelled"
                             : "The IED stopped answering before it confirmed the delete") +
           ": it may or may not have deleted the records. The list says which once it is read again.";
}

} // namespace

void cRcdMgrLHSView::handleCommands()
{
    const auto when = [this](bool Abilities::*ability) {
        return [this, ability] { return m_can.*ability && !isDestroyed(); };
    };
    handleIf(
        Command::Transfer, [this] { RcdmgrTransfer(AfterTransfer::Keep); }, when(&Abilities::transfer));
    handleIf(
        Command::TransferAndDelete, [this] { RcdmgrTransfer(AfterTransfer::Delete); }, when(&Abilities::transfer));
    handleIf(
        Command::Graph, [this] { withLocalCopies(graphRecord); }, when(&Abilities::graph));
    // The suite's one tool for analysis is the viewer.
    handleIf(
        Command::Analyze, [this] { withLocalCopies(graphRecord); }, when(&Abilities::graph));
    handleIf(
        Command::Export, [this] { withLocalCopies(exportRecord); }, when(&Abilities::oneLocal));
    handleIf(
        Command::SaveAs, [this] { OnRcdmgrSaveAs(); }, when(&Abilities::oneLocal));
    handleIf(
        Command::Rename, [this] { OnRcdmgrRename(); }, when(&Abilities::oneLocal));
    handleIf(
        Command::Delete, [this] { OnRcdmgrDelete(); }, when(&Abilities::remove));
    handle(Command::Refresh, [this] { OnRcdmgrRefresh(); });
    handleIf(
        Command::SelectRemote, [this] { m_tree->selectRecords(m_tree->list().untransferred()); },
        [this] { return !isBusy() && !m_tree->list().untransferred().empty(); });

    for (const Trigger& row : triggers)
        handleIf(
            row.command, [this, &row] { trigger(row.kind); }, [this] { return isConnected() && !isBusy(); });
    for (const auto& [command, box] :
         {std::pair(Command::FetchSummaries, m_fetchSummaries), std::pair(Command::FetchEvents, m_fetchEvents)}) {
        handleToggle(
            command, [box = box] { box->click(); }, [box = box] { return box->isChecked(); });
    }
}

RecordTransfer cRcdMgrLHSView::newTransfer() const
{
    RecordTransfer transfer(m_link.get(), device());
    transfer.setReportsPartialSuccess(!m_autopoll->isChecked());
    return transfer;
}

cRcdMgrLHSView::Entries cRcdMgrLHSView::usableSelection()
{
    Entries selected = m_tree->selectedRecords();
    if (selected.empty())
        return {};
    const bool isRemote = selected.front()->isRemote();
    std::erase_if(selected, [isRemote](const cRcdMgrFile* entry) { return entry->isRemote() != isRemote; });
    return isRemote && IsDisconnected() ? Entries() : selected;
}

QStringList cRcdMgrLHSView::RcdmgrTransfer(AfterTransfer after)
{
    const Busy busy(*this);
    const Entries remotes = usableSelection();
    if (remotes.empty() || std::ranges::any_of(remotes, &cRcdMgrFile::localTwin))
        return {};

    RecordTransfer transfer = newTransfer();
    const std::vector<FetchResult> results = transfer.fetch(keysOf(remotes));
    // Deletes that got no answer, or whose wait the user cancelled: none is asked for after a Cancel.
    std::vector<cRcdTime> unconfirmed;
    bool cancelled = false;
    for (std::size_t position = 0; position < results.size(); ++position) {
        const FetchResult& result = results[position];
        if (result.isStored()) {
            m_tree->FindTreeItem(*remotes[position])->setSelected(false);
            m_tree->addLocal(result.path);
        }
        bool erased = false;
        if (after == AfterTransfer::Delete && !cancelled && isConnected() && result.isStored()) {
            const linkwell::UnansweredWatch watch;
            linkwell::cAnswerWait wait(window(), "Please Wait", "Deleting Record on IED",
                                       linkwell::cAnswerWait::Shown::OnceNoticed);
            erased = transfer.eraseFetched(result);
            cancelled = !erased && wait.isCancelled();
            wait.end();
            if (!erased && (cancelled || watch.seen()))
                unconfirmed.push_back(result.key);
        }
        if (erased || result.failure == FetchFailure::NoLongerExists)
            m_tree->remove(*remotes[position]);
    }
    cRcdMgrTfrFailDlg::report(results, window());
    tellMembersInDoubt(transfer.membersInDoubt());
    if (!unconfirmed.empty()) {
        // Stored here whole all the same; the next listing that the recorder answers tells whether they are gone.
        showUnconfirmed(unconfirmedDeleteText(cancelled));
        linkwell::UnconfirmedChanges<UnconfirmedDelete>::keep(device(), {std::move(unconfirmed), cancelled});
    }

    if (std::ranges::any_of(results, &FetchResult::nameWasTaken))
        FillTreeCtrl();
    else if (after == AfterTransfer::Delete && !cancelled)
        // After a Cancel the recorder may still be busy: it is asked again when the list is read again.
        UpdateStorageParms();

    Entries stored;
    QStringList paths;
    for (const FetchResult& result : results) {
        if (cRcdMgrFile* local = m_tree->list().findLocal(result.path)) {
            stored.push_back(local);
            paths << result.path;
        }
    }
    // Records that failed stay selected, ready for another try.
    if (m_tree->selectedRecords().empty())
        m_tree->selectRecords(stored);
    UpdateRHS();
    return paths;
}

QString cRcdMgrLHSView::FetchRemoteFile(const cRcdMgrFile& entry)
{
    if (!entry.isRemote())
        return entry.name();
    while (const cRcdMgrFile* twin = entry.localTwin()) {
        if (QFileInfo::exists(twin->name()))
            return twin->name();
        m_tree->remove(*twin);
    }
    const FetchResult result = newTransfer().fetch(entry.GetKey());
    if (result.isStored())
        m_tree->addLocal(result.path);
    cRcdMgrTfrFailDlg::report({result}, window());
    return result.path;
}

void cRcdMgrLHSView::withLocalCopies(const std::function<void(const QString&)>& use)
{
    const Busy busy(*this);
    for (const cRcdMgrFile* entry : usableSelection()) {
        if (const QString path = FetchRemoteFile(*entry); !path.isEmpty())
            use(path);
    }
}

void cRcdMgrLHSView::OnRcdmgrDelete()
{
    const Busy busy(*this);
    const Entries selected = usableSelection();
    if (selected.empty() || !confirmDeletion(*selected.front(), selected.size()))
        return;
    if (selected.front()->isRemote()) {
        deleteRemote(selected);
    } else {
        for (const cRcdMgrFile* entry : selected)
            deleteLocalRecord(*m_tree, *entry);
    }
    UpdateRHS();
}

void cRcdMgrLHSView::deleteRemote(const Entries& entries)
{
    // The link may have ended while the question was up.
    if (IsDisconnected())
        return;
    const linkwell::UnansweredWatch watch;
    // The entries go with the listing that follows a failure; their keys stay.
    std::vector<cRcdTime> keys = keysOf(entries);
    bool erasedAll = false;
    bool cancelled = false;
    {
        // A recorder that is slow to confirm keeps the user waiting: the window counts it, and its Cancel ends it.
        linkwell::cAnswerWait wait(window(), "Please Wait", "Deleting Records on IED",
                                   linkwell::cAnswerWait::Shown::OnceNoticed);
        RecordTransfer transfer = newTransfer();
        erasedAll = transfer.erase(keys).size() == entries.size();
        cancelled = !erasedAll && wait.isCancelled();
        wait.end();
        tellMembersInDoubt(transfer.membersInDoubt());
    }
    if (erasedAll) {
        m_tree->clearSelection();
        for (const cRcdMgrFile* entry : entries)
            m_tree->remove(*entry);
        UpdateStorageParms();
        return;
    }
    // Each refusal has been told already; a recorder that did not answer, or whose answer the user stopped waiting
    // for, has not, and may have deleted them.
    const bool unanswered = watch.seen() || cancelled;
    if (cancelled) {
        // The link serves, but the recorder may still be busy: the list stays as it was until it is read again.
        showUnconfirmed(unconfirmedDeleteText(true));
        linkwell::UnconfirmedChanges<UnconfirmedDelete>::keep(device(), {std::move(keys), true});
        return;
    }
    if (unanswered)
        showUnconfirmed(unconfirmedDeleteText(false));
    FillTreeCtrl();
    // Told by the next listing that the recorder answers, which follows the next connect.
    if (unanswered)
        linkwell::UnconfirmedChanges<UnconfirmedDelete>::keep(device(), {std::move(keys)});
}

void cRcdMgrLHSView::OnRcdmgrSaveAs()
{
    const Busy busy(*this);
    if (const Entries selected = usableSelection(); selected.size() == 1 && !selected.front()->isRemote())
        saveRecordAs(*selected.front(), "Voran Recording (*.vrr)");
}

void cRcdMgrLHSView::OnRcdmgrRefresh()
{
    if (isBusy())
        return;
    clearRHS();
    FillTreeCtrl();
    // A record that stays selected through the listing shows its summary again, as when it is chosen.
    m_selectionTimer.start();
}

void cRcdMgrLHSView::OnRcdmgrRename()
{
    m_tree->setFocus();
    m_tree->editItem(m_tree->firstSelected());
}

void cRcdMgrLHSView::trigger(RecordKind kind)
{
    const Busy busy(*this);
    if (IsDisconnected())
        return;
    const Trigger& row = *std::ranges::find(triggers, kind, &Trigger::kind);
    cRcdTime made;
    linkwell::Result outcome = linkwell::result::Ok;
    bool cancelled = false;
    {
        const auto service = m_link.get();
        linkwell::cAnswerWait wait(window(), recordManagerCaption,
                                   format("Creating %s recording on IED - please wait", row.name),
                                   linkwell::cAnswerWait::Shown::OnceNoticed);
        outcome = std::invoke(row.start, *service, made);
        cancelled = outcome != linkwell::result::Ok && wait.isCancelled();
        wait.end();
    }
    if (cancelled) {
        // The recorder may still be busy making it: the list shows it once it is read again.
        showUnconfirmed(format("The wait for the IED to confirm the %s recording was cancelled: it may or may not "
                               "have made it. The list shows it once it is read again.",
                               row.name));
        return;
    }
    if (outcome != linkwell::result::Ok)
        showDeviceFailure(format("Unable to create the %s recording on the IED.", row.name), outcome);
    if (isDestroyed())
        return;
    FillTreeCtrl();
    // After a refusal the key is empty, and gives no entry.
    if (cRcdMgrFile* entry = m_tree->addRemote(made, m_unitPrefix))
        m_tree->selectRecords({entry});
    UpdateRHS();
}

void cRcdMgrLHSView::OnTimer()
{
    if (!isBusy() && !m_tree->isEditing()) {
        const Busy busy(*this);
        clearRHS();
        FillTreeCtrl();
        AutopollFetch();
    }
    if (m_autopoll->isChecked() && !isDestroyed())
        m_pollTimer.start();
}

void cRcdMgrLHSView::AutopollFetch()
{
    const Entries waiting = m_tree->list().untransferred();
    if (waiting.empty() || isDestroyed())
        return;
    m_tree->selectRecords({waiting.front()});
    for (const QString& path : RcdmgrTransfer(AfterTransfer::Keep)) {
        if (m_autoprint->isChecked())
            queueForPrinting(path);
    }
}

} // namespace zek::stackroom
