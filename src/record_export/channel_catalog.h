// Finds a record's channel groups, names their channels, and loads them. Failures are thrown as `YException`.
#pragma once

#include "record_export/export_data.h"
#include "record_export/record_guard.h"

namespace zek::portico {

/// Decorated analog names end in ".", and pairs of channels in ".Magnitude" and ".Phase". Of plain pairs only the
/// magnitude is listed.
enum class Names { Plain, Decorated };

struct ListedChannel {
    /// Unique within its group.
    QString name;
    orsel::ChannelType type;
    /// What the record is asked for: an analog channel's number, a digital channel's position.
    int number;
    std::uint32_t sampleCount;
    /// Only of an analog channel.
    orsel::sRcdAnlgChanInfo header;

    bool isDigital() const { return type == orsel::ChannelType::Digital; }
};

class ChannelCatalog {
public:
    explicit ChannelCatalog(orsel::cGenericRecord& record) : m_record(record) {}

    /// In the order in which they are offered.
    std::vector<ChannelGroup> BuildGroupList() const;
    /// As the silent export lists them: by each type's first channel only, and named after the last type at a rate.
    std::vector<ChannelGroup> silentGroupList() const;
    /// The measured high-speed channels; of a record without any, the digital ones.
    std::optional<ChannelGroup> mainGroup() const;
    /// Analog channels first.
    std::vector<ListedChannel> BuildChannelList(const ChannelGroup& group, Names names) const;

    /// Starts the data of an export on the time axis of one channel.
    ExportData loadTimes(const ListedChannel& channel, const ChannelGroup& group) const;
    void loadTrace(const ListedChannel& channel, ExportData& data) const;

private:
    std::vector<orsel::sRcdAnlgChanInfo> analogHeaders(orsel::ChannelType type) const;
    std::vector<orsel::sRcdDigChanInfo> digitalHeaders() const;
    std::size_t firstListedPosition(orsel::ChannelType type) const;

    CRecordGuard m_record;
};

} // namespace zek::portico
