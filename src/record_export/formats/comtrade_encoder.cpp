#include "record_export/formats/comtrade_encoder.h"

#include "platform/core/date_time.h"
#include "platform/core/text.h"
#include "record_export/output_file.h"
#include "record_file/format/units.h"
#include "toolkit/base/y_exception.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zek::portico {
namespace {

constexpr std::int32_t largestInteger = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t missingInText = 999999;
constexpr std::int16_t missingInBinary = -32768;
constexpr std::int16_t largestInBinary = 32767;
constexpr std::size_t statusesPerWord = 16;

/// The nearest integer sample for a value, at most `limit` in size; 0 when the channel has no usable scale.
std::int32_t countOf(double value, const orsel::sRcdAnlgChanInfo& header, double limit = largestInteger)
{
    const double count = (value - header.offset) / header.scale;
    return std::isfinite(count) ? std::int32_t(std::clamp(count + std::copysign(0.5, count), -limit, limit)) : 0;
}

/// A text that cannot shift the fields after it.
QString field(QString text)
{
    return text.replace(',', ' ').replace('\r', ' ').replace('\n', ' ');
}

const char* phaseText(orsel::Phase phase)
{
    return phase == orsel::Phase::A ? "A" : phase == orsel::Phase::B ? "B" : phase == orsel::Phase::C ? "C" : "";
}

orsel::BaseUnit unitOf(const orsel::sRcdAnlgChanInfo& header)
{
    const orsel::Unit unit = header.domain == orsel::UnitDomain::AlternateUnit ? header.alternateUnit : header.unit;
    const QString text = orsel::unitText(int(unit));
    // Exports have always kept this one unit as it is.
    return unit == orsel::Unit::KilovoltAmperes ? orsel::BaseUnit{text} : orsel::GetAlternateUnit(text);
}

template <typename T>
void writeRaw(OutputFile& file, T value)
{
    file.write({reinterpret_cast<const char*>(&value), sizeof value});
}

} // namespace

ComtradeEncoder::ComtradeEncoder(const ExportData& data, const ExportSettings& settings)
    : m_data(data), m_settings(settings)
{
    if (data.times.empty())
        return;
    // Stamps that count from the first sample are never negative.
    if (settings.offsetToZero || !stampsFit())
        m_originMicroseconds = microsecondsAt(0);
    while (!stampsFit()) {
        if (!is1999() || std::isinf(m_timeMultiplier))
            throw YException("Write Error", "The record is too long for the time stamps of this version.");
        m_timeMultiplier *= 10;
    }
}

double ComtradeEncoder::microsecondsAt(std::size_t index) const
{
    constexpr double secondsPerDay = 86400;
    const double time = m_data.times[index];
    return std::trunc((m_data.timesAreDays ? std::round(time * secondsPerDay) : time) * 1e6);
}

bool ComtradeEncoder::isTimedBy(double rate) const
{
    if (!(rate > 0))
        return false;
    const double step = 1e6 / rate;
    for (std::size_t index = 0; index < m_data.times.size(); ++index) {
        if (std::abs(microsecondsAt(index) - microsecondsAt(0) - double(index) * step) > step)
            return false;
    }
    return true;
}

std::int32_t ComtradeEncoder::stampAt(std::size_t index) const
{
    return std::int32_t((microsecondsAt(index) - m_originMicroseconds) / m_timeMultiplier);
}

bool ComtradeEncoder::stampsFit() const
{
    for (std::size_t i = 0; i < m_data.times.size(); ++i) {
        if (!(std::abs(microsecondsAt(i) - m_originMicroseconds) / m_timeMultiplier <= largestInteger))
            return false;
    }
    return true;
}

/// The values are secondary, so the factor of a scaled unit goes into the primary field alone.
QString ComtradeEncoder::analogLine(int number, const AnalogTrace& trace) const
{
    const orsel::sRcdAnlgChanInfo& header = trace.header;
    const orsel::BaseUnit unit = unitOf(header);
    const QString line = format("%d,%s,%s,,%s,%g,%g,%g,%d,%d", number, field(trace.name), phaseText(header.phase),
                                unit.text, header.scale, header.offset, double(header.skew),
                                countOf(header.minimum, header), countOf(header.maximum, header));
    return is1999() ? line + format(",%g,1,S", unit.factor * header.primaryScale) : line;
}

QString ComtradeEncoder::timeLine(const orsel::sRcdTime& time) const
{
    constexpr std::uint32_t perSecond = 1'000'000;
    const QDateTime whole = localTime(std::int64_t(time.seconds) + time.microseconds / perSecond);
    return formatTime(whole, is1999() ? "%d/%m/%Y,%H:%M:%S" : "%m/%d/%y,%H:%M:%S") +
           format(".%06d", time.microseconds % perSecond);
}

void ComtradeEncoder::writeCFG(OutputFile& file, const RecordTiming& timing) const
{
    file.writeLine(field(m_settings.stationName) + ',' + field(m_settings.identification) + (is1999() ? ",1999" : ""));
    file.writeLine(format("%d,%dA,%dD", m_data.columnCount(), m_data.analog.size(), m_data.digital.size()));
    for (int number = 0; const AnalogTrace& trace : m_data.analog)
        file.writeLine(analogLine(++number, trace));
    for (int number = 0; const DigitalTrace& trace : m_data.digital)
        file.writeLine(format(is1999() ? "%d,%s,,,0" : "%d,%s,0", ++number, field(trace.name)));
    file.writeLine(QString::number(timing.systemFrequency));
    // A trend's header holds its interval in seconds where other channels have their rate.
    const double rate = m_data.timesAreDays && m_data.sampleRate > 0 ? 1.0 / m_data.sampleRate : m_data.sampleRate;
    // Readers time the samples by the rate and not by the stamps, so the rate is written to its last digit, and a
    // record that it does not time, such as a trend with gaps, is written without one.
    if (isTimedBy(rate)) {
        file.writeLine("1");
        file.writeLine(QString::number(rate, 'g', QLocale::FloatingPointShortest) +
                       format(",%d", m_data.sampleCount()));
    } else {
        file.writeLine("0");
        file.writeLine(format("0,%d", m_data.sampleCount()));
    }
    file.writeLine(timeLine(timing.firstSample));
    file.writeLine(timeLine(timing.trigger));
    file.writeLine(m_settings.format == ComtradeBinary ? "BINARY" : "ASCII");
    if (is1999())
        file.writeLine(format("%.0f", m_timeMultiplier));
}

void ComtradeEncoder::writeASCII(OutputFile& file, std::size_t index) const
{
    // Room for the longest row is made once, and the numbers are put straight into it.
    constexpr std::size_t longestField = 12;
    fmt::memory_buffer& buffer = file.buffer();
    const std::size_t start = buffer.size();
    buffer.resize(start + longestField * (2 + m_data.columnCount()));

    char* at = buffer.data() + start;
    const auto put = [&at](std::int32_t number) {
        at = std::to_chars(at, at + longestField, number).ptr;
        *at++ = ',';
    };
    put(std::int32_t(index + 1));
    put(stampAt(index));
    for (const AnalogTrace& trace : m_data.analog)
        put(std::isfinite(trace.at(index)) ? countOf(trace.at(index), trace.header) : missingInText);
    for (const DigitalTrace& trace : m_data.digital)
        put(trace.isSet(index));

    buffer.resize(at - 1 - buffer.data());
    file.endLine();
}

void ComtradeEncoder::writeBinary(OutputFile& file, std::size_t index) const
{
    writeRaw(file, std::uint32_t(index + 1));
    writeRaw(file, stampAt(index));
    for (const AnalogTrace& trace : m_data.analog) {
        const double value = trace.at(index);
        writeRaw(file,
                 std::isfinite(value) ? std::int16_t(countOf(value, trace.header, largestInBinary)) : missingInBinary);
    }
    for (std::size_t first = 0; first < m_data.digital.size(); first += statusesPerWord) {
        std::uint16_t word = 0;
        for (std::size_t bit = 0; bit < statusesPerWord && first + bit < m_data.digital.size(); ++bit)
            word |= m_data.digital[first + bit].isSet(index) << bit;
        writeRaw(file, word);
    }
}

} // namespace zek::portico
