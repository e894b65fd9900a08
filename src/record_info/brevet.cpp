// Opening a record, and what is appended to it on the way.
#include "record_info/brevet.h"

#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "platform/core/wait.h"
#include "record_file/generic_record.h"
#include "record_info/comtrade/comtrade_reader.h"
#include "record_info/comtrade_source.h"
#include "record_info/event_channels.h"
#include "record_info/native_source.h"
#include "record_info/record_exception.h"
#include "record_info/settings/settings_service.h"

#include <QFileInfo>

namespace zek::brevet {

CBrevet::CBrevet(const QString& path, bool calculateOnCreate)
    : calculateOnCreate(calculateOnCreate), m_fileName(path), m_recordName(ParseFileName(path))
{
    if (equalsIgnoreCase(getExtensionOfFile(path), u"cfg"))
        openComtrade(path);
    else
        openNative(path);
}

CBrevet::~CBrevet()
{
    waitForDerivedChannels();
}

void CBrevet::openNative(const QString& path)
{
    m_record = std::make_unique<orsel::cGenericRecord>("Kelpie", path);
    m_type = m_record->GetRecordType();
    m_derivedCalculated = m_record->WasRcdProcessed();
    auto source = std::make_unique<NativeSource>(m_record, m_type);
    m_native = source.get();
    m_source = std::move(source);
}

void CBrevet::openComtrade(const QString& path)
{
    m_type = comtradeRecordType;
    m_comtradeRecord = std::make_unique<YRecord>();
    m_comtradeReader = std::make_unique<ComtradeReader>(*m_comtradeRecord);
    m_source = std::make_unique<ComtradeSource>(*m_comtradeReader, *m_comtradeRecord);
    try {
        m_comtradeReader->load(path);
    } catch (const YException& failure) {
        // One box: what is wrong on top, the steps that met it behind "More...".
        prompts::Message report{
            .text = failure.rootCause().getMessage(), .caption = failure.getTitle(), .icon = prompts::Icon::Error};
        if (failure.hasCause())
            report.details = failure.getDetails();
        prompts::beep();
        prompts::show(report);
    }
}

bool CBrevet::Create(const QString& path)
{
    const prompts::WaitCursor waitCursor;
    m_created = false;
    if (isComtrade())
        return m_created = isRecordOK();

    openNative(QFileInfo(path).absoluteFilePath());
    try {
        const CRecordAssert guard(m_record.get());
        guard(guard->GetRcdHeader());
    } catch (const CRecordException&) {
        m_record.reset();
        CRecordException("Record Error : Please close Graph View or reopen with different record!",
                         "Unable to connect to data file", std::current_exception())
            .ReportError();
        return false;
    }

    ReadSettingsFileInfo();
    if (isRecorder() && includes(m_type, RecordType::Swing))
        appendEventChannels();
    m_recordName = path;
    m_created = true;
    if (calculateOnCreate)
        appendDerivedChannels();
    // a view may have asked for headers while a progress window was up
    m_native->forget();
    return true;
}

void CBrevet::appendEventChannels()
{
    if (isReadOnly(m_record->path()))
        return;
    const AppendOutcome outcome = AppendVORANEvents(*m_record, m_settings->voranService());
    m_appendFailed |= outcome == AppendOutcome::Failed;
    if (outcome == AppendOutcome::Appended)
        copyBackToOriginal();
}

void CBrevet::appendDerivedChannels()
{
    if (isReadOnly(m_record->path())) {
        prompts::warn("Record file has \"read only\" attribute. Permission is denied to write the calculated channels "
                      "into the record. Please change the file attribute and try again.");
        return;
    }
    if (m_derivedCalculated)
        return;

    const qint64 sizeBefore = QFileInfo(m_record->path()).size();
    const bool processed = m_record->ProcessRecord();
    const bool grew = QFileInfo(m_record->path()).size() != sizeBefore;
    m_appendFailed |= grew && !processed;
    if (processed && isRecorder())
        m_derivedCalculated = !grew || copyBackToOriginal();
}

/// The original may be the only copy of a fault, so it is replaced only by a whole superset of what it holds.
bool CBrevet::copyBackToOriginal()
{
    if (m_appendFailed || !isSameFile(m_uniquePath, m_record->path()))
        return false;
    if (isSameFile(m_uniquePath, m_originalPath))
        return true;
    const bool isUnchanged = QFileInfo::exists(m_originalPath) && fileStamp(m_originalPath) == m_originalStamp;
    if (!isUnchanged || isReadOnly(m_originalPath) || !copyFile(m_uniquePath, m_originalPath, Overwrite::Yes))
        return false;
    m_originalStamp = fileStamp(m_originalPath);
    return true;
}

bool CBrevet::isRecordOK() const
{
    return m_source->isRecordOK();
}

bool CBrevet::CalculateDerivedChannels()
{
    waitForDerivedChannels();
    if (!isComtrade())
        m_worker = std::async(std::launch::async, [this] { Create(GetFileName()); });
    return true;
}

void CBrevet::waitForDerivedChannels()
{
    // The worker's prompts need this thread's event loop.
    waitUntil([this] { return !m_worker.valid() || m_worker.wait_for(0s) == std::future_status::ready; }, noTimeout,
              UserInput::Deliver);
}

bool CBrevet::IsRecordProcessed() const
{
    return !m_record || m_record->WasRcdProcessed();
}

void CBrevet::SetOriginalRecordPath(const QString& path)
{
    if (path.isEmpty())
        return;
    m_originalPath = path;
    m_originalStamp = fileStamp(path);
}

QString CBrevet::ParseFileName(const QString& path)
{
    return path.mid(std::max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);
}

QString CBrevet::getExtensionOfFile(const QString& path)
{
    return path.contains('.') ? path.section('.', -1) : QString();
}

bool CBrevet::GetSettings(const QString& path) const
{
    return !path.isEmpty() && m_record && m_record->GetSettings(path);
}

void CBrevet::ReadSettingsFileInfo()
{
    if (m_record)
        m_settings = std::make_unique<CSettingsService>(fromAnsi(m_record->GetSettings().value_or(QByteArray())));
}

} // namespace zek::brevet
