#include "plugins/record_manager/transfer/record_transfer.h"

#include "console_framework/core/folders.h"
#include "device_comms/services/ied_record.h"
#include "platform/core/disk_sync.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "plugins/record_list/record_entry.h"

#include <QFileInfo>

namespace zek::stackroom {

namespace {

namespace result = linkwell::result;

FetchFailure failureOf(const QString& marker)
{
    const int code = leadingInt(marker);
    return code == 0 ? FetchFailure::CannotWrite : FetchFailure(code);
}

/// A record may replace an older copy of itself or a broken file, but never another record, which a rename or the
/// end of summer time can have given its name.
QString pathSparingOtherRecords(const QString& wanted, const cRcdTime& key)
{
    QString path = wanted;
    for (int number = 2; QFileInfo::exists(path); ++number) {
        const auto occupant = cRcdMgrFile::local(path);
        if (!occupant || occupant->GetKey() == key)
            break;
        path = withExtension(wanted, format(" (%d)%s", number, recordExtension));
    }
    return path;
}

} // namespace

RecordTransfer::RecordTransfer(std::shared_ptr<linkwell::cIEDrecord> service, const keelson::sIEDDef& device)
    : m_service(std::move(service)), m_folder(device.recordsFolder),
      m_isCooperative(device.generation == keelson::CooperativeGroup), m_group(device)
{
}

std::vector<FetchResult> RecordTransfer::fetch(const std::vector<cRcdTime>& keys)
{
    prepareService();
    QStringList paths;
    for (const cRcdTime& key : keys)
        paths << downloadPath(key);
    const linkwell::Result status = m_service->GetRecords({keys.begin(), keys.end()}, paths);
    const std::vector<bool> arrived = m_service->lastTransfer().done;

    std::vector<FetchResult> results;
    for (std::size_t position = 0; position < keys.size(); ++position) {
        const cRcdTime& key = keys[position];
        if (!arrived.at(position)) {
            results.push_back({.key = key, .failure = failureOf(paths[qsizetype(position)])});
        } else if (m_isCooperative && status != result::Ok) {
            // The link is down, so the master's part would stay without the others.
            QFile::remove(downloadPath(key));
            results.push_back({.key = key, .failure = FetchFailure::Bypassed});
        } else {
            results.push_back(store(key));
        }
    }
    return results;
}

FetchResult RecordTransfer::fetch(const cRcdTime& key)
{
    prepareService();
    QString path = downloadPath(key);
    return m_service->GetRecord(key, path) == result::Ok ? store(key) : FetchResult{key};
}

bool RecordTransfer::eraseFetched(const FetchResult& fetched)
{
    // Read once more: a box may have been up for a long time since the file was stored.
    if (!fetched.isStored() || !cRcdMgrFile::local(fetched.path) || m_service->DeleteRecord(fetched.key) != result::Ok)
        return false;
    m_membersInDoubt.merge(m_group.DeleteCombined(fetched.key, fetched.merged));
    return true;
}

std::vector<cRcdTime> RecordTransfer::erase(const std::vector<cRcdTime>& keys)
{
    std::vector<linkwell::sRcdIdentifier> refused(keys.begin(), keys.end());
    if (m_service->DeleteRecordList(refused) == result::Ok)
        refused.clear();

    std::vector<cRcdTime> erased = keys;
    std::erase_if(erased,
                  [&](const cRcdTime& key) { return std::find(refused.begin(), refused.end(), key) != refused.end(); });
    for (const cRcdTime& key : erased)
        m_membersInDoubt.merge(m_group.DeleteCombined(key, m_group.members()));
    return erased;
}

void RecordTransfer::prepareService()
{
    keelson::MKDIR_EX(m_folder);
    m_service->mTransferTitle = m_isCooperative ? "Retrieving record from Master recorder (cooperative member1)" : "";
}

QString RecordTransfer::downloadPath(const cRcdTime& key) const
{
    return joinPath(m_folder, key.fileName().toLower());
}

FetchResult RecordTransfer::store(const cRcdTime& key)
{
    const QString download = downloadPath(key);
    FetchResult result{key};
    const auto combination = m_isCooperative ? m_group.Combine(key, download) : Combination();
    if (combination) {
        result.merged = combination->merged;
        moveIntoPlace(result);
    }
    QFile::remove(download);

    if (result.isStored() && m_reportsPartialSuccess && !combination->reasons.isEmpty()) {
        prompts::warn("Record combining is partially successful due to following reason(s) : \n\n" +
                          combination->reasons,
                      "Combined Record Name : " + QFileInfo(result.path).fileName());
    }
    return result;
}

void RecordTransfer::moveIntoPlace(FetchResult& result) const
{
    const QString download = downloadPath(result.key);
    const QString wanted = joinPath(m_folder, result.key.GetLocalName());
    result.nameWasTaken = QFileInfo::exists(wanted);
    if (const auto verified = cRcdMgrFile::local(download)) {
        const QString path = pathSparingOtherRecords(wanted, verified->GetKey());
        if (syncToDisk(download) && moveFile(download, path, Overwrite::Yes) && syncToDisk(path))
            result.path = path;
    }
    if (!result.isStored())
        result.failure = FetchFailure::CannotWrite;
}

} // namespace zek::stackroom
