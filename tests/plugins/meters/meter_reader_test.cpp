#include "plugins/meters/meter_reader.h"

#include "device_comms/linked_recorder.h"

#include <QFile>

namespace zek::meters {
namespace {

using linkwell::LinkedRecorder;
using test::sandbox;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct MeterReading : testing::Test {
    MeterReading()
    {
        const auto [meters, groups] = test::demoMeters();
        link.recorder.setMeters(meters, groups);
        link.recorder.forgetTraffic();
    }

    QString cachePath() const { return sandbox().path("Records/MeterGrp.cch"); }
    std::unique_ptr<MeterReader> connected()
    {
        auto reader = std::make_unique<MeterReader>(linkwell::device, sandbox().path("Records"));
        EXPECT_EQ(reader->connect(), std::nullopt);
        return reader;
    }
    /// Every group, as the tabs ask for them, then a read of two of them.
    void useGroups(MeterReader& reader)
    {
        for (int index = 0; index < reader.groupCount(); ++index)
            reader.group(index);
        EXPECT_EQ(reader.read(0).outcome, ReadOutcome::Layout);
        EXPECT_EQ(reader.read(0).outcome, ReadOutcome::Values);
        EXPECT_EQ(reader.read(4).outcome, ReadOutcome::Layout);
    }
    int definitionsAsked() { return int(link.recorder.requestCodes().count("CNFGGMCD")); }

    LinkedRecorder link;
};

TEST_F(MeterReading, TheCacheSparesTheNamesOnTheNextConnection)
{
    auto reader = connected();
    EXPECT_EQ(reader->groupCount(), 5);
    EXPECT_EQ(reader->cache()->state(), cMeterCache::State::Rebuilding);
    useGroups(*reader);
    EXPECT_EQ(definitionsAsked(), 7);
    EXPECT_EQ(cIEDmeter::ReadMeterChannel(0).shortName, "Line1:VaMag");
    // Drawing a key that was never read adds nothing that the file would keep.
    EXPECT_EQ(cIEDmeter::ReadMeterChannel(40).shortName, "");
    EXPECT_EQ(cIEDmeter::GetChannelInfoCount(), 7);
    reader->disconnect();
    EXPECT_EQ(QFile(cachePath()).size(), 184 + 160 * 5 + 68 * (7 + 1));

    link.recorder.forgetTraffic();
    reader = connected();
    EXPECT_EQ(reader->cache()->state(), cMeterCache::State::Loaded);
    useGroups(*reader);
    EXPECT_EQ(definitionsAsked(), 0);
    EXPECT_EQ(cIEDmeter::ReadMeterChannel(0).shortName, "Line1:VaMag");
    const QByteArray before = test::contentsOf(cachePath());
    reader->disconnect(); // nothing new was learnt
    EXPECT_EQ(test::contentsOf(cachePath()), before);

    // A group not read before: its channels are asked for, and the file grows by them.
    reader = connected();
    EXPECT_EQ(reader->read(1).outcome, ReadOutcome::Layout);
    EXPECT_EQ(definitionsAsked(), 3);
    reader->disconnect();
    EXPECT_EQ(QFile(cachePath()).size(), 184 + 160 * 5 + 68 * (10 + 1));
    EXPECT_THAT(sandbox().prompts.texts(), IsEmpty());
}

TEST_F(MeterReading, NewSettingsOrADamagedFileRebuildTheCache)
{
    auto reader = connected();
    useGroups(*reader);
    reader->disconnect();
    const QByteArray good = test::contentsOf(cachePath());

    link.recorder.changeSettings();
    reader = connected();
    EXPECT_EQ(reader->cache()->state(), cMeterCache::State::Rebuilding);
    EXPECT_FALSE(QFile::exists(cachePath()));
    EXPECT_THAT(sandbox().prompts.texts(), IsEmpty());
    useGroups(*reader);
    reader->disconnect();
    EXPECT_NE(test::contentsOf(cachePath()), good);

    sandbox().write("Records/MeterGrp.cch", test::contentsOf(cachePath()).chopped(68));
    link.recorder.forgetTraffic();
    reader = connected();
    EXPECT_THAT(sandbox().prompts.texts(), ElementsAre("Cache File Corrupted"));
    EXPECT_EQ(sandbox().prompts.messages[0].caption, "Reading Cache File");
    EXPECT_EQ(reader->cache()->state(), cMeterCache::State::Rebuilding);
    useGroups(*reader);
    EXPECT_EQ(definitionsAsked(), 7);
}

TEST_F(MeterReading, NoFileWithoutAGroupListOrASettingsIdentity)
{
    link.recorder.planFault("CNFGGMGD", test::ReplyFault::Refuse);
    auto reader = std::make_unique<MeterReader>(linkwell::device, sandbox().path("Records"));
    EXPECT_NE(reader->connect(), std::nullopt);
    EXPECT_EQ(reader->read(0).outcome, ReadOutcome::Failed);
    reader.reset();
    EXPECT_FALSE(QFile::exists(cachePath()));

    link.recorder.planFault("CNFGGSIN", test::ReplyFault::Refuse);
    reader = connected();
    EXPECT_EQ(reader->cache()->state(), cMeterCache::State::Unused);
    EXPECT_EQ(reader->read(0).outcome, ReadOutcome::Layout);
    reader.reset();
    EXPECT_FALSE(QFile::exists(cachePath()));
}

TEST_F(MeterReading, AFailedReadAfterAGroupChangeLeavesNoGroupLoaded)
{
    auto reader = connected();
    EXPECT_EQ(reader->read(0).outcome, ReadOutcome::Layout);
    link.recorder.planFault("METRREAD", test::ReplyFault::Refuse);
    EXPECT_EQ(reader->read(1).outcome, ReadOutcome::Failed);
    EXPECT_EQ(reader->loadedGroup(), -1);
    EXPECT_EQ(reader->read(0).outcome, ReadOutcome::Layout);
    EXPECT_EQ(reader->read(7).outcome, ReadOutcome::Failed);

    const QByteArrayList reads = link.recorder.requestData("METRREAD");
    ASSERT_FALSE(reads.isEmpty());
    EXPECT_EQ(reads.last().left(2), QByteArray("\x04\x00", 2)); // only the analog group's four keys

    reader->shutDown();
    EXPECT_EQ(reader->read(0).outcome, ReadOutcome::ShutDown);
}

} // namespace
} // namespace zek::meters
