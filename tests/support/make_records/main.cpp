// make_records DIR: writes a small set of sample records, for trying the programs and for tests.
#include "record_file/trend/voran_combined_trend.h"
#include "support/records/device_records.h"

#include <QDir>

#include <cstdio>
#include <stdexcept>
#include <string_view>

using namespace zek;
using namespace zek::orsel;
using namespace zek::test;

namespace {

struct SampleFile {
    const char* name;
    RecordBuilder (*make)(const RecordOptions&);
    RecordOptions options;
};

constexpr SampleFile SampleFiles[] = {
    {"fault.vrr", faultRecord, {}},
    {"fault_50hz_v9.vrr", faultRecord, {.version = 9, .frequency = 50}},
    {"fault_v5.vrr", faultRecord, {.version = 5}},
    {"swing.vrr", swingRecord, {}},
    {"fault_and_swing.vrr", faultAndSwingRecord, {}},
    {"continuous.vrr", continuousRecord, {}},
    {"kdrv_fault.vrr", relayFaultRecord, {Product::Kdrv}},
    {"kdrv_swing.vrr", swingRecord, {Product::Kdrv}},
    {"kdrv_events.vrr", eventLogRecord, {Product::Kdrv}},
    {"sdrv_fault.vrr", differentialFaultRecord, {Product::Sdrv}},
    {"sdrv_trend_log.vrr", trendLogRecord, {Product::Sdrv}},
    {"gdrv_fault.vrr", relayFaultRecord, {Product::Gdrv}},
    {"hdrv_mx2_fault.vrr", differentialFaultRecord, {Product::HdrvMx2}},
    {"hdrv_fault.vrr", differentialFaultRecord, {Product::Hdrv}},
};

/// Two days of one channel, and the record that links them.
void writeTrends(const QDir& folder)
{
    constexpr std::uint32_t Day = 86'400;
    const std::uint32_t start = SampleRecordSecond / Day * Day - 2 * Day;
    const RecordBuilder first = trendFile("Line 12:Ia", TrendOption::Average, start);
    const RecordBuilder second = trendFile("Line 12:Ia", TrendOption::Average, start + Day);
    const QStringList members{first.save(folder.absoluteFilePath("trend_day1.vrt")),
                              second.save(folder.absoluteFilePath("trend_day2.vrt"))};

    const QString path = folder.absoluteFilePath("trend.vrr");
    const sTrendCombinedRcdId period{OleDate::fromLocalSeconds(start).days(),
                                     OleDate::fromLocalSeconds(start + 2 * Day).days()};
    cVoranCombinedTrend linked("make_records", record_version::Latest, path, path);
    if (!linked.SetId(first.ident, period) || !linked.SetTime(first.time) || !linked.Append(members) ||
        !linked.finish())
        throw std::runtime_error("cannot write " + path.toStdString());
}

constexpr const char* Usage = "usage: make_records DIR\n"
                              "Writes a small set of sample records into DIR, which is made if need be.\n";

} // namespace

int main(int argc, char* argv[])
{
    const std::string_view argument = argc == 2 ? argv[1] : "";
    if (argument == "-h" || argument == "--help") {
        std::fputs(Usage, stdout);
        return 0;
    }
    // A folder is never named after an option: "--help" once became one.
    if (argc != 2 || argument.empty() || argument.starts_with('-')) {
        std::fputs(Usage, stderr);
        return 2;
    }
    try {
        const QDir folder(QFile::decodeName(argv[1]));
        if (!folder.mkpath("."))
            throw std::runtime_error(std::string("cannot create ") + argv[1]);
        for (const SampleFile& file : SampleFiles)
            asWrittenByDevice(file.make(file.options)).save(folder.filePath(file.name));
        writeTrends(folder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_records: %s\n", error.what());
        return 1;
    }
    return 0;
}
