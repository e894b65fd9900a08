#include "plugins/trend_manager/trend_fixture.h"

#include "device_comms/linked_recorder.h"
#include "platform/core/files.h"
#include "support/records/sample_records.h"

#include <QDateTime>
#include <QDir>
#include <QTimeZone>

namespace zek::drifter {

QByteArray gappedTrendContents(const TrendFileId& id, const QString& channelName, int minutes, int gapMinutes)
{
    auto record = test::trendFile(channelName, orsel::TrendOption((id.flags >> 4) & 7), id.seconds);
    test::nameTrendRecord(record, id);
    test::TrendStretch first = record.trends.front();
    record.trends.clear();
    std::vector<std::int16_t> samples(static_cast<std::size_t>(minutes));
    for (int minute = 0; minute < minutes; ++minute)
        samples[std::size_t(minute)] = std::int16_t(100 + minute);
    record.addTrend(first.channel.header.type, channelName, id.seconds, 60, samples);
    record.addTrend(first.channel.header.type, channelName, id.seconds + std::uint32_t(60 * (minutes + gapMinutes)), 60,
                    samples);
    return test::builtContents(record);
}

std::uint32_t localMidnight(int year, int month, int day)
{
    const QTimeZone zone(test::testTimeZoneName());
    return std::uint32_t(QDateTime(QDate(year, month, day), QTime(0, 0), zone).toSecsSinceEpoch());
}

std::uint8_t weekdayOf(std::uint32_t seconds)
{
    const QTimeZone zone(test::testTimeZoneName());
    return std::uint8_t(QDateTime::fromSecsSinceEpoch(seconds, zone).date().dayOfWeek() % 7);
}

QString nameOf(const TrendFileId& id)
{
    return linkwell::sTrendChanRcdId{id.seconds, id.signature, id.index, id.folder, id.flags}.localFileName();
}

TrendModelTest::TrendModelTest() : model(sandbox().path("Records/Bay 4"))
{
    document.mCurrentIED.name = "Bay 4";
    document.mCurrentIED.recordsFolder = sandbox().path("Records/Bay 4");
    QDir().mkpath(model.deviceFolder());
    recorder.setClock(ClockSecond);
    recorder.clearTrends();
    recorder.setCurrentTrends({});
}

void TrendModelTest::connect()
{
    ASSERT_TRUE(linkwell::connectAndIdentify(connection, document, recorder.address()));
}

void TrendModelTest::open()
{
    connect();
    service = std::make_unique<linkwell::cIEDtrend>("Bay 4");
    model.setService(service.get());
    model.open();
}

void TrendModelTest::addRemote(std::uint32_t folderStamp, int folder, const TrendFileId& id, const QString& name,
                               int size)
{
    const QByteArray contents = id.index < 0 ? eventContents(id, {{1, "Trend full"}}) : trendContents(id, name);
    recorder.addTrendFile(folderStamp, folder, id, contents, name, size);
}

QString TrendModelTest::addLocal(const TrendFileId& id, const QString& name)
{
    const QString path = QDir(model.deviceFolder()).filePath(nameOf(id));
    const QByteArray contents = id.index < 0 ? eventContents(id, {{1, "Trend full"}}) : trendContents(id, name);
    if (!replaceFile(path, contents))
        throw std::runtime_error("cannot write " + path.toStdString());
    return path;
}

QStringList TrendModelTest::localFiles() const
{
    return QDir(model.deviceFolder()).entryList(QDir::Files, QDir::Name);
}

const TrendChannel& TrendModelTest::channel(const QString& shownName, std::uint16_t option) const
{
    const TrendChannel* found = model.findChannel(shownName, option);
    if (!found)
        throw std::runtime_error("no channel " + shownName.toStdString());
    return *found;
}

ChannelSelection TrendModelTest::all() const
{
    ChannelSelection selection;
    for (const auto& listed : model.channels())
        selection.push_back(listed.get());
    return selection;
}

QStringList TrendModelTest::channelNames() const
{
    QStringList names;
    for (const auto& listed : model.channels())
        names << listed->itemText();
    return names;
}

} // namespace zek::drifter
