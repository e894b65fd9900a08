#include "support/records/trend_files.h"

#include "platform/core/files.h"
#include "support/records/sample_records.h"

#include <QTemporaryDir>

#include <stdexcept>

namespace zek::test {

void nameTrendRecord(RecordBuilder& record, const TrendFileId& id)
{
    record.header.setIdentifier({id.seconds, id.signature, id.index});
    record.header.identification[8] = id.folder;
    record.header.identification[9] = id.flags;
}

QByteArray builtContents(const RecordBuilder& record)
{
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("there is no room to build a record");
    const std::optional<QByteArray> contents = readFile(record.save(folder.filePath("built.vrt")));
    if (!contents)
        throw std::runtime_error("a built record could not be read back");
    return *contents;
}

QByteArray trendContents(const TrendFileId& id, const QString& channelName, orsel::Unit unit, int minutes)
{
    auto record = trendFile(channelName, orsel::TrendOption((id.flags >> 4) & 7), id.seconds, unit, minutes);
    nameTrendRecord(record, id);
    return builtContents(record);
}

QByteArray eventContents(const TrendFileId& id, const std::vector<std::pair<double, QString>>& events)
{
    RecordBuilder record(orsel::Product::Voran, orsel::RecordType::Trend);
    record.time = {.seconds = id.seconds};
    nameTrendRecord(record, id);
    for (const auto& [after, text] : events)
        record.addEvent(after, text);
    return builtContents(record);
}

} // namespace zek::test
