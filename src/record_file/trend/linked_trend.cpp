#include "record_file/trend/linked_trend.h"

#include "record_file/quorra.h"

#include <algorithm>

namespace zek::orsel {
namespace {

struct OptionNames {
    const char* name;
    char mark;
};

/// Indexed by `TrendOption`.
constexpr OptionNames Options[] = {{"Damped", '%'}, {"Undamped", '!'}, {"Avg", '@'}, {"Min", '#'}, {"Max", '$'}};
constexpr qsizetype LongestOptionName = 7;
constexpr qsizetype LongestChannelName = 33;

const OptionNames* namesOf(TrendOption option)
{
    const auto index = static_cast<std::size_t>(option);
    return index < std::size(Options) ? &Options[index] : nullptr;
}

/// The mark takes the place of the first colon, or follows a name that leaves room for it.
QString marked(QString name, char mark, qsizetype longest)
{
    if (const qsizetype colon = name.indexOf(u':'); colon >= 0)
        name[colon] = QLatin1Char(mark);
    else if (name.size() < longest)
        name += QLatin1Char(mark);
    return name;
}

} // namespace

sRcdAnlgChanInfo TrendGroup::markedHeader() const
{
    sRcdAnlgChanInfo result = header;
    if (const OptionNames* names = namesOf(option); names != nullptr && option != TrendOption::Damped)
        result.name = marked(header.name, names->mark, LongestChannelName);
    return result;
}

sNamedTrendChanInfo TrendGroup::namedHeader() const
{
    sNamedTrendChanInfo result{header, header.name};
    if (const OptionNames* names = namesOf(option)) {
        result.displayName += u'[' + QString::fromLatin1(names->name).left(LongestOptionName) + u']';
        result.channel.name = marked(header.name, names->mark, LongestChannelName + 1);
    }
    return result;
}

LinkedTrend::LinkedTrend(const QString& callerTag, const QStringList& paths, const sTrendCombinedRcdId& period)
    : m_from(period.from), m_to(period.to)
{
    for (const QString& path : paths)
        addMember(callerTag, path);
    for (TrendGroup& group : m_groups)
        summarise(group);
}

TrendWindow LinkedTrend::window() const
{
    return {localMillisecondsOf(m_from), localMillisecondsOf(m_to)};
}

void LinkedTrend::addMember(const QString& callerTag, const QString& path)
{
    cQuorra record(callerTag, path);
    const std::optional<sRcdHeader> recordHeader = record.GetRcdHeader();
    const std::optional<TrendChannelRange> range = record.ReadTrendChanInfo();
    if (!recordHeader || !range)
        return;

    TrendGroup::Member member{path, range->first.channel, {}};
    TrendWindow period = window();
    for (const sRcdTrendChanInfo& header : record.trendHeadersOf(member.firstHeader.type)) {
        const TrendStretch stretch = stretchOf(header);
        if (!period.take(stretch))
            continue;
        const bool isFirst = member.stretches.empty();
        member.minimum = isFirst ? header.channel.minimum : std::min(member.minimum, header.channel.minimum);
        member.maximum = isFirst ? header.channel.maximum : std::max(member.maximum, header.channel.maximum);
        member.stretches.push_back(stretch);
    }
    if (!member.stretches.empty())
        groupFor(range->first.channel, recordHeader->trendOption()).members.push_back(std::move(member));
}

TrendGroup& LinkedTrend::groupFor(const sRcdAnlgChanInfo& header, TrendOption option)
{
    std::uint16_t nextNumber = 0;
    for (TrendGroup& group : m_groups) {
        if (group.header.type != header.type)
            continue;
        if (group.header.name == header.name && group.option == option)
            return group;
        ++nextNumber;
    }
    TrendGroup& group = m_groups.emplace_back(TrendGroup{option, header, {}});
    group.header.number = nextNumber;
    return group;
}

void LinkedTrend::summarise(TrendGroup& group) const
{
    using Member = TrendGroup::Member;
    std::ranges::stable_sort(group.members, {}, [](const Member& member) { return member.stretches.front().start; });

    std::int64_t total = 0;
    TrendWindow period = window();
    for (const Member& member : group.members) {
        for (const TrendStretch& stretch : member.stretches)
            total += period.take(stretch).value_or(TrendSlice()).pointCount();
    }

    const std::uint16_t number = group.header.number;
    group.header = group.members.back().firstHeader;
    group.header.number = number;
    group.header.sampleCount = static_cast<std::uint32_t>(total);
    group.header.minimum = std::ranges::min_element(group.members, {}, &Member::minimum)->minimum;
    group.header.maximum = std::ranges::max_element(group.members, {}, &Member::maximum)->maximum;
}

const TrendGroup& LinkedTrend::group(ChannelType type, int number) const
{
    for (const TrendGroup& group : m_groups) {
        if (group.header.type == type && group.header.number == number)
            return group;
    }
    throw RecordFailure{RecordError::ChannelNotFound};
}

std::vector<sRcdAnlgChanInfo> LinkedTrend::headers(std::optional<ChannelType> type) const
{
    std::vector<sRcdAnlgChanInfo> headers;
    for (const TrendGroup& group : m_groups) {
        if (!type || group.header.type == *type)
            headers.push_back(group.markedHeader());
    }
    return headers;
}

std::vector<sNamedTrendChanInfo> LinkedTrend::namedHeaders(std::optional<ChannelType> type) const
{
    std::vector<sNamedTrendChanInfo> headers;
    for (const TrendGroup& group : m_groups) {
        if (!type || group.header.type == *type)
            headers.push_back(group.namedHeader());
    }
    return headers;
}

ChannelSamples LinkedTrend::samples(ChannelType type, int number) const
{
    const TrendGroup& wanted = group(type, number);
    TrendSeries series;
    for (const TrendGroup::Member& member : wanted.members) {
        cQuorra record(QStringLiteral("cQuorra"), member.path);
        record.GetTrendData(m_from, m_to, type, series);
        throwIfFailed(record.errorCode());
    }
    // A member was replaced since the headers were handed out.
    if (series.samples.values.size() != wanted.header.sampleCount)
        throw RecordFailure{RecordError::SizeMismatch};
    return std::move(series.samples);
}

} // namespace zek::orsel
