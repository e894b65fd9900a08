// Exports a record as COMTRADE files, with the user or silently.
#pragma once

#include "record_export/record_writer.h"

namespace zek::portico {

struct RecordTiming;

struct SilentExport {
    /// Folder and name; "_S" and the samples per cycle are added to it.
    QString outStem;
    int revisionYear = 1999;
    bool ascii = true;
    /// The time stamps count from the first sample; else from the trigger.
    bool offsetToZero = true;
    bool processDerived = false;
    bool includeEvents = false;
    /// Into numbered files of about 700 K.
    bool splitData = false;
};

enum class ExportCode {
    Done = 0,
    BadCheckWord = 130,
    NotExportable = 141,
    Header1991Failed = 530,
    Header1999Failed = 540,
    ConfigurationFailed = 550,
    DataFailed = 560,
    ChannelListFailed = 570,
    NoTimeAxis = 571,
    GroupListFailed = 580,
    ChannelFailed = 590,
    RecordReadOnly = 600,
    OtherFailure = 10000,
};

struct SilentList {
    QStringList texts;
    ExportCode code = ExportCode::Done;
};

class CComtrade : public CRecordWriter {
public:
    explicit CComtrade(const QString& recordPath);

    using CRecordWriter::create;
    /// Exports every measured high-speed channel, and shows nothing.
    ExportCode create(const SilentExport& options);
    /// The record's groups, and the decorated names of its measured high-speed channels. These show nothing either.
    SilentList BuildGroupList();
    SilentList BuildChannelList();

    bool areYouVORAN() const { return m_record.productCode() == orsel::Product::Voran; }

private:
    void takeIdentity(const orsel::sRcdIdent& identity) override;
    void write(const QString& stem, prompts::Progress& progress) override;

    ExportCode exportSilently(const SilentExport& options);
    QString silentHeader(bool includeEvents);
    RecordTiming readTiming();

    int m_frequency = 60;
    bool m_splitData = false;
    ExportCode m_headerFailure = ExportCode::Header1999Failed;
    /// What an exception at this point of the export means.
    ExportCode m_failure = ExportCode::OtherFailure;
};

} // namespace zek::portico
