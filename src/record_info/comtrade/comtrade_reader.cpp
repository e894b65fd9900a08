#include "record_info/comtrade/comtrade_reader.h"

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "record_info/comtrade/code_page.h"
#include "record_info/comtrade/comtrade_samples.h"
#include "toolkit/base/y_exception.h"

#include <QFileInfo>

#include <cmath>

namespace zek::brevet {
namespace {

/// Runs a step, and puts an exception of its own in front of the step's.
template <typename Step>
void explainingFailure(const char* title, const QString& message, Step step)
{
    try {
        step();
    } catch (const YException&) {
        throw YException(title, message, std::current_exception());
    }
}

void open(QFile& file)
{
    if (!file.open(QIODevice::ReadOnly))
        throw YException(file.fileName(), file.errorString());
}

/// The older revisions know no text beyond ASCII: recorders write their own code page, or else UTF-8, which no text
/// of a code page is likely to pass for. Says which of the two it was in `readIn`.
QString readText(const QString& path, const QString& codePage, QString& readIn)
{
    QFile file(path);
    open(file);
    QByteArray bytes = file.readAll();
    readIn = "UTF-8";
    if (const QByteArrayView byteOrderMark("\xEF\xBB\xBF"); bytes.startsWith(byteOrderMark))
        return QString::fromUtf8(bytes.remove(0, byteOrderMark.size()));
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    const auto text = decodeCodePage(bytes, codePage);
    if (!text)
        throw YException(path, format("The code page '%s' cannot be read here", codePage));
    readIn = codePage;
    return *text;
}

/// The one data file, or else the numbered ones up to the first that is missing; number 0 need not exist.
QStringList dataFilesOf(const QString& path)
{
    if (const auto whole = findCompanion(path, ".DAT"))
        return {*whole};
    QStringList parts;
    for (int number = 0;; ++number) {
        if (const auto part = findCompanion(path, format(".D%02d", number)))
            parts.append(*part);
        else if (number > 0)
            return parts;
    }
}

} // namespace

ComtradeReader::ComtradeReader(YRecord& record) : m_record(record)
{
    m_record.device = "COMTRADE";
}

void ComtradeReader::load(const QString& path)
{
    m_loaded = false;
    m_stampDeviation = {};
    m_codePage = chosenCodePage();
    if (!QFileInfo(path).isFile())
        throw YException("Read Error", format("Unable to locate configuration file '%s'", path));

    explainingFailure("Read Failure", format("Unable to read configuration file '%s'", path), [&] { readCFG(path); });
    if (const auto header = findCompanion(path, ".HDR"); header && QFileInfo(*header).isReadable())
        explainingFailure("Read Error", format("Unable to read header file '%s'", *header), [&] { readHDR(*header); });
    explainingFailure("Read Error", format("Root name '%s'", QFileInfo(path).completeBaseName()),
                      [&] { readData(path); });
    m_loaded = true;
}

void ComtradeReader::readCFG(const QString& path)
{
    m_configuration = ComtradeConfiguration::parse(readText(path, m_codePage, m_readIn));

    m_record.create(int(m_configuration.channels.size()));
    for (int i = 0; i < m_record.getTraceCount(); ++i) {
        *m_record.getTrace(i) = m_configuration.channels[i];
        m_record.getTrace(i)->record = &m_record;
    }
    m_record.name = m_configuration.station;
    m_record.source = path;
    m_record.revision = m_configuration.revisionText;
    m_record.fileTime = QFileInfo(path).lastModified().toSecsSinceEpoch();
    m_record.domain.scale = m_configuration.timeMultiplier;
    m_record.setProperty("ID", m_configuration.id);
    m_record.setProperty("FREQ", m_configuration.frequency);
    m_record.setProperty("DATE", m_configuration.firstSampleStamp);
    m_record.setProperty("TRIGGER", m_configuration.triggerStamp);
    m_record.setProperty("TYPE", m_configuration.fileType);
}

void ComtradeReader::readHDR(const QString& path)
{
    QString readIn;
    QString text = readText(path, m_codePage, readIn).replace("\r\n", "\n");
    if (!text.isEmpty() && !text.endsWith('\n'))
        text += '\n';
    m_record.setDescription(text);
}

void ComtradeReader::readData(const QString& path)
{
    const QStringList paths = dataFilesOf(path);
    if (paths.isEmpty()) {
        const QFileInfo configuration(path);
        const bool isUpperCase = configuration.suffix() == configuration.suffix().toUpper();
        throw YException("COMTRADE Read Error",
                         format("The data file '%s' is missing",
                                configuration.completeBaseName() + (isUpperCase ? ".DAT" : ".dat")));
    }
    qint64 bytes = 0;
    for (const QString& dataPath : paths)
        bytes += QFileInfo(dataPath).size();

    const auto progress = prompts::startProgress({}, "Reading COMTRADE Data...");
    std::optional<ComtradeSamples> samples;
    try {
        samples.emplace(m_configuration, bytes, *progress);
        for (const QString& dataPath : paths) {
            QFile file(dataPath);
            open(file);
            if (m_configuration.isBinary())
                samples->readBinary(file);
            else
                samples->readASCII(file);
        }
    } catch (const std::bad_alloc&) {
        samples.reset();
        throw YException("COMTRADE Read Error",
                         format("The record is too large for the memory that is free: %d channels in %.0f MB of data",
                                m_configuration.channels.size(), bytes / 1e6));
    }

    // A configuration that ends before its last sample number would otherwise pass as an empty record.
    const int expected = std::max(1, m_configuration.expectedSamples());
    if (samples->count() < expected) {
        throw YException("COMTRADE Read Error",
                         format("Too few samples, expected '%d', received '%d'", expected, samples->count()));
    }
    m_stampDeviation = samples->timeByRates(m_configuration.rates);
    samples->moveInto(m_record);
}

QString ComtradeReader::timeAxisRemark() const
{
    if (m_stampDeviation.isUntimed) {
        return format("The configuration gives no sampling rate and the time stamps do not change: all %d samples "
                      "lie at %.6f s.",
                      m_record.getSampleCount(), m_record.getDomainValue(0));
    }
    if (m_stampDeviation.firstSample == 0)
        return {};
    return format("The times follow the sampling rates: from sample %d on, the time stamps differ from them by up to "
                  "%.0f samples (%.6f s).",
                  m_stampDeviation.firstSample, std::round(m_stampDeviation.samples), m_stampDeviation.seconds);
}

ComtradeStamps ComtradeReader::stamps() const
{
    const int count = m_record.getSampleCount();
    const auto duration =
        count > 0 ? std::optional(m_record.getDomainValue(count - 1) - m_record.getDomainValue(0)) : std::nullopt;
    return stampsOf(m_configuration, duration);
}

double ComtradeReader::getSampleRate() const
{
    if (!m_configuration.rates.empty() && m_configuration.rates.front().rate > 0)
        return m_configuration.rates.front().rate;
    const int steps = m_record.getSampleCount() - 1;
    const double duration = m_record.getDomainValue(steps) - m_record.getDomainValue(0);
    return duration > 0 ? std::round(steps / duration) : 0;
}

double ComtradeReader::getSystemFrequency() const
{
    return m_configuration.lineFrequency;
}

int ComtradeReader::getChannels(orsel::ChannelType type) const
{
    if (type == orsel::ChannelType::FaultAnalog)
        return m_configuration.analogCount();
    return type == orsel::ChannelType::Digital ? m_configuration.digitalCount : 0;
}

QString ComtradeReader::getName() const
{
    constexpr int longestName = 64;
    return QFileInfo(m_record.source).completeBaseName().left(longestName);
}

double ComtradeReader::GetPrimaryScaleFactor(int channel) const
{
    const bool isAnalog = channel >= 0 && channel < m_configuration.analogCount();
    return isAnalog ? transformerRatio(m_configuration.channels[channel]) : 1;
}

} // namespace zek::brevet
