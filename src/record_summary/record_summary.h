// What the summary window tells of one record, as texts.
#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace zek::glimmet {

struct RecordSummary {
    struct Field {
        const char* label;
        QString value;
        bool isBold = false;
    };

    /// Nothing when the record cannot be read. An empty display name stands for the file's name. A COMTRADE
    /// configuration file reads as its record.
    static std::optional<RecordSummary> load(const QString& path, const QString& displayName);

    /// In the order of the copied and the printed text; the active group and the time axis only when there is one.
    std::vector<Field> fields() const;
    /// The events, or the one line that says there are none.
    QStringList eventLines() const;
    /// "1 event", "2 events"
    QString eventCountText() const;
    QString toText() const;

    QString recordName;
    QString triggerTime;
    QString startTime;
    QString stopTime;
    QString recordType;
    QString product;
    QString unitId;
    QString serialNumber;
    QString stationName;
    /// "3 [Winter]"; empty unless a relay's settings name their groups.
    QString activeGroup;
    /// Where the time stamps of a COMTRADE record disagree with its sampling rates; empty where they agree.
    QString timeAxis;
    /// How dates that read either way were read.
    QString dates;
    /// The code page in which a COMTRADE record's names were read; empty for a native record.
    QString codePage;
    QStringList triggerEvents;
    QStringList events;

private:
    static std::optional<RecordSummary> loadComtrade(const QString& path, const QString& displayName);
};

} // namespace zek::glimmet
