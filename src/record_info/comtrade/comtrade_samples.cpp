#include "record_info/comtrade/comtrade_samples.h"

#include "platform/core/text.h"
#include "toolkit/base/y_exception.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace zek::brevet {
namespace {

constexpr double missing = std::numeric_limits<double>::quiet_NaN();
constexpr double missingInText = 999999;
constexpr std::int16_t missingInBinary = -32768;

constexpr int stampOffset = 4;
constexpr int analogOffset = 8;
constexpr int wordSize = 2;
constexpr int statusesPerWord = 16;
/// Small enough for a block to stay in the processor's cache while each channel is taken out of it.
constexpr qsizetype blockSize = 128 * 1024;

/// The numbers of one text row. Empty fields are passed over.
class Tokens {
public:
    explicit Tokens(std::string_view row) : m_at(row.data()), m_end(row.data() + row.size()) {}

    std::optional<double> next()
    {
        while (m_at != m_end && *m_at == ',')
            ++m_at;
        if (m_at == m_end)
            return std::nullopt;

        const char* const start = m_at;
        while (m_at != m_end && *m_at == ' ')
            ++m_at;
        const bool negative = m_at != m_end && *m_at == '-';
        m_at += negative;

        // Nearly every token is a short integer, which is read here; anything else goes the general way.
        constexpr int exactDigits = 15;
        const char* const limit = m_at + std::min<std::ptrdiff_t>(exactDigits, m_end - m_at);
        std::int64_t integer = 0;
        for (; m_at != limit && *m_at >= '0' && *m_at <= '9'; ++m_at)
            integer = integer * 10 + (*m_at - '0');
        if (m_at == m_end || *m_at == ',')
            return double(negative ? -integer : integer);

        m_at = std::find(m_at, m_end, ',');
        return leadingDouble(QString::fromLatin1(start, m_at - start));
    }

private:
    const char* m_at;
    const char* m_end;
};

} // namespace

ComtradeSamples::ComtradeSamples(const ComtradeConfiguration& configuration, qint64 dataBytes,
                                 prompts::Progress& progress)
    : m_progress(progress), m_secondsPerTick(configuration.timeMultiplier * 1e-6),
      m_analogCount(configuration.analogCount())
{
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

void ComtradeSamples::readASCII(QIODevice& file)
{
    QByteArray pending;
    for (bool atEnd = false; !atEnd && count() < m_lastSample;) {
        const QByteArray block = file.read(blockSize);
        atEnd = block.isEmpty();
        pending += atEnd && !pending.isEmpty() ? "\n" : block;

        std::string_view rest(pending.constData(), pending.size());
        for (std::size_t end; count() < m_lastSample && (end = rest.find('\n')) != rest.npos;) {
            addTextRow(rest.substr(0, end > 0 && rest[end - 1] == '\r' ? end - 1 : end));
            rest.remove_prefix(end + 1);
        }
        pending.remove(0, pending.size() - std::ssize(rest));
        m_progress.setValue(count(), m_lastSample);
    }
}

void ComtradeSamples::addTextRow(std::string_view row)
{
    const auto failure = [this](const char* reason) {
        return YException("Read Error", format("Data Count: %d -> '%s'", count(), reason));
    };
    Tokens tokens(row);
    const auto next = [&](const char* reasonWhenMissing) {
        const auto value = tokens.next();
        if (!value)
            throw failure(reasonWhenMissing);
        return *value;
    };

    if (std::trunc(next("Missing sample index token")) != count() + 1.0)
        throw failure("Invalid Sample index, possible alignment error");
    const double ticks = std::trunc(next("Missing time index token"));
    auto channel = m_channels.begin();
    for (int i = 0; i < m_analogCount; ++i) {
        const double stored = next("Missing analog value token");
        (channel++)->appendField(stored, stored == missingInText);
    }
    for (; channel != m_channels.end(); ++channel)
        channel->appendField(next("Missing digital value token"), false);
    m_times.push_back(ticks * m_secondsPerTick);
}

qsizetype ComtradeSamples::binaryRowSize() const
{
    const qsizetype analogCount = m_analogCount;
    const qsizetype statusWords = (std::ssize(m_channels) - analogCount + statusesPerWord - 1) / statusesPerWord;
    return analogOffset + wordSize * (analogCount + statusWords);
}

void ComtradeSamples::readBinary(QIODevice& file)
{
    const qsizetype rowSize = binaryRowSize();
    QByteArray block(rowSize * (blockSize / rowSize + 1), Qt::Uninitialized);
    while (count() < m_lastSample) {
        const qint64 rowCount =
            std::min<qint64>(file.read(block.data(), block.size()) / rowSize, m_lastSample - count());
        if (rowCount <= 0)
            return;
        addBinaryRows(block.constData(), int(rowCount));
        m_progress.setValue(count(), m_lastSample);
    }
}

void ComtradeSamples::addBinaryRows(const char* rows, int rowCount)
{
    const qsizetype rowSize = binaryRowSize();
    for (int row = 0; row < rowCount; ++row) {
        if (qFromLittleEndian<qint32>(rows + row * rowSize) != count() + row + 1) {
            throw YException("Read Error", format("Sample: %d '%s'", count() + row,
                                                  "Sample count mismatch, possible alignment error"));
        }
    }

    for (int row = 0; row < rowCount; ++row)
        m_times.push_back(qFromLittleEndian<qint32>(rows + row * rowSize + stampOffset) * m_secondsPerTick);

    const std::size_t analogCount = m_analogCount;
    for (std::size_t i = 0; i < analogCount; ++i) {
        const char* field = rows + analogOffset + wordSize * i;
        for (int row = 0; row < rowCount; ++row, field += rowSize)
            m_channels[i].appendCode(qFromLittleEndian<qint16>(field));
    }
    for (std::size_t i = 0; i < m_channels.size() - analogCount; ++i) {
        const char* word = rows + analogOffset + wordSize * (analogCount + i / statusesPerWord);
        const unsigned bit = i % statusesPerWord;
        for (int row = 0; row < rowCount; ++row, word += rowSize)
            m_channels[analogCount + i].appendState((qFromLittleEndian<quint16>(word) >> bit & 1) != 0);
    }
}

void ComtradeSamples::timeByRatesIfUnstamped(std::span<const YRecord::SampleInfo> rates)
{
    const bool isStamped = count() < 2 || std::ranges::adjacent_find(m_times, std::not_equal_to()) != m_times.end();
    if (isStamped || !std::ranges::all_of(rates, [](const YRecord::SampleInfo& span) { return span.rate > 0; }))
        return;

    m_times[0] = 0;
    int last = 0;
    for (const YRecord::SampleInfo& span : rates) {
        const int origin = last;
        while (last + 1 < std::min(span.end, count())) {
            ++last;
            m_times[last] = m_times[origin] + (last - origin) / span.rate;
        }
    }
}

void ComtradeSamples::moveInto(YRecord& record)
{
    record.domain.samples = SampleArray(std::move(m_times));
    for (std::size_t i = 0; i < m_channels.size(); ++i)
        record.getTrace(int(i))->samples = m_channels[i].take();
}

} // namespace zek::brevet
