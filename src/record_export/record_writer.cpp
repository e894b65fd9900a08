#include "record_export/record_writer.h"

#include "platform/core/files.h"
#include "platform/ui/qt_prompts.h"
#include "record_export/channel_catalog.h"
#include "record_export/export_dialog.h"

#include <QDir>

namespace zek::portico {
namespace {

constexpr const char* progressCaption = "File Export";

bool askOkCancel(const QString& question)
{
    return prompts::show({.text = question, .buttons = prompts::Buttons::OkCancel}) == prompts::Answer::Ok;
}

} // namespace

CRecordWriter::CRecordWriter(const QString& recordPath, const ExportFormat& format)
    : m_record("Export", recordPath), m_format(format)
{
    m_settings.path = withExtension(recordPath, format.extension);
    m_settings.version = format.defaultVersion;
}

void CRecordWriter::takeIdentity(const orsel::sRcdIdent& identity)
{
    m_settings.stationName = identity.stationName;
    m_settings.identification = identity.unitId;
    m_settings.headerText = format("Location=%s, Name=%s, Number=%s, UnitId=%s", identity.location,
                                   identity.stationName, identity.stationNumber, identity.unitId);
}

bool CRecordWriter::create()
{
    bool written = false;
    reportExceptions([&] { written = runExport(); });
    return written;
}

bool CRecordWriter::runExport()
{
    const CRecordGuard guard(m_record);
    takeIdentity(guard.Check(guard->GetId()));
    if (ExportDialog(m_record, m_format, m_settings, dialogParent()).exec() != QDialog::Accepted)
        return false;

    BuildTraceList();
    if (!hasSomethingToWrite()) {
        prompts::warn("No data was selected, nothing was exported.");
        return false;
    }
    if (!confirmSize())
        return false;

    const QFileInfo output(m_settings.path);
    const QString stem = joinPath(output.absolutePath(), withExtension(output.fileName(), {}));
    if (findIgnoringCase(stem + m_format.extension) &&
        !askOkCancel(format(m_format.overwriteQuestion, QFileInfo(stem).fileName())))
        return false;
    QDir().mkpath(output.absolutePath());

    const prompts::WaitCursor waitCursor;
    write(stem, *prompts::startProgress(progressCaption, m_format.progressText));
    return true;
}

/// A channel that cannot be loaded is reported, and ends the loading of its sort; the export goes on without those.
void CRecordWriter::BuildTraceList()
{
    m_data = {};
    if (!m_settings.group)
        return;
    const auto progress = prompts::startProgress(progressCaption, "Loading Selected Traces...");
    const ChannelCatalog catalog(m_record);
    const auto channels = catalog.BuildChannelList(*m_settings.group, Names::Decorated);

    const auto loadAll = [&](bool digital) {
        for (const ListedChannel& channel : channels) {
            if (channel.isDigital() != digital)
                continue;
            if (m_data.times.empty())
                m_data = catalog.loadTimes(channel, *m_settings.group);
            if (!m_settings.exportList.contains(channel.name))
                continue;
            if (channel.sampleCount != m_data.sampleCount())
                throw YException("Read Error", "Sample count mismatch");
            catalog.loadTrace(channel, m_data);
            progress->setValue(m_data.columnCount(), m_settings.exportList.size());
        }
    };
    reportExceptions([&] { loadAll(false); });
    reportExceptions([&] { loadAll(true); });
}

bool CRecordWriter::confirmLarge(const char* question, std::int64_t estimatedBytes)
{
    constexpr std::int64_t largeInK = 5000;
    return estimatedBytes / KILO <= largeInK || askOkCancel(format(question, estimatedBytes / KILO));
}

} // namespace zek::portico
