#include "device_comms/services/ied_meter.h"

#include "console_framework/ui/console_notice.h"
#include "console_framework/ui/dialogs/progress_dlg.h"
#include "device_comms/link/answer_wait.h"
#include "device_comms/link/block_exchange.h"
#include "device_comms/link/link_errors.h"
#include "device_comms/link/requests.h"
#include "device_comms/services/meter_names.h"
#include "device_comms/services/settings_info.h"

namespace zek::linkwell {

namespace {

constexpr int requestPadding = 2;
constexpr int unusedReplyBytes = 6;
constexpr int maxGroups = 12;
constexpr Result readingRemoved = 1;
constexpr char notInList[] = "Trying to get value not in reading list - fix this";

cIEDmeter::ChannelMap channels;
/// The keys whose item has its definition.
std::set<std::int16_t> definedKeys;

void define(std::int16_t key, const sMeterChanDef& definition)
{
    channels[key].definition = definition;
    channels[key].shortName = shortMeterName(definition.name);
    definedKeys.insert(key);
}

Result misuse(const char* text)
{
    reportText(text, Report::Show);
    return result::Misuse;
}

} // namespace

cIEDmeter::cIEDmeter(const QString& deviceName) : cCommBase(deviceName, "meter") {}

Result cIEDmeter::AddToReadingList(std::int16_t key)
{
    m_readingList.insert(key);
    return result::Ok;
}

Result cIEDmeter::RemoveFromReadingList(std::int16_t key)
{
    return m_readingList.erase(key) > 0 ? readingRemoved : misuse("Reading does not exist in reading list - fix this");
}

Result cIEDmeter::UpdateReadingList()
{
    if (!IsConnected())
        return result::NotConnected;
    // The list may change while the replies are awaited.
    const std::set<std::int16_t> keys = m_readingList;
    if (const Result failure = fetchMissingDefinitions())
        return failure;

    QByteArray reply;
    if (const Result failure = GetResponseFromIED(encodeCounted(keys) + zeros(requestPadding), reply, pbGetReadings))
        return failure;
    if (keys.empty())
        return result::Ok;
    ByteReader reader(reply);
    reader.skip(unusedReplyBytes);
    const auto readings = decodeList<std::array<std::uint32_t, 2>>(reader, std::ssize(keys), std::ssize(keys));
    if (!readings)
        return result::ReceiveFailed;

    auto key = keys.begin();
    for (const auto& [word, value] : *readings) {
        cMeterItem& item = channels[*key++];
        item.readingWord = word;
        item.rawValue = value;
    }
    return result::Ok;
}

Result cIEDmeter::fetchMissingDefinitions()
{
    std::vector<std::int16_t> missing;
    std::ranges::set_difference(m_readingList, definedKeys, std::back_inserter(missing));
    if (missing.empty())
        return result::Ok;

    // A name that the recorder keeps waiting is counted in the window, whose Cancel leaves the names still to come.
    const QString stage = "Retrieving Meter Channel Names from IED";
    keelson::cProgressDlg progress(keelson::mainWindow(), "Meter Names", stage, int(missing.size()));
    const cAnswerWait wait(progress, stage);
    int read = 0;
    for (const std::int16_t key : missing) {
        sMeterChanDef definition;
        if (const Result failure = readBlock(definition, pbGetDefinition, encode(key)))
            return failure;
        define(key, definition);
        progress.SetProgress(++read);
    }
    return result::Ok;
}

std::optional<cMeterItem> cIEDmeter::FindInList(std::int16_t key) const
{
    const auto item = channels.find(key);
    return m_readingList.contains(key) && item != channels.end() ? std::optional(item->second) : std::nullopt;
}

Result cIEDmeter::GetReadingValue(std::int16_t key, float& value) const
{
    const auto item = FindInList(key);
    value = item ? item->value() : 0;
    return item ? Result(result::Ok) : misuse(notInList);
}

Result cIEDmeter::GetReadingValue(std::int16_t key, std::int32_t& state, QString& text) const
{
    const auto item = FindInList(key);
    state = item ? item->state() : 0;
    if (!item)
        return misuse(notInList);
    text = item->definition.stateText(state != 0);
    return result::Ok;
}

Result cIEDmeter::GetReadingInfo(std::int16_t key, sMeterChanDef& definition, QString& shortName) const
{
    const auto item = FindInList(key);
    if (!item || !definedKeys.contains(key))
        return misuse("Asking for item not in reading list - fix this");
    definition = item->definition;
    shortName = item->shortName;
    return result::Ok;
}

Result cIEDmeter::GetMeterGroupDefs(int& count)
{
    QByteArray reply;
    if (const Result failure = GetResponseFromIED({}, reply, pbGetGroups))
        return failure;
    auto groups = decodeCounted<sMeterGroupDef>(reply, maxGroups);
    const auto fitsItsSlots = [](const sMeterGroupDef& group) {
        return group.slotsUsed >= 0 && group.slotsUsed <= std::ssize(group.keys);
    };
    if (!groups || !std::ranges::all_of(*groups, fitsItsSlots))
        return result::ReceiveFailed;
    m_groups = std::move(*groups);
    count = int(m_groups.size());
    return result::Ok;
}

Result cIEDmeter::GetSingleMeterGroup(int index, sMeterGroupDef& group) const
{
    if (index < 0 || index >= std::ssize(m_groups))
        return result::Failed;
    group = m_groups[std::size_t(index)];
    return result::Ok;
}

Result cIEDmeter::GetSettingsInfo(sICSettingsInfo& info)
{
    return readBlock(info, pbGetSettingsInfo, encode(presentSettings));
}

void cIEDmeter::InvalidateMeterDefs(bool all)
{
    m_readingList.clear();
    if (all) {
        channels.clear();
        definedKeys.clear();
    }
}

bool cIEDmeter::AddChannelInfoItem(std::int16_t key, const sMeterChanDef& definition)
{
    if (definedKeys.contains(key))
        return false;
    define(key, definition);
    return true;
}

int cIEDmeter::GetChannelInfoCount()
{
    return int(channels.size());
}

const cIEDmeter::ChannelMap& cIEDmeter::channelInfo()
{
    return channels;
}

cMeterItem cIEDmeter::ReadMeterChannel(std::int16_t key)
{
    // Looking up must not add: an added item would pass for a known definition and never be fetched.
    const auto item = channels.find(key);
    return item != channels.end() ? item->second : cMeterItem{};
}

} // namespace zek::linkwell
