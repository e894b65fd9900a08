// What the processors of all relay records share: reading source channels, and appending the results once.
#pragma once

#include "platform/core/profile.h"
#include "record_file/derived/derived_channel.h"

namespace zek::orsel {

class RelayProcessor {
public:
    explicit RelayProcessor(cQuorra& record) : m_record(record) {}
    virtual ~RelayProcessor() = default;

    /// Appends the derived channels that the record lacks, then the processed mark. Nothing is appended when the
    /// settings or a source channel are missing.
    bool Process();

protected:
    struct Channel {
        sRcdAnlgChanInfo header;
        Values values;
    };

    /// In the order of appending. Throws `RecordFailure`.
    virtual std::vector<Channel> ComputeChannels() = 0;

    /// Makes that type the source of the three functions below; the header at `lengthPosition` gives the length.
    void useSource(ChannelType type, std::size_t lengthPosition);
    const sRcdAnlgChanInfo& headerAt(std::size_t position) const;
    Values fetch(int number) const { return fetch(m_sourceType, number); }
    Values fetch(ChannelType type, int number) const;

    cQuorra& m_record;
    Profile m_settings;
    ChannelType m_sourceType = ChannelType::None;
    std::vector<sRcdAnlgChanInfo> m_headers;
    std::size_t m_length = 0;
    Compression m_compression = Compression::RequestFirstDifference;

private:
    bool isInRecord(const sRcdAnlgChanInfo& header) const;
};

} // namespace zek::orsel
