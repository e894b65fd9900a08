#include "plugins/record_manager/remote_listing.h"

#include "console_framework/ui/dialogs/progress_dlg.h"
#include "device_comms/services/ied_config.h"
#include "device_comms/services/ied_record.h"
#include "plugins/record_list/local_records.h"
#include "plugins/record_list/record_tree.h"

namespace zek::stackroom {

namespace {

namespace result = linkwell::result;

constexpr int pageSize = 50;
constexpr int longestListing = 10'000;

bool isPage(linkwell::Result outcome)
{
    return outcome == result::Ok || outcome == result::NoMoreFiles;
}

StorageInfo storageOf(const linkwell::RecordPage& firstPage)
{
    return {int(firstPage.ids.size()) + firstPage.remaining, firstPage.storageLevel};
}

} // namespace

StorageInfo listRemoteRecords(RecordTree& tree, linkwell::cIEDrecord& service, std::optional<int> count,
                              const QString& unitPrefix)
{
    const int limit = count.value_or(longestListing);
    keelson::cProgressDlg progress(tree.window(), recordManagerCaption, "Reading Records on IED", limit);
    StorageInfo storage;
    linkwell::sRcdIdentifier last;
    linkwell::Result outcome = result::Ok;

    for (int listed = 0; outcome == result::Ok && listed < limit && !progress.isCancelled();) {
        linkwell::RecordPage page;
        outcome = service.GetNext(last, std::min(pageSize, limit - listed), page);
        if (!isPage(outcome)) {
            tree.showMessage("Unable to get remote record names");
            break;
        }
        if (listed == 0)
            storage = storageOf(page);
        for (const linkwell::sRcdIdentifier& id : page.ids) {
            tree.addRemote({id}, unitPrefix);
            last = id;
            ++listed;
        }
        progress.SetRange(std::min(listed + page.remaining, limit));
        progress.SetProgress(listed);
    }
    return storage;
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
