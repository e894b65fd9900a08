#include "plugins/trend_manager/trend_fixture.h"

#include "platform/core/bytes.h"

#include <QFileInfo>

namespace zek::drifter {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::uint32_t Aug12 = Aug11 + Day;
const std::uint32_t Aug13 = Aug12 + Day;

TrendFileId fileOf(std::uint32_t day, std::uint16_t signature, std::int16_t index, std::uint8_t folder, int option = 0)
{
    return {day, signature, index, folder, std::uint8_t(option << 4 | weekdayOf(day))};
}

std::vector<int> cursorsAsked(test::SimRecorder& recorder)
{
    std::vector<int> cursors;
    for (const QByteArray& request : recorder.requestData("TRNDGTFN")) {
        ByteReader reader(request);
        reader.skip(4);
        cursors.push_back(reader.i32());
    }
    return cursors;
}

TEST_F(TrendModelTest, OpensOnTheRecordersClockAndListsChannelsByFunctionAndQuantity)
{
    recorder.setCurrentTrends({{"Feeder1:Ia_mag", 0, 0x11}, {"Feeder1:Va_shl", 2, 0x12}, {"Feeder1:Freq", 0, 0x13}});
    open();
    EXPECT_EQ(model.range().from, Aug11Wall);
    EXPECT_EQ(model.range().to, Aug11Wall + 4 * Day - 1);
    // The recorder's clock runs on while the test does: a slow machine may see the next second.
    EXPECT_GE(model.now(), ClockSecond);
    EXPECT_LE(model.now(), ClockSecond + 2);
    EXPECT_THAT(channelNames(), ElementsAre("Feeder1:Freq", "VaHar[Avg]", "IaMag"));
    EXPECT_EQ(channel("Feeder1:VaHar", 2).prefix(), "Feeder1");
    EXPECT_TRUE(model.isShown(channel("Feeder1:Freq"), true));
    EXPECT_FALSE(model.isShown(channel("Feeder1:Freq"), false));
}

TEST_F(TrendModelTest, ListsABigDirectoryWholeInPagesAndNamesFilesOfAChannelOnce)
{
    recorder.addTrendFolder(Week, 3);
    for (int file = 0; file < 600; ++file)
        recorder.addTrendFile(Week, 3, fileOf(Aug12, std::uint16_t(file), std::int16_t(file), 3), "x",
                              QString("F%1:Ia_mag").arg(file), 512);
    open();
    EXPECT_THAT(cursorsAsked(recorder), ElementsAre(0, 500));
    EXPECT_EQ(model.channels().size(), 600);
    EXPECT_EQ(model.counts(all()).toTransfer, 600 * 512);
    EXPECT_THAT(recorder.requestData("TRNDTETF"), IsEmpty());
}

TEST_F(TrendModelTest, GetStoresTheFileUnderItsIdentifierAndMovesTheBytes)
{
    const TrendFileId first = fileOf(Aug12, 0x1A2B, 5, 3, 2);
    const TrendFileId second = fileOf(Aug13, 0x1A2B, 5, 3, 2);
    addRemote(Week, 3, first, "Feeder1:Va_shl");
    addRemote(Week, 3, second, "Feeder1:Va_shl");
    const qint64 bytes = trendContents(first, "Feeder1:Va_shl").size() + trendContents(second, "Feeder1:Va_shl").size();
    open();
    const ChannelSelection selected{&channel("Feeder1:VaHar", 2)};
    auto counts = model.counts(selected);
    EXPECT_EQ(counts.local, 0);
    EXPECT_EQ(counts.remote, bytes);
    EXPECT_EQ(counts.toTransfer, bytes);

    EXPECT_TRUE(model.transfer(selected, false));
    EXPECT_THAT(localFiles(), ElementsAre(nameOf(first), nameOf(second)));
    if (test::testTimeZoneName() == "UTC") {
        EXPECT_THAT(localFiles(), ElementsAre("48A0D2801A2B00050322.vrt", "48A224001A2B00050323.vrt"));
    }
    counts = model.counts({&channel("Feeder1:VaHar", 2)});
    EXPECT_EQ(counts.local, bytes);
    EXPECT_EQ(counts.remote, bytes);
    EXPECT_EQ(counts.toTransfer, 0);
    EXPECT_EQ(recorder.trendFiles().size(), 2);
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(TrendModelTest, AWiderRangeAsksOnlyAboutTheNewDaysAndANarrowerNothing)
{
    const std::uint32_t EarlierWeek = Week - 7 * Day;
    addRemote(Week, 3, fileOf(Aug12, 0x1A2B, 5, 3), "Feeder1:Ia_mag");
    addRemote(EarlierWeek, 2, fileOf(EarlierWeek + 5 * Day, 0x1A2B, 5, 2), "Feeder1:Ia_mag");
    open();
    EXPECT_EQ(recorder.requestData("TRNDGTFN").size(), 1);
    EXPECT_EQ(model.selectedTrendFiles(all()).size(), 1);

    model.setFrom(Aug11Wall - 3 * Day);
    model.refresh();
    EXPECT_EQ(recorder.requestData("TRNDGTFN").size(), 2);
    EXPECT_EQ(model.selectedTrendFiles(all()).size(), 2);

    const auto directoryListings = recorder.requestData("TRNDGTDR").size();
    model.setFrom(Aug11Wall);
    model.refresh();
    model.setFrom(Aug11Wall - Day);
    model.refresh();
    EXPECT_EQ(recorder.requestData("TRNDGTDR").size(), directoryListings);
    EXPECT_EQ(model.selectedTrendFiles(all()).size(), 1);
}

TEST_F(TrendModelTest, ALocalScanSeesAFileRewrittenInPlaceOrAdded)
{
    const TrendFileId day = fileOf(Aug12, 0x1A2B, 5, 3);
    const QString path = addLocal(day, "Feeder1:Ia_mag");
    model.openRange(ClockSecond);
    model.scanLocalFiles();
    model.scanLocalFiles();
    EXPECT_EQ(model.counts(all()).local, QFileInfo(path).size());

    // Over the same file, as a plain copy does, so that the folder's own entries stay as they were.
    const QByteArray longer = gappedTrendContents(day, "Feeder1:Ia_mag", 90, 5);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(longer);
    file.close();
    model.scanLocalFiles();
    EXPECT_EQ(model.counts(all()).local, longer.size());

    addLocal(fileOf(Aug13, 0x1A2C, 6, 3), "Feeder1:Va_mag");
    model.scanLocalFiles();
    EXPECT_THAT(channelNames(), ElementsAre("VaMag", "IaMag"));
}

} // namespace
} // namespace zek::drifter
