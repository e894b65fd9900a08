// The channels of a linked trend record, gathered from its member files.
#pragma once

#include "record_file/trend/trend_window.h"

#include <QStringList>

#include <vector>

namespace zek::orsel {

/// The member files that hold the same channel, reduced in the same way.
struct TrendGroup {
    struct Member {
        QString path;
        sRcdAnlgChanInfo firstHeader;
        std::vector<TrendStretch> stretches; ///< Those with samples in the period; never empty.
        double minimum = 0;
        double maximum = 0;
    };

    TrendOption option = TrendOption::Damped;
    /// The first header of the latest member, with the group's number, point count, minimum and maximum.
    sRcdAnlgChanInfo header;
    std::vector<Member> members; ///< In order of time.

    /// The header with the trend option marked in the name, which tells the groups of one quantity apart.
    sRcdAnlgChanInfo markedHeader() const;
    sNamedTrendChanInfo namedHeader() const;
};

/// Failures throw `RecordFailure`.
class LinkedTrend {
public:
    /// Members that do not open or have no samples in the period are left out.
    LinkedTrend(const QString& callerTag, const QStringList& paths, const sTrendCombinedRcdId& period);

    const std::vector<TrendGroup>& groups() const { return m_groups; }
    const TrendGroup& group(ChannelType type, int number) const;
    /// Of one channel type, or of all.
    std::vector<sRcdAnlgChanInfo> headers(std::optional<ChannelType> type) const;
    std::vector<sNamedTrendChanInfo> namedHeaders(std::optional<ChannelType> type) const;
    ChannelSamples samples(ChannelType type, int number) const;

private:
    TrendWindow window() const;
    void addMember(const QString& callerTag, const QString& path);
    TrendGroup& groupFor(const sRcdAnlgChanInfo& header, TrendOption option);
    void summarise(TrendGroup& group) const;

    OleDate m_from;
    OleDate m_to;
    std::vector<TrendGroup> m_groups;
};

} // namespace zek::orsel
