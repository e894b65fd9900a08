#include "targets.h"

#include "console_framework/ui/bridgedeck_doc_base.h"
#include "device_comms/services/ied_connection.h"
#include "device_comms/services/ied_trend.h"
#include "platform/core/files.h"
#include "plugins/trend_manager/model/trend_model.h"
#include "support/records/record_builder.h"
#include "support/running_skiffer.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"

#include <QDir>

#include <benchmark/benchmark.h>

namespace zek::drifter {
namespace {

constexpr int Folders = 90;
constexpr int DaysAFolder = 7;
constexpr std::uint32_t Day = 86400;
/// A Sunday; the recorder's clock stands at the end of the last folder.
constexpr std::uint32_t FirstDay = 1210464000;
constexpr std::uint32_t LastDay = FirstDay + (Folders * DaysAFolder - 1) * Day;

test::TrendFileId fileOf(int folder, int day, int channel)
{
    const std::uint32_t seconds = FirstDay + std::uint32_t(folder * DaysAFolder + day) * Day;
    return {seconds, std::uint16_t(0x1000 + channel), std::int16_t(channel), std::uint8_t(folder),
            std::uint8_t((seconds / Day + 4) % 7)};
}

/// One trend file with a few samples, named by `id`.
QByteArray contentsOf(const test::TrendFileId& id, int channel)
{
    test::RecordBuilder record(orsel::Product::Voran, orsel::RecordType::Trend);
    record.time = {.seconds = id.seconds};
    record.header.setIdentifier({id.seconds, id.signature, id.index});
    record.header.identification[8] = id.folder;
    record.header.identification[9] = id.flags;
    record.addTrend(orsel::ChannelType::TrendMagnitude, QString("Bay%1:Ia_mag").arg(channel), id.seconds, 60,
                    {1, 2, 3, 4, 5, 6, 7, 8});
    return *readFile(record.save(test::sandbox().path("built.vrt")));
}

/// A recorder of 90 directories of seven days of that many channels, and a device folder that holds the same files.
struct TrendDevice {
    explicit TrendDevice(int channels) : folder(test::sandbox().path(QString("trends%1").arg(channels)))
    {
        document.mCurrentIED.name = "Bay 4";
        document.mCurrentIED.recordsFolder = folder;
        const bool made = QDir().mkpath(folder) && QDir(folder).isEmpty();
        recorder.setClock(LastDay + 12 * 3600);
        recorder.clearTrends();
        recorder.setCurrentTrends({});
        for (int number = 0; number < Folders; ++number) {
            std::vector<test::ListedTrendFile> listed;
            for (int day = 0; day < DaysAFolder; ++day) {
                for (int channel = 0; channel < channels; ++channel) {
                    const test::TrendFileId id = fileOf(number, day, channel);
                    const linkwell::sTrendChanRcdId named{id.seconds, id.signature, id.index, id.folder, id.flags};
                    const QByteArray contents = made ? contentsOf(id, channel) : QByteArray();
                    if (made && !replaceFile(QDir(folder).filePath(named.localFileName()), contents))
                        throw std::runtime_error("cannot write a trend file");
                    listed.push_back({id, 3000});
                }
            }
            recorder.addTrendListing(FirstDay + std::uint32_t(number * DaysAFolder) * Day, number, listed);
        }
        connection.Connect(linkwell::eConnectMode::Network, nullptr, recorder.address(), nullptr);
        keelson::sIED_Identification identification;
        connection.GetIED_Identification(identification);
        document.SetIED_Identification(identification);
        service = std::make_unique<linkwell::cIEDtrend>("Bay 4");
    }

    /// Every day of every directory.
    void openAll(TrendModel& model) const
    {
        model.setService(service.get());
        model.open();
        model.setFrom(FirstDay);
        model.refresh();
    }

    QString folder;
    test::SimRecorder recorder;
    test::RunningSkiffer skiffer;
    keelson::cBridgedeckDocBase document;
    linkwell::cIEDConnection connection{"Bay 4"};
    std::unique_ptr<linkwell::cIEDtrend> service;
};

void firstScan(benchmark::State& state, int channels)
{
    const TrendDevice device(channels);
    for (auto _ : state) {
        TrendModel model(device.folder);
        device.openAll(model);
        if (model.fileCount() != std::size_t(Folders * DaysAFolder * channels))
            state.SkipWithError("the scan missed files");
    }
}

void refresh(benchmark::State& state)
{
    const TrendDevice device(60);
    TrendModel model(device.folder);
    device.openAll(model);
    for (auto _ : state) {
        model.scanLocalFiles();
        model.forgetScannedRange();
        model.setFrom(FirstDay);
        model.refresh();
    }
}

BENCHMARK_CAPTURE(firstScan, small, 6)->Name("trend_scan/3780")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstScan, large, 60)->Name("trend_scan/37800")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(refresh)->Name("trend_scan/refresh")->UseRealTime()->Unit(benchmark::kMillisecond);
ZEK_BENCH_TARGET("trend_scan/37800", "trend_scan/3780", 12);
ZEK_BENCH_TARGET("trend_scan/refresh", "trend_scan/37800", 1.0 / 5);

} // namespace
} // namespace zek::drifter
