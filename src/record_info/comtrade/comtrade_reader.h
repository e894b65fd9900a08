// Reads a COMTRADE record (IEEE C37.111, 1991 to 1999) into a record in memory.
#pragma once

#include "record_file/format/channel_type.h"
#include "record_info/comtrade/comtrade_configuration.h"

namespace zek::brevet {

class ComtradeReader {
public:
    /// The record is borrowed for as long as the reader lives.
    explicit ComtradeReader(YRecord& record);

    /// Reads the configuration file, and the header and data files beside it. Throws `YException`.
    void load(const QString& path);
    bool isLoaded() const { return m_loaded; }

    /// One trace for each channel, analog first.
    const YRecord& record() const { return m_record; }
    const ComtradeConfiguration& configuration() const { return m_configuration; }
    /// Says where the time stamps and the sampling rates disagree by more than a sample, or that nothing times the
    /// samples; empty where the time axis is sound.
    QString timeAxisRemark() const;

    /// The first sample's and the trigger's stamps, in the order of day and month that suits this record.
    ComtradeStamps stamps() const;
    /// Says how the dates were read where they read either way; empty where they read one way.
    QString dateOrderRemark() const { return brevet::dateOrderRemark(stamps()); }

    /// "UTF-8", or the code page in which the configuration's names were read.
    const QString& codePage() const { return m_readIn; }

    /// The first rate of the file; when that is 0, the mean rate of the time stamps, as a whole number.
    double getSampleRate() const;
    /// In hertz, as written; 0 when the configuration gives none.
    double getSystemFrequency() const;
    /// High-speed analog and digital channels are the only ones.
    int getChannels(orsel::ChannelType type) const;
    /// The configuration file's name without folder and extension.
    QString getName() const;
    /// 1 for anything but an analog channel.
    double GetPrimaryScaleFactor(int channel) const;

private:
    void readCFG(const QString& path);
    void readHDR(const QString& path);
    void readData(const QString& path);

    YRecord& m_record;
    ComtradeConfiguration m_configuration;
    bool m_loaded = false;
    StampDeviation m_stampDeviation;
    /// The user's choice for text that is not UTF-8.
    QString m_codePage;
    QString m_readIn;
};

} // namespace zek::brevet
