#include "plugins/record_manager/remote_listing.h"

#include "console_framework/ui/dialogs/progress_dlg.h"
#include "device_comms/link/answer_wait.h"
#include "device_comms/link/comm_base.h"
#include "device_comms/services/ied_config.h"
#include "device_comms/services/ied_record.h"
#include "plugins/record_list/local_records.h"
#include "plugins/record_list/record_tree.h"

#include <limits>

namespace zek::stackroom {

namespace {

namespace result = linkwell::result;

constexpr int pageSize = 50;

bool isPage(linkwell::Result outcome)
{
    return outcome == result::Ok || outcome == result::NoMoreFiles;
}

StorageInfo storageOf(const linkwell::RecordPage& firstPage)
{
    return {int(firstPage.ids.size()) + firstPage.remaining, firstPage.storageLevel};
}

} // namespace

bool RemoteListing::covers(const linkwell::sRcdIdentifier& id) const
{
    // The recorder lists its records newest first.
    return answered && (reachedEnd || id >= oldestListed);
}

RemoteListing listRemoteRecords(RecordTree& tree, linkwell::cIEDrecord& service, std::optional<int> count,
                                const QString& unitPrefix)
{
    // Every record, when no count is given, however many the recorder holds.
    const int limit = count.value_or(std::numeric_limits<int>::max());
    keelson::cProgressDlg progress(tree.window(), recordManagerCaption, "Reading Records on IED",
                                   count.value_or(pageSize));
    // A page that the recorder keeps waiting is counted in this window, whose Cancel also ends it, without taking the
    // link for lost.
    const linkwell::cAnswerWait wait(progress, "Reading Records on IED");
    RemoteListing listing;
    linkwell::Result outcome = result::Ok;
    int listed = 0;
    int expected = 0;

    while (outcome == result::Ok && listed < limit && !progress.isCancelled()) {
        linkwell::RecordPage page;
        outcome = service.GetNext(listing.oldestListed, std::min(pageSize, limit - listed), page);
        if (!isPage(outcome) && progress.isCancelled())
            break;
        if (!isPage(outcome)) {
            tree.showMessage("Unable to get remote record names");
            return listing;
        }
        if (listed == 0)
            listing.storage = storageOf(page);
        for (const linkwell::sRcdIdentifier& id : page.ids) {
            tree.addRemote({id}, unitPrefix);
            listing.oldestListed = id;
            ++listed;
        }
        listing.reachedEnd = outcome == result::NoMoreFiles || page.remaining == 0;
        expected = std::min(listed + page.remaining, limit);
        progress.SetRange(expected);
        progress.SetProgress(listed);
    }
    // A list that the user cut short says how far it got, lest a record left out be taken for one that is not there.
    // Cut before its first page, it covers no record.
    listing.listed = listed;
    listing.answered = listed > 0 || !progress.isCancelled();
    if (!listing.answered)
        tree.showMessage("Cancelled: no record listed");
    else if (progress.isCancelled() && listed < expected)
        tree.showMessage(QString("Cancelled: %1 of %2 records listed").arg(listed).arg(expected));
    return listing;
}

StorageInfo readStorageInfo(linkwell::cIEDrecord& service)
{
    linkwell::RecordPage page;
    return isPage(service.GetFirst(1, page)) ? storageOf(page) : StorageInfo();
}

QString readUnitPrefix(const QString& deviceName)
{
    linkwell::cIEDconfig service(deviceName);
    linkwell::sUnitIdent unit;
    return service.IsConnected() && service.GetUnitID(unit) == result::Ok ? unit.unitId : QString();
}

} // namespace zek::stackroom
