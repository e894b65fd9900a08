#include "record_file/combine/aiff_manager.h"
#include "record_file/generic_record.h"
#include "support/records/record_builder.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zek::orsel {
namespace {

using namespace test;

RecordBuilder member(int channels, int events, int version = 11, Sampling sampling = {5760, 4})
{
    RecordBuilder builder(Product::Voran, RecordType::Fault, version);
    for (int i = 0; i < channels; ++i)
        builder.addAnalog(ChannelType::FaultAnalog, QString("I%1").arg(i), std::vector<std::int16_t>(20, channels),
                          sampling);
    builder.addDigital(QString(33, 'd'), {0, 1});
    for (int i = 0; i < events; ++i)
        builder.addEvent(i, i == 0 ? "~el" : "Trip ~p1", "Line 12345").parameters[0] = integerParameter(i);
    builder.settings = "settings of " + QByteArray::number(channels);
    return builder;
}

QString target()
{
    return sandbox().path("combined.vrr");
}

CombineStatus combine(const RecordBuilder& first, const RecordBuilder& second)
{
    return CAiffManager().Combine(
        {first.save(sandbox().path("1")), second.save(sandbox().path("2")), "", sandbox().path("missing")}, {target()});
}

TEST(Combine, RenumbersChannelsAndMergesEvents)
{
    for (const int version : {6, 9, 11}) {
        ASSERT_EQ(combine(member(3, 5, version), member(2, 2, version)), CombineStatus::Ok);
        EXPECT_NE(contentsOf(target()).left(4), QByteArray(4, '\0'));
        EXPECT_TRUE(contentsOf(target()).contains("settings of 2"));

        cGenericRecord record("test", target());
        EXPECT_TRUE(record.WasRcdProcessed());
        EXPECT_EQ(record.GetSettings(), "settings of 3");
        QStringList names;
        for (int number = 0; number < record.GetNumAnlgChans(); ++number)
            names << record.GetChanHdrs(ChannelType::FaultAnalog, number).value().name;
        EXPECT_EQ(names, (QStringList{"1: I0", "1: I1", "1: I2", "2: I0", "2: I1"}));
        EXPECT_EQ(record.GetChan(4, ChannelType::FaultAnalog).value().values, std::vector<double>(20, 2));
        EXPECT_EQ(record.GetDigChanHdrs().value().at(1).name, "2: " + QString(version < 7 ? 16 : 30, 'd'));

        const std::vector<sEvent> events = record.GetEvents().value();
        ASSERT_EQ(events.size(), 7U);
        EXPECT_EQ(events[5].LogText, "~el");
        EXPECT_EQ(events[6].LogText, "2: Trip ~p1");
        EXPECT_EQ(events[6].ElementName, "2: Line 12");
        EXPECT_EQ(events[6].parameters[0], integerParameter(1));
    }
}

TEST(Combine, LeavesAMisfitOutWhole)
{
    RecordBuilder fiftyHertz = member(2, 2);
    fiftyHertz.ident.systemFrequency = 50;
    const std::pair<RecordBuilder, CombineStatus> cases[] = {
        {member(2, 2, 11, {4800, 4}), CombineStatus::SampleRateDiffers},
        {member(2, 2, 11, {5760, 5}), CombineStatus::PretriggerDiffers},
        {fiftyHertz, CombineStatus::FrequencyDiffers},
        {member(2, 2, 10), CombineStatus::VersionDiffers},
        {member(2, 2, 12), CombineStatus::VersionDiffers},
    };
    ASSERT_EQ(cQuorra::Combine({member(3, 5).save(sandbox().path("alone"))}, {sandbox().path("alone")}), 0);
    EXPECT_EQ(cGenericRecord("test", sandbox().path("alone")).GetEvents().value().size(), 5U);
    for (const auto& [misfit, status] : cases) {
        QFile::remove(target());
        EXPECT_EQ(combine(member(3, 5), misfit), status);
        EXPECT_EQ(contentsOf(target()), contentsOf(sandbox().path("alone")));
    }
}

TEST(Combine, KeepsTheOldTargetWhenItCannotStart)
{
    const QString master = member(1, 0).save(sandbox().path("1"));
    sandbox().write("combined.vrr", "old");
    CAiffManager manager;
    EXPECT_EQ(manager.Combine({}, {target()}), CombineStatus::NoMembers);
    EXPECT_EQ(manager.Combine({master}, {sandbox().path("no/folder")}), CombineStatus::TargetNotWritten);
    EXPECT_EQ(manager.Combine({"", master}, {target()}), CombineStatus::MasterUnreadable);
    EXPECT_EQ(manager.GetStatus(), CombineStatus::MasterUnreadable);
    EXPECT_EQ(contentsOf(target()), "old");
}

TEST(Combine, StreamWritersRebuildARecord)
{
    const QString original = member(2, 0).save(sandbox().path("1"));
    cAiffIO source(original, AiffMode::Read);
    source.Open();
    std::fstream stream(target().toStdString(), std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary);
    CAiffManager::WriteFileHeader(stream);
    CAiffManager::WriteRecordHeader(stream, source);
    CAiffManager::WriteChunks(stream, source, chunkId("HANL"));
    CAiffManager::WriteChunks(stream, source, chunkId("DGTL"));
    CAiffManager::WriteSettingsChunk(stream, source);
    EXPECT_EQ(CAiffManager::WriteCRCandFileSize(stream), CombineStatus::Ok);
    EXPECT_EQ(contentsOf(target()), contentsOf(original));
}

} // namespace
} // namespace zek::orsel
