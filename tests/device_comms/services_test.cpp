#include "device_comms/linked_recorder.h"
#include "device_comms/services/cdr.h"
#include "device_comms/services/ied_calib.h"
#include "device_comms/services/ied_event.h"
#include "device_comms/services/ied_meter.h"
#include "device_comms/services/ied_record.h"
#include "device_comms/services/ied_trend.h"
#include "device_comms/services/meter_names.h"
#include "platform/core/bytes.h"

#include <QDir>
#include <QProgressBar>

namespace zek::linkwell {
namespace {

using testing::ElementsAre;

TEST(Meters, HaveShortNames)
{
    const std::pair<const char*, const char*> names[] = {
        {"Bank1:Va:Mag", "Bank1:VaMag"},
        {"Line 2:Vseq:+", "Line 2:V1Mag"},
        {"Feeder:Ia:3:Har", "Feeder:IaHar:3"},
        {"Bus:W/V:P", "Bus:Watts"},
        {"Bus:IaSum:Ang", "Bus:IasumAng"},
        {"Bus:PF", "Bus:PF"},
        {"Bus:PF:1", "Bus:PF:1"},
        {"Bus:Hz", "Bus:Hz"},
        {":Va:Mag", ":Va:Mag"},
        {"A:long element:Va:Mag", "A:long element:Va:Mag"},
        {"A:bc:Va:number:Mag", "A:bc:VaMag:number"},
        {"Unconfigured", "<unassigned>"},
        {"Bank2 Frequency", "Group 2 Frequency"},
    };
    for (const auto& [longName, shortName] : names)
        EXPECT_EQ(shortMeterName(longName), shortName);
}

TEST(Meters, DefinitionsAreFetchedOnce)
{
    LinkedRecorder link;
    cIEDmeter meter(device);
    meter.InvalidateMeterDefs(true);
    meter.AddToReadingList(5);
    meter.AddToReadingList(1);
    float value = 1;
    EXPECT_EQ(meter.GetReadingValue(1, value), 0x0101);
    EXPECT_EQ(meter.UpdateReadingList(), 0);
    EXPECT_EQ(meter.UpdateReadingList(), 0);
    EXPECT_THAT(link.recorder.requestCodes(), ElementsAre("SYSTLGIN", "CNFGGMCD", "CNFGGMCD", "METRREAD", "METRREAD"));

    meter.GetReadingValue(1, value);
    EXPECT_NEAR(value, 69, 0.2);
    EXPECT_EQ(cIEDmeter::ReadMeterChannel(1).shortName, "Line 2:V1Mag");
    EXPECT_EQ(cIEDmeter::ReadMeterChannel(1).definition.ratio, 2);
    std::int32_t state = 0;
    QString text;
    meter.GetReadingValue(5, state, text);
    EXPECT_EQ(text, "Closed");

    int groups = 0;
    ASSERT_EQ(meter.GetMeterGroupDefs(groups), 0);
    ASSERT_EQ(groups, 2);
    EXPECT_EQ(meter.GetpMeterGroups()[1].keys[0], 5);
}

TEST(Calibration, ARepeatedReadReplacesTheTable)
{
    LinkedRecorder link;
    cIEDcalib calibration(device);
    QStringList names;
    calibration.GetChanNames(names);
    ASSERT_EQ(calibration.GetChanNames(names), 0);
    link.recorder.planFault("CALBGCAL", ReplyFault::Short, 10);
    EXPECT_EQ(calibration.GetChanNames(names), 144);
    EXPECT_THAT(names, ElementsAre("Line 2:Va", "Line 2:Vb", "Feeder:Ia"));

    float magnitude = 0;
    float mean = 0;
    EXPECT_EQ(calibration.GetUncalReading(2, magnitude, mean), 0);
    EXPECT_FLOAT_EQ(magnitude, 0.05F);
    EXPECT_EQ(calibration.SetChanCal(3, {}), 145);
    calibration.SetChanCal(2, {2, 3});
    EXPECT_EQ(calibration.LoadCal(), 0);
    EXPECT_EQ(link.recorder.requestData("CALBSCAL").first(),
              ByteWriter().u16(3).f32(2).f32(3).f32(1).f32(0).f32(1).f32(0).zeros(8).take());
    link.recorder.planFault("CALBSCAL", ReplyFault::Refuse);
    EXPECT_EQ(calibration.LoadCal(), 145);
    EXPECT_THAT(sandbox().prompts.texts(), ElementsAre("IED Calibration Failed"));
}

TEST(Events, AFailedDownloadIsAFailure)
{
    LinkedRecorder link;
    cIEDevent events(device);
    const QString path = sandbox().path("events");
    int count = 0;
    EXPECT_EQ(events.GetEventList(path, count), 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(events.DeleteAllEvents(), 0);
    link.recorder.planDownloadFault("events.txt", DownloadFault::Cut, 3);
    EXPECT_EQ(events.GetEventList(path, count), 140);
    EXPECT_TRUE(contentsOf(path).contains("Recorder started"));
}

TEST(Trends, ACancelledFetchReportsOnlyWhatArrived)
{
    LinkedRecorder link({.commVersion = 7});
    cIEDtrend trends(device);
    sICTrendDir directory;
    ASSERT_EQ(trends.GetTrendDirNames(directory), 0);
    EXPECT_EQ(directory.trendDays, -1);
    const sTrendDirId& day = directory.folders.at(1);
    std::vector<sTrendFileId> page;
    int cursor = 0;
    ASSERT_EQ(trends.GetTrendEventFileNames(day, 3, page, cursor), 0);
    EXPECT_NE(cursor, 0);
    cTrendFileId files[] = {{&day, page.at(0).id}, {&day, page.at(1).id}, {&day, page.at(2).id}};
    sICTrendFileDetails details;
    EXPECT_EQ(trends.GetTrendFileDetails(day, files[1], details), 0);
    EXPECT_EQ(details.channelName, "Line 1:Ia:Mag");

    const QString olderCopy = sandbox().write(QString(150, 'f') + '/' + files[1].localFileName(), "older copy");
    const QDir folder = QFileInfo(olderCopy).dir();
    link.recorder.planDownloadFault(files[1].fileName(), DownloadFault::Stall, 30'000);
    const WindowWatcher user([](QDialog& window) {
        const auto* total = window.findChild<QProgressBar*>("totalBar");
        if (total->value() == 150 && total->maximum() == 300)
            window.reject();
    });
    std::vector<cTrendFileId*> done;
    EXPECT_EQ(trends.GetRecords({&files[0], &files[1], &files[2]}, folder.path(), done), 140);
    EXPECT_THAT(done, ElementsAre(&files[0]));
    EXPECT_THAT(folder.entryList(QDir::Files | QDir::Hidden),
                ElementsAre(files[0].localFileName(), files[1].localFileName()));
    EXPECT_EQ(contentsOf(olderCopy), "older copy");
    EXPECT_EQ(sandbox().prompts.texts(), QStringList());

    EXPECT_EQ(trends.EraseTrendRecord(files[0]), 0);
    EXPECT_EQ(trends.GetRecords({&files[0], &files[2]}, folder.path(), done), 138);
    EXPECT_THAT(done, ElementsAre(&files[2]));
}

TEST(Trends, TheCurrentDayIsMadeOnRequest)
{
    LinkedRecorder link;
    cIEDtrend trends(device);
    std::vector<std::int16_t> indices;
    ASSERT_EQ(trends.GetCurrentTrendIndices(indices), 0);
    EXPECT_THAT(indices, ElementsAre(0, 1, 2));
    sICTrendChannelName channel;
    trends.GetCurrentTrendChannelName(2, channel);
    EXPECT_EQ(channel.name, "Bank1 Frequency");

    QString folder;
    std::vector<sTrendChanRcdId> made;
    link.recorder.planReply("TRNDCDFL", ByteWriter().i16(-9).take());
    EXPECT_EQ(trends.CreateTrendFiles(indices, folder, made), 149);
    ASSERT_EQ(trends.CreateTrendFiles(indices, folder, made), 0);
    ASSERT_EQ(trends.CreateEventsFile(folder), 0);
    std::vector<sTrendFileId> eventFiles;
    int cursor = 0;
    ASSERT_EQ(trends.GetTrendEventFileNames(folder, 500, eventFiles, cursor), 0);

    cTrendFileId trendFile(nullptr, made.at(2));
    cTrendFileId eventFile(nullptr, eventFiles.at(0).id);
    std::vector<cTrendFileId*> done;
    EXPECT_EQ(trends.GetRecords({&eventFile, &trendFile}, sandbox().path(), done), 0);
    EXPECT_TRUE(eventFile.localFileName().endsWith("FFFF0380.vre"));
}

TEST(ContinuousRecording, APeriodIsCutAndFetched)
{
    LinkedRecorder link;
    cCDR cdr(device);
    sCdrInfo info;
    ASSERT_EQ(cdr.GetCDRInfo(info), 0);
    std::int16_t status = 1;
    const auto data = cdr.GetCDRData({info.retentionEnd - 3600, 1200}, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(data->files.size(), 2U);

    const QString folder = sandbox().path() + '/';
    EXPECT_EQ(cdr.GetCDRRecords(data->folder, folder, {data->files[0].name, data->files[1].name}), 0);
    EXPECT_EQ(cdr.GetCDRRecords(data->folder, folder, {"gone", data->files[1].name}), 138);
    EXPECT_THAT(cdr.lastTransfer().done, ElementsAre(false, true));
    EXPECT_EQ(cdr.GetCDRRecords(data->folder, folder, {"../system/active.vcs"}), 147);
    EXPECT_EQ(cdr.EraseCDRData(), 0);

    const std::pair<QString, QString> patterns[] = {{"%04lx%%-%d", "00ff%-2"},
                                                    {"%s", ""},
                                                    {"%n", ""},
                                                    {"%d%d%d", ""},
                                                    {"%*d", ""},
                                                    {"%lld", ""},
                                                    {"a%", ""},
                                                    {"%o", ""}};
    for (const auto& [pattern, name] : patterns) {
        link.recorder.planReply("CDRDGDAT",
                                ByteWriter().i16(0).text(u"/", 51).text(pattern, 33).i16(1).u32(255).u32(2).take());
        const auto reply = cdr.GetCDRData({}, status);
        EXPECT_EQ(reply ? reply->files.at(0).name : QString(), name);
        EXPECT_EQ(status, name.isEmpty() ? sICCdrData::Unusable : 0);
    }

    // The reply has room for 49 files; a count beyond that is refused even when the bytes are there.
    for (const int count : {49, 50}) {
        ByteWriter reply;
        reply.i16(0).text(u"/", 51).text(u"f%d", 33).i16(std::int16_t(count));
        for (int file = 0; file < count; ++file)
            reply.u32(std::uint32_t(file)).u32(0);
        link.recorder.planReply("CDRDGDAT", reply.take());
        const auto answer = cdr.GetCDRData({}, status);
        EXPECT_EQ(answer ? std::ssize(answer->files) : -1, count == 49 ? 49 : -1);
    }
}

TEST(Replies, WithCountsBeyondTheirBytesFail)
{
    LinkedRecorder link;
    link.recorder.addRecord(1000, 4);
    cIEDrecord records(device);
    cIEDtrend trends(device);
    cIEDmeter meter(device);
    cIEDcalib calibration(device);
    meter.AddToReadingList(1);
    RecordPage page;
    QStringList texts;
    sICTrendDir directory;
    QString folder;
    std::vector<sTrendChanRcdId> made;
    int count = 0;
    const std::tuple<const char*, int, Result, std::function<Result()>> cases[] = {
        {"RCRDGIDS", 13, 144, [&] { return records.GetFirst(1, page); }},
        {"RCRDGREV", 20, 144,
         [&] {
             return records.GetEventList({1000, 4}, texts);
         }},
        {"CNFGGPCD", 80, 144, [&] { return records.GetPMUChannelsCfg(texts); }},
        {"TRNDGTDR", 70, 1, [&] { return trends.GetTrendDirNames(directory); }},
        {"TRNDCDFL", 60, 1, [&] { return trends.CreateTrendFiles({0}, folder, made); }},
        {"CNFGGMGD", 200, 144, [&] { return meter.GetMeterGroupDefs(count); }},
        {"METRREAD", 13, 144, [&] { return meter.UpdateReadingList(); }},
        {"CNFGGHCD", 100, 144, [&] { return calibration.GetChanNames(texts); }},
    };
    for (const auto& [code, size, expected, call] : cases) {
        link.recorder.planFault(code, ReplyFault::Short, size);
        EXPECT_EQ(call(), expected) << code;
        for (int seed = 0; seed < 20; ++seed) {
            link.recorder.planFault(code, ReplyFault::Garbage, seed);
            call();
        }
        EXPECT_EQ(call(), 0) << code;
    }
}

} // namespace
} // namespace zek::linkwell
