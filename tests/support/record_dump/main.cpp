// Prints every channel of a native or COMTRADE record as JSON, as the viewer would get it. The file is never changed.
#include "platform/core/date_time.h"
#include "platform/core/text.h"
#include "record_file/generic_record.h"
#include "record_info/brevet.h"
#include "record_info/comtrade/comtrade_reader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

using zek::brevet::CBrevet;
using zek::orsel::ChannelType;

QJsonArray toJson(const zek::SampleArray& samples)
{
    QJsonArray array;
    for (const double value : samples.toVector())
        array.append(std::isfinite(value) ? QJsonValue(value) : QJsonValue());
    return array;
}

std::optional<QJsonObject> describe(const CBrevet& record, int position, ChannelType type, bool withSamples)
{
    const auto data = record.GetChannelData({type, position});
    if (!data)
        return std::nullopt;
    QJsonObject channel{{"type", int(type)},
                        {"name", record.GetChannelName({type, position}).value},
                        {"unit", type == ChannelType::Digital ? QString() : record.shownUnit({type, position})},
                        {"scale", record.GetChannelScaleFactor({type, position})},
                        {"count", data.value.values.size()}};
    if (withSamples) {
        channel["times"] = toJson(data.value.times);
        channel["values"] = toJson(data.value.values);
    }
    return channel;
}

/// A time to the microsecond, as in 2021-02-17T22:27:49.159106.
QString isoText(const QDateTime& second, std::int64_t microseconds)
{
    return zek::formatTime(second, "%Y-%m-%dT%H:%M:%S") + zek::format(".%06d", int(microseconds));
}

/// A COMTRADE stamp is the recorder's wall-clock time; a native record's times are local.
QJsonValue stampOf(const std::optional<zek::brevet::ComtradeStamp>& stamp)
{
    if (!stamp)
        return QJsonValue();
    const std::int64_t microseconds = std::llround(stamp->fraction * 1e6);
    return isoText(zek::utcTime(stamp->seconds + microseconds / 1'000'000), microseconds % 1'000'000);
}

QJsonValue timeOf(const std::optional<zek::orsel::sRcdTime>& time)
{
    if (!time)
        return QJsonValue();
    return isoText(zek::localTime(std::int64_t(time->seconds) + time->microseconds / 1'000'000),
                   time->microseconds % 1'000'000);
}

/// Old records answer for their analog channels under two more type numbers, and the time channel has no values.
bool isListed(ChannelType type)
{
    return type >= ChannelType::Digital && type != ChannelType::Time && type != ChannelType::TrendEvents;
}

int dump(const QString& path, bool withSamples)
{
    const CBrevet record(path, false);
    if (!record.isRecordOK()) {
        if (record.nativeRecordIfAny())
            std::fprintf(stderr, "%s\n", qUtf8Printable(record.nativeRecordIfAny()->Error()));
        return 1;
    }

    QJsonArray channels;
    for (int code = 0; code < zek::orsel::ChannelTypeCount; ++code) {
        const auto type = ChannelType(code);
        for (int i = 0; isListed(type) && i < record.GetNoOfChannels(type); ++i) {
            const auto channel = describe(record, record.firstPosition(type) + i, type, withSamples);
            if (!channel)
                return 1;
            channels.append(*channel);
        }
    }
    QJsonObject result{{"channels", channels}};
    if (const auto* reader = record.comtradeReader()) {
        const zek::brevet::ComtradeStamps stamps = reader->stamps();
        result["start"] = stampOf(stamps.firstSample);
        result["trigger"] = stampOf(stamps.trigger);
    } else if (auto* native = record.nativeRecordIfAny()) {
        result["start"] = timeOf(native->GetStartTime());
        result["trigger"] = timeOf(native->GetTime());
    }
    std::puts(QJsonDocument(result).toJson(QJsonDocument::Compact));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const bool summary = argc == 3 && argv[1] == std::string_view("--summary");
    if (argc != 2 && !summary) {
        std::fputs("Usage: record_dump [--summary] FILE\n", stderr);
        return 2;
    }
    try {
        return dump(QString::fromLocal8Bit(argv[argc - 1]), !summary);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
