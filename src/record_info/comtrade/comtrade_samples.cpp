#include "record_info/comtrade/comtrade_samples.h"

#include "platform/core/text.h"
#include "toolkit/base/y_exception.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <thread>
#include <utility>

namespace zek::brevet {
namespace {

constexpr double missing = std::numeric_limits<double>::quiet_NaN();
/// 999999 in any revision; 99999 too from 1999 on, as the writers of that revision use it.
constexpr double missingInText = 999999;
constexpr double missingInText1999 = 99999;
constexpr std::int16_t missingInBinary = -32768;
/// Stamps count from 0 to 0xFFFFFFFE; 0xFFFFFFFF is none.
constexpr std::uint32_t missingStamp = 0xFFFFFFFF;
/// Where a stamp read signed would turn negative, and the span that signed stamps are moved by when read unsigned.
constexpr double signedStampLimit = 2147483648.0;
constexpr double stampRange = 4294967296.0;

constexpr int stampOffset = 4;
constexpr int analogOffset = 8;
constexpr int wordSize = 2;
constexpr int statusesPerWord = 16;
/// Blocks are shared out among several threads: large enough for that, small beside the samples.
constexpr qsizetype parallelBlockSize = 4 * 1024 * 1024;

bool isBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == text.npos;
}

/// The numbers of one text row, each field in its place: an empty field, or one of blanks alone, is a missing value.
class Tokens {
public:
    explicit Tokens(std::string_view row) : m_at(row.data()), m_end(row.data() + row.size()) {}

    /// A field that is no number read whole, such as "12abc" or "0x1A".
    struct Unreadable {
        std::string_view field;
    };

    /// Nothing after the last field; NaN for an empty one. Throws `Unreadable`.
    std::optional<double> next()
    {
        if (m_isDone)
            return std::nullopt;
        const char* at = m_at;
        const char* const start = at;
        while (at != m_end && *at == ' ')
            ++at;
        const bool negative = at != m_end && *at == '-';
        at += negative;

        // Nearly every token is a short integer, which is read here; anything else goes the general way.
        constexpr std::ptrdiff_t exactDigits = 15;
        const char* const digits = at;
        std::uint64_t integer = 0;
        for (unsigned digit; at != m_end && (digit = unsigned(*at) - '0') < 10; ++at)
            integer = integer * 10 + digit;
        if (at > digits && at - digits <= exactDigits && (at == m_end || *at == ',')) {
            passField(at);
            const auto whole = std::int64_t(integer);
            return double(negative ? -whole : whole);
        }

        const char* const end = std::find(at, m_end, ',');
        passField(end);
        const std::string_view field(start, std::size_t(end - start));
        if (isBlank(field))
            return missing;
        if (const auto value = parseLatin1Double(QByteArrayView(field)))
            return *value;
        throw Unreadable{field};
    }

    /// Nothing but commas and blanks is left of the row.
    bool isDone() const
    {
        return m_isDone || std::all_of(m_at, m_end, [](char character) {
                   return character == ',' || character == ' ' || character == '\t';
               });
    }

private:
    /// Goes past the field that ends at `end`, and the comma after it.
    void passField(const char* end)
    {
        m_isDone = end == m_end;
        m_at = m_isDone ? end : end + 1;
    }

    const char* m_at;
    const char* m_end;
    bool m_isDone = false;
};

/// Runs work(part) for parts 0 to count - 1 on threads of their own, and rethrows the failure of the first part that
/// failed: the first in the file's order. A part for which no thread can be had runs on this one.
template <typename Work>
void inParallel(std::size_t count, Work work)
{
    std::vector<std::future<void>> parts;
    for (std::size_t part = 0; part < count; ++part) {
        try {
            parts.push_back(std::async(std::launch::async, work, part));
        } catch (const std::system_error&) {
            parts.push_back(std::async(std::launch::deferred, work, part));
        }
    }
    for (auto& part : parts)
        part.wait();
    for (auto& part : parts)
        part.get();
}

/// A sample's number as the user reads it, with a comma between thousands.
QString grouped(qint64 number)
{
    QString digits = QString::number(number);
    for (qsizetype at = digits.size() - 3; at > (number < 0 ? 1 : 0); at -= 3)
        digits.insert(at, ',');
    return digits;
}

YException endsInsideSample(int index, int lastSample)
{
    return YException("Read Error",
                      format("The data file ends inside sample %s of %s", grouped(index + 1), grouped(lastSample)));
}

/// Why a text row was refused; made into the user's message once it is known whether the file ends with the row.
struct RowFailure {
    int index;
    QString reason;
    bool isShort;
};

std::size_t threadsFor(std::size_t items)
{
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, std::min<std::size_t>(8, items));
}

} // namespace

ComtradeSamples::ComtradeSamples(const ComtradeConfiguration& configuration, qint64 dataBytes,
                                 prompts::Progress& progress)
    : m_progress(progress), m_secondsPerTick(configuration.timeMultiplier * 1e-6),
      m_analogCount(configuration.analogCount())
{
    m_missingFields = {missingInText};
    if (configuration.revision >= ComtradeRevision::Of1999)
        m_missingFields.push_back(missingInText1999);
    for (const YRecord::SampleInfo& rate : configuration.rates)
        m_lastSample = std::max(m_lastSample, rate.end);
    for (int i = 0; i < std::ssize(configuration.channels); ++i) {
        const YRecord::Trace& channel = configuration.channels[i];
        const bool isStatus = i >= m_analogCount;
        m_channels.emplace_back(isStatus, isStatus ? CodeConversion()
                                                   : CodeConversion{.scale = channel.scale,
                                                                    .offset = channel.offset,
                                                                    .factor = toSecondaryFactor(channel),
                                                                    .missingCode = missingInBinary,
                                                                    .missingValue = missing});
    }

    const qint64 shortestRow = configuration.isBinary() ? binaryRowSize() : 2 * (std::ssize(m_channels) + 2);
    const auto capacity = std::size_t(std::min<qint64>(m_lastSample, dataBytes / shortestRow + 1));
    m_times.reserve(capacity);
    for (auto& channel : m_channels)
        channel.reserve(capacity);
}

/// Each block is read in behind the row that the previous one cut, in one buffer: the rows are not copied again.
void ComtradeSamples::readASCII(QIODevice& file)
{
    std::vector<char> buffer;
    std::size_t pending = 0;
    for (bool atEnd = false; !atEnd && count() < m_lastSample;) {
        // Room for a whole block and for the line break that ends the last row.
        buffer.resize(std::max(buffer.size(), pending + std::size_t(parallelBlockSize) + 1));
        const qint64 read = file.read(buffer.data() + pending, parallelBlockSize);
        atEnd = read <= 0 || file.atEnd();
        std::size_t size = pending + std::size_t(std::max<qint64>(read, 0));
        if (atEnd && size > 0 && buffer[size - 1] != '\n')
            buffer[size++] = '\n';

        const std::string_view text(buffer.data(), size);
        const std::size_t complete = text.rfind('\n') + 1;
        addTextRows(text.substr(0, complete), atEnd);
        pending = size - complete;
        std::memmove(buffer.data(), buffer.data() + complete, pending);
        m_progress.setValue(count(), m_lastSample);
    }
}

/// The rows are parsed by several threads, each into fields of its own, and then added in their order.
void ComtradeSamples::addTextRows(std::string_view text, bool isLastBlock)
{
    std::vector<std::string_view> rows;
    for (std::size_t end; count() + std::ssize(rows) < m_lastSample && (end = text.find('\n')) != text.npos;) {
        const std::string_view row = text.substr(0, end > 0 && text[end - 1] == '\r' ? end - 1 : end);
        // Some recorders write an empty line after every row.
        if (!isBlank(row))
            rows.push_back(row);
        text.remove_prefix(end + 1);
    }
    if (rows.empty())
        return;
    try {
        parseTextRows(rows);
    } catch (const RowFailure& failure) {
        const bool isLastRow = isLastBlock && failure.index == count() + std::ssize(rows) - 1 && isBlank(text);
        if (failure.isShort && isLastRow)
            throw endsInsideSample(failure.index, m_lastSample);
        throw YException("Read Error", format("Data Count: %d -> '%s'", failure.index, failure.reason));
    }
}

void ComtradeSamples::parseTextRows(const std::vector<std::string_view>& rows)
{
    // By column: the time stamp's ticks, then each channel.
    m_fields.resize(rows.size() * (m_channels.size() + 1));
    const std::span<double> fields = m_fields;
    const std::size_t threadCount = threadsFor(rows.size() / 256 + 1);

    const std::size_t share = (rows.size() + threadCount - 1) / threadCount;
    inParallel(threadCount, [&](std::size_t part) {
        for (std::size_t row = part * share; row < std::min(rows.size(), (part + 1) * share); ++row)
            parseTextRow(rows[row], count() + int(row), fields.subspan(row), rows.size());
    });
    for (const double ticks : fields.first(rows.size()))
        m_times.push_back(ticks * m_secondsPerTick);
    // Each channel is a column of its own, so the channels are shared out too.
    inParallel(threadCount, [&](std::size_t part) {
        for (std::size_t i = part; i < m_channels.size(); i += threadCount)
            m_channels[i].appendFields(fields.subspan((i + 1) * rows.size(), rows.size()));
    });
}

void ComtradeSamples::parseTextRow(std::string_view row, int index, std::span<double> fields, std::size_t stride) const
{
    Tokens tokens(row);
    int field = 0;
    const auto next = [&](const char* reasonWhenMissing) {
        ++field;
        try {
            const auto value = tokens.next();
            if (!value)
                throw RowFailure{index, reasonWhenMissing, true};
            return *value;
        } catch (const Tokens::Unreadable& unreadable) {
            throw RowFailure{index,
                             format("Sample %s: field %d '%s' is not a number", grouped(index + 1), field,
                                    QString::fromLatin1(unreadable.field).trimmed()),
                             false};
        }
    };

    if (next("Missing sample index token") != index + 1.0)
        throw RowFailure{index, "Invalid Sample index, possible alignment error", false};
    fields[0] = next("Missing time index token");
    for (int i = 0; i < std::ssize(m_channels); ++i) {
        const bool isAnalog = i < m_analogCount;
        const double value = next(isAnalog ? "Missing analog value token" : "Missing digital value token");
        fields[(i + 1) * stride] =
            isAnalog && std::ranges::find(m_missingFields, value) != m_missingFields.end() ? missing : value;
    }
    // A value too many comes of a decimal comma or of a configuration that counts fewer channels than the row holds:
    // taken by position, the values would land on the wrong channels.
    if (!tokens.isDone()) {
        int count = std::ssize(m_channels) + 2;
        for (bool more = true; more;) {
            try {
                more = tokens.next().has_value();
            } catch (const Tokens::Unreadable&) {
                // Counted all the same: the message is about the number of fields.
            }
            count += more;
        }
        throw RowFailure{index,
                         format("Sample %s has %d fields where %d channel%s, its number and its time stamp give it %d",
                                grouped(index + 1), count, m_channels.size(), m_channels.size() == 1 ? "" : "s",
                                m_channels.size() + 2),
                         false};
    }
}

qsizetype ComtradeSamples::binaryRowSize() const
{
    const qsizetype analogCount = m_analogCount;
    const qsizetype statusWords = (std::ssize(m_channels) - analogCount + statusesPerWord - 1) / statusesPerWord;
    return analogOffset + wordSize * (analogCount + statusWords);
}

void ComtradeSamples::readBinary(QIODevice& file)
{
    m_hasBinaryStamps = true;
    const qsizetype rowSize = binaryRowSize();
    QByteArray block(rowSize * (parallelBlockSize / rowSize + 1), Qt::Uninitialized);
    qsizetype held = 0;
    while (count() < m_lastSample) {
        const qint64 read = file.read(block.data() + held, block.size() - held);
        if (read <= 0) {
            if (held > 0)
                throw endsInsideSample(count(), m_lastSample);
            return;
        }
        held += read;
        const qint64 rowCount = std::min<qint64>(held / rowSize, m_lastSample - count());
        addBinaryRows(block.constData(), int(rowCount));
        // A part of a row waits for the rest of it.
        const qsizetype used = rowCount * rowSize;
        held -= used;
        std::memmove(block.data(), block.constData() + used, held);
        m_progress.setValue(count(), m_lastSample);
    }
}

void ComtradeSamples::addBinaryRows(const char* rows, int rowCount)
{
    const qsizetype rowSize = binaryRowSize();
    // Some recorders count their samples from 0.
    if (count() == 0 && rowCount > 0 && qFromLittleEndian<qint32>(rows) == 0)
        m_firstNumber = 0;
    for (int row = 0; row < rowCount; ++row) {
        if (qFromLittleEndian<qint32>(rows + row * rowSize) != count() + row + m_firstNumber) {
            throw YException("Read Error", format("Sample: %d '%s'", count() + row,
                                                  "Sample count mismatch, possible alignment error"));
        }
    }

    for (int row = 0; row < rowCount; ++row) {
        const auto stamp = qFromLittleEndian<quint32>(rows + row * rowSize + stampOffset);
        m_times.push_back(stamp == missingStamp ? missing : stamp * m_secondsPerTick);
    }

    // Each channel is a column of its own, so the channels are shared out.
    const std::size_t analogCount = m_analogCount;
    const std::size_t threadCount = threadsFor(std::size_t(rowCount) * m_channels.size() / 65536 + 1);
    inParallel(threadCount, [&](std::size_t part) {
        for (std::size_t i = part; i < m_channels.size(); i += threadCount) {
            if (i < analogCount) {
                const char* field = rows + analogOffset + wordSize * i;
                for (std::int16_t& code : m_channels[i].extendCodes(rowCount)) {
                    code = qFromLittleEndian<qint16>(field);
                    field += rowSize;
                }
                continue;
            }
            const char* word = rows + analogOffset + wordSize * (analogCount + (i - analogCount) / statusesPerWord);
            const unsigned bit = (i - analogCount) % statusesPerWord;
            for (int first = 0; first < rowCount; first += 64) {
                const int count = std::min(64, rowCount - first);
                std::uint64_t states = 0;
                for (int row = 0; row < count; ++row, word += rowSize)
                    states |= std::uint64_t(qFromLittleEndian<quint16>(word) >> bit & 1) << row;
                m_channels[i].appendStates(states, count);
            }
        }
    });
}

/// Some writers, among them this suite's own exports before they followed the standard, took the stamps as signed and
/// counted them from the trigger, so that those before it lie below 0. Read unsigned, those start at 2^31 or above
/// and fall back at the trigger; read signed, they rise. A record that counts from below 2^31 past it stays unsigned.
void ComtradeSamples::takeStampsOfSignedWriters()
{
    const auto present = std::ranges::find_if(m_times, [](double stamp) { return !std::isnan(stamp); });
    const double limit = signedStampLimit * m_secondsPerTick;
    if (!std::isfinite(stampRange * m_secondsPerTick) || present == m_times.end() || *present < limit)
        return;
    const auto signedOf = [&](double stamp) {
        return stamp < limit ? stamp : (std::round(stamp / m_secondsPerTick) - stampRange) * m_secondsPerTick;
    };
    double previous = -std::numeric_limits<double>::infinity();
    for (const double stamp : m_times) {
        if (std::isnan(stamp))
            continue;
        if (signedOf(stamp) < previous)
            return;
        previous = signedOf(stamp);
    }
    for (double& stamp : m_times)
        stamp = std::isnan(stamp) ? stamp : signedOf(stamp);
}

StampDeviation ComtradeSamples::timeByRates(std::span<const YRecord::SampleInfo> rates)
{
    if (m_hasBinaryStamps)
        takeStampsOfSignedWriters();
    StampDeviation deviation;
    // A rate so small that the samples would lie beyond any time is none.
    const auto hasRate = [&](const YRecord::SampleInfo& span) {
        return span.rate > 0 && std::isfinite(count() / span.rate);
    };
    const int sampleCount = count();
    const auto isPresent = [](double stamp) { return !std::isnan(stamp); };
    const auto firstPresent = std::ranges::find_if(m_times, isPresent);
    // Stamps that all stand still were never meant to time the samples.
    const bool isStamped = firstPresent != m_times.end() && std::ranges::any_of(m_times, [&](double stamp) {
                               return isPresent(stamp) && stamp != *firstPresent;
                           });
    if (sampleCount == 0 || rates.empty() || !std::ranges::all_of(rates, hasRate)) {
        requireClock();
        deviation.isUntimed = sampleCount > 1 && !isStamped;
        return deviation;
    }

    // Stamps that change must keep within a sample of the rates, or the rates would not be the samples' times.
    const auto compare = [&](int index, double time, double rate) {
        const double seconds = std::abs(m_times[index] - time);
        const double samples = seconds * rate;
        if (isStamped && samples > std::max(1.0, deviation.samples) + 1e-9) {
            deviation.samples = samples;
            deviation.seconds = seconds;
            deviation.firstSample = deviation.firstSample > 0 ? deviation.firstSample : index + 1;
        }
    };

    // The first stamp that is there places the samples: a record that was cut from a longer one may start before its
    // trigger. A missing stamp is no time.
    const auto firstIndex = int(firstPresent - m_times.begin());
    if (rates.size() == 1 || rates.front().end >= sampleCount) {
        const double rate = rates.front().rate;
        const double origin = firstIndex < sampleCount ? m_times[firstIndex] - firstIndex / rate : 0;
        for (int index = 0; index < sampleCount; ++index)
            compare(index, origin + index / rate, rate);
        m_evenTimes = SampleArray::ofSteps(sampleCount, -origin * rate, rate);
        m_times = {};
        return deviation;
    }

    // The standard leaves open which rate times the step into a new rate's first sample: the new one, as read here
    // first, or the one before. Where only the other reading keeps the stamps within half a sample, the recorder
    // meant that one, and the new rate's samples would otherwise all lie up to a sample late.
    const auto atFirstStamp = [&](Timing timing) {
        const double origin = firstIndex < sampleCount ? m_times[firstIndex] - timing.times[firstIndex] : 0;
        for (double& time : timing.times)
            time += origin;
        return timing;
    };
    Timing timing = atFirstStamp(timingOf(rates, sampleCount, StepIntoRate::AtNewRate));
    if (isStamped) {
        constexpr double fit = 0.5;
        Timing other = atFirstStamp(timingOf(rates, sampleCount, StepIntoRate::AtRateBefore));
        if (const double straying = strayingOf(other); straying <= fit && straying < strayingOf(timing))
            timing = std::move(other);
    }
    for (int index = 0; index < sampleCount; ++index)
        compare(index, timing.times[index], timing.rateAt[index]);
    m_times = std::move(timing.times);
    return deviation;
}

ComtradeSamples::Timing ComtradeSamples::timingOf(std::span<const YRecord::SampleInfo> rates, int sampleCount,
                                                  StepIntoRate step)
{
    Timing timing{std::vector<double>(std::size_t(sampleCount), 0),
                  std::vector<double>(std::size_t(sampleCount), rates.front().rate)};
    int last = 0;
    double rateBefore = rates.front().rate;
    // Each span's samples from the one after `last` up to `end`, each time from the sample where the span starts so
    // that no error adds up.
    const auto placeUpTo = [&](int end, double rate) {
        int origin = last;
        if (step == StepIntoRate::AtRateBefore && last + 1 < end) {
            ++last;
            timing.times[last] = timing.times[origin] + 1 / rateBefore;
            timing.rateAt[last] = rate;
            origin = last;
        }
        for (; last + 1 < end; ++last) {
            timing.times[last + 1] = timing.times[origin] + (last + 1 - origin) / rate;
            timing.rateAt[last + 1] = rate;
        }
        rateBefore = rate;
    };
    for (const YRecord::SampleInfo& span : rates)
        placeUpTo(std::min(span.end, sampleCount), span.rate);
    // Samples beyond the last span's end go on at its rate.
    placeUpTo(sampleCount, rates.back().rate);
    return timing;
}

double ComtradeSamples::strayingOf(const Timing& timing) const
{
    double samples = 0;
    for (std::size_t index = 0; index < m_times.size(); ++index) {
        if (!std::isnan(m_times[index]))
            samples = std::max(samples, std::abs(m_times[index] - timing.times[index]) * timing.rateAt[index]);
    }
    return samples;
}

void ComtradeSamples::requireClock() const
{
    for (std::size_t index = 0; index < m_times.size(); ++index) {
        if (std::isnan(m_times[index])) {
            throw YException("Read Error", format("The time stamp of sample %s is missing, and with no sampling rate "
                                                  "the time stamps are the record's only clock",
                                                  grouped(qint64(index) + 1)));
        }
        if (index > 0 && m_times[index] < m_times[index - 1]) {
            throw YException("Read Error",
                             format("The time stamps are the record's only clock, and they go back at sample %s: from "
                                    "%.6f s to %.6f s",
                                    grouped(qint64(index) + 1), m_times[index - 1], m_times[index]));
        }
    }
}

void ComtradeSamples::moveInto(YRecord& record)
{
    record.domain.samples = m_evenTimes.isEmpty() ? SampleArray(std::move(m_times)) : std::move(m_evenTimes);
    for (std::size_t i = 0; i < m_channels.size(); ++i)
        record.getTrace(int(i))->samples = m_channels[i].take();
}

} // namespace zek::brevet
