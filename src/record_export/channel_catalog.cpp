#include "record_export/channel_catalog.h"

#include <algorithm>

namespace zek::portico {
namespace {

using enum orsel::ChannelType;
using enum GroupKind;

constexpr const char* highSpeed = "High Speed";
constexpr const char* lowSpeed = "Low Speed";
constexpr const char* trend = "Trend";
constexpr bool inPairs = true;

struct TypeRow {
    GroupKind kind;
    orsel::ChannelType type;
    const char* label;
    /// A magnitude at each even position, and its phase after it.
    bool paired = false;
};

/// The first row that has channels at a rate names the group of that rate.
constexpr TypeRow ChannelTypeTable[] = {
    {HighSpeed, FaultAnalog, highSpeed},
    {HighSpeedDerived, FaultNegativeSequence, highSpeed, inPairs},
    {HighSpeedDerived, FaultPositiveSequence, highSpeed, inPairs},
    {HighSpeedDerived, FaultZeroSequence, highSpeed, inPairs},
    {HighSpeedDerived, FaultSingleHarmonic, highSpeed},
    {HighSpeed, FaultSummation, highSpeed},
    {HighSpeedDerived, FaultWatts, highSpeed},
    {HighSpeedDerived, FaultVars, highSpeed},
    {HighSpeedDerived, FaultThd, highSpeed},
    {LowSpeed, SwingAnalog, lowSpeed, inPairs},
    {LowSpeed, SwingPositiveSequence, lowSpeed, inPairs},
    {LowSpeed, SwingNegativeSequence, lowSpeed, inPairs},
    {LowSpeed, SwingZeroSequence, lowSpeed, inPairs},
    {LowSpeed, SwingSummation, lowSpeed, inPairs},
    {LowSpeed, SwingWatts, lowSpeed},
    {LowSpeed, SwingVars, lowSpeed},
    {LowSpeed, SwingDerivedEvent, lowSpeed},
    {LowSpeed, SwingFrequency, lowSpeed},
    {LowSpeed, SwingImpedance, lowSpeed, inPairs},
    {LowSpeed, TrendLog, trend},
    {LowSpeed, TrendMagnitude, trend},
    {LowSpeed, TrendAngle, trend},
    {LowSpeed, TrendThd, trend},
    {LowSpeed, TrendSingleHarmonic, trend},
    {LowSpeed, TrendDc, trend},
    {LowSpeed, TrendSummationMagnitude, trend},
    {LowSpeed, TrendSummationAngle, trend},
    {LowSpeed, TrendZeroSequence, trend},
    {LowSpeed, TrendPositiveSequence, trend},
    {LowSpeed, TrendNegativeSequence, trend},
    {LowSpeed, TrendWatts, trend},
    {LowSpeed, TrendVars, trend},
    {LowSpeed, TrendVoltAmperes, trend},
    {LowSpeed, TrendImpedanceMagnitude, trend},
    {LowSpeed, TrendImpedanceAngle, trend},
    {LowSpeed, TrendFrequency, trend},
    {LowSpeed, TrendEvents, trend},
    {SecondHighSpeed, FaultAnalog, highSpeed},
};

/// Groups are offered in the order that users of the export know: by this number, and the later of equals first.
unsigned rankOf(const ChannelGroup& group)
{
    return unsigned(group.rate) / 16 % 17;
}

QString withoutBlankEnds(QString name)
{
    while (!name.isEmpty() && name.front() <= ' ')
        name.remove(0, 1);
    while (!name.isEmpty() && name.back() <= ' ')
        name.chop(1);
    return name;
}

QString uniqueName(const std::vector<ListedChannel>& listed, const QString& storedName, bool withDot,
                   const char* suffix)
{
    QString name = withoutBlankEnds(storedName);
    if (name.isEmpty())
        name = "Untitled";
    if (withDot && !name.endsWith('.'))
        name += '.';

    const auto isTaken = [&](const QString& candidate) {
        return std::ranges::any_of(listed, [&](const auto& other) { return equalsIgnoreCase(other.name, candidate); });
    };
    for (int counter = 1; isTaken(name + suffix); ++counter)
        name = format("%s %d", storedName, counter);
    return name + suffix;
}

/// The name that a file gets. The dot after a plain analog name marks it in the list of channels to choose; in a
/// file it would become part of the name, "Bus 1:Va." for "Bus 1:Va".
QString writtenName(const ListedChannel& channel)
{
    const bool hasAddedDot = channel.name.endsWith('.') && !withoutBlankEnds(channel.header.name).endsWith('.');
    return !channel.isDigital() && hasAddedDot ? channel.name.chopped(1) : channel.name;
}

} // namespace

std::vector<orsel::sRcdAnlgChanInfo> ChannelCatalog::analogHeaders(orsel::ChannelType type) const
{
    if (m_record->GetNumChans(type).value_or(0) <= 0)
        return {};
    return m_record.Check(m_record->GetChanHdrs(type));
}

std::vector<orsel::sRcdDigChanInfo> ChannelCatalog::digitalHeaders() const
{
    if (m_record->GetNumChans(Digital).value_or(0) <= 0)
        return {};
    return m_record.Check(m_record->GetDigChanHdrs());
}

/// A relay's swing record starts with the real and imaginary parts from which its other channels are derived.
std::size_t ChannelCatalog::firstListedPosition(orsel::ChannelType type) const
{
    constexpr std::size_t lineRelayParts = 4;
    constexpr std::size_t busRelayParts = 14;
    if (type != SwingPositiveSequence || m_record->GetRecordType() != orsel::RecordType::Swing)
        return 0;
    const orsel::Product product = m_record->GetProductType();
    return product == orsel::Product::Kdrv ? lineRelayParts : product == orsel::Product::Hdrv ? busRelayParts : 0;
}

std::vector<ChannelGroup> ChannelCatalog::BuildGroupList() const
{
    std::vector<ChannelGroup> groups;
    const auto add = [&groups](const TypeRow& row, int rate) {
        if (std::ranges::find(groups, rate, &ChannelGroup::rate) == groups.end())
            groups.insert(groups.begin(), {rate, row.kind, row.label});
    };

    for (const TypeRow& row : ChannelTypeTable) {
        const auto headers = analogHeaders(row.type);
        if (headers.empty())
            continue;
        if (row.kind != SecondHighSpeed || m_record->GetProductType() == orsel::Product::Voran) {
            add(row, headers.front().sampleRate);
            continue;
        }
        const std::size_t groupsBefore = groups.size();
        for (const auto& header : headers)
            add(row, header.sampleRate);
        if (groups.size() == groupsBefore) {
            for (const auto& header : digitalHeaders())
                add(row, header.sampleRate);
        }
    }
    std::ranges::stable_sort(groups, {}, rankOf);
    return groups;
}

std::vector<ChannelGroup> ChannelCatalog::silentGroupList() const
{
    std::vector<ChannelGroup> groups;
    for (const TypeRow& row : ChannelTypeTable) {
        const auto headers = analogHeaders(row.type);
        if (headers.empty())
            continue;
        const ChannelGroup group{headers.front().sampleRate, row.kind, row.label};
        if (const auto known = std::ranges::find(groups, group.rate, &ChannelGroup::rate); known != groups.end())
            *known = group;
        else
            groups.insert(groups.begin(), group);
    }
    std::ranges::stable_sort(groups, {}, rankOf);
    return groups;
}

std::optional<ChannelGroup> ChannelCatalog::mainGroup() const
{
    for (const TypeRow& row : ChannelTypeTable) {
        if (row.kind != HighSpeed)
            continue;
        if (const auto headers = analogHeaders(row.type); !headers.empty())
            return ChannelGroup{headers.front().sampleRate, HighSpeed, highSpeed};
    }
    if (const auto headers = digitalHeaders(); !headers.empty())
        return ChannelGroup{headers.front().sampleRate, HighSpeed, highSpeed};
    return std::nullopt;
}

std::vector<ListedChannel> ChannelCatalog::BuildChannelList(const ChannelGroup& group, Names names) const
{
    const bool decorated = names == Names::Decorated;
    std::vector<ListedChannel> listed;
    for (const TypeRow& row : ChannelTypeTable) {
        if (row.kind != group.kind)
            continue;
        const auto headers = analogHeaders(row.type);
        for (std::size_t position = firstListedPosition(row.type); position < headers.size(); ++position) {
            const auto& header = headers[position];
            const bool isPhase = row.paired && position % 2 == 1;
            if (header.sampleRate != group.rate || (isPhase && !decorated))
                continue;
            const char* suffix = !decorated || !row.paired ? "" : isPhase ? "Phase" : "Magnitude";
            listed.push_back({uniqueName(listed, header.name, decorated, suffix), row.type, header.number,
                              header.sampleCount, header});
        }
    }

    if (group.kind == HighSpeed || group.kind == SecondHighSpeed) {
        const auto headers = digitalHeaders();
        for (int position = 0; position < std::ssize(headers); ++position) {
            const auto& header = headers[position];
            if (header.sampleRate == group.rate)
                listed.push_back({uniqueName(listed, header.name, false, ""), Digital, position, header.sampleCount});
        }
    }
    return listed;
}

ExportData ChannelCatalog::loadTimes(const ListedChannel& channel, const ChannelGroup& group) const
{
    return {.times = m_record.Check(m_record->GetChan(channel.number, channel.type)).times,
            .timesAreDays = m_record->GetRecordType() == orsel::RecordType::LinkedTrend,
            .sampleRate = group.rate};
}

void ChannelCatalog::loadTrace(const ListedChannel& channel, ExportData& data) const
{
    Trace trace{writtenName(channel)};
    try {
        trace.samples = m_record.Check(m_record->GetChan(channel.number, channel.type)).values;
    } catch (const YException&) {
        throw YException("Read Error", format("Cannot load %s", channel.name), std::current_exception());
    }
    if (channel.isDigital())
        data.digital.push_back({std::move(trace)});
    else
        data.analog.push_back({std::move(trace), channel.header});
}

} // namespace zek::portico
