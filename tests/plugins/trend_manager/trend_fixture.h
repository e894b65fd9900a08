// A trend model of a device whose recorder is simulated, and the trend files that a test lays out on both sides.
#pragma once

#include "console_framework/ui/bridgedeck_doc_base.h"
#include "device_comms/services/ied_connection.h"
#include "device_comms/services/ied_trend.h"
#include "plugins/trend_manager/model/trend_model.h"
#include "support/running_skiffer.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"

#include <gmock/gmock.h>

namespace zek::drifter {

using test::eventContents;
using test::sandbox;
using test::trendContents;
using test::TrendFileId;

/// The second count of 00:00 of that date in the tests' zone: a recorder there names its day's files by it.
std::uint32_t localMidnight(int year, int month, int day);
/// The weekday code, 0 for Sunday, that a file of the day that begins at `seconds` carries.
std::uint8_t weekdayOf(std::uint32_t seconds);

/// 2008-08-14 10:00, a Thursday, as the recorder's clock reads it: a local date and time, whatever the zone.
constexpr std::uint32_t ClockSecond = 1218708000;
constexpr std::uint32_t Day = 86400;
/// 2008-08-11 00:00 as the model keeps dates (a local date and time read as if it were UTC).
constexpr LocalSeconds Aug11Wall = 1218412800;
/// The same moment as a second count: the first day of the range that the model opens on.
inline const std::uint32_t Aug11 = localMidnight(2008, 8, 11);
/// The Sunday on which the recorder's trend week of the clock's day begins.
inline const std::uint32_t Week = Aug11 - Day;
/// The trended channel of most tests.
constexpr auto Channel = "Feeder1:Ia_mag";

/// The same, in two stretches: `minutes` of samples, a gap, and `minutes` again.
QByteArray gappedTrendContents(const TrendFileId& id, const QString& channelName, int minutes, int gapMinutes);
/// The name under which the console keeps the file of that id.
QString nameOf(const TrendFileId& id);

struct TrendModelTest : testing::Test {
    TrendModelTest();

    void connect();
    /// Connects, and opens the model on the recorder's clock.
    void open();
    /// On the recorder, listed with that size, and with a channel name in its details.
    void addRemote(std::uint32_t folderStamp, int folder, const TrendFileId& id, const QString& name, int size = 0);
    /// In the device folder under its own name.
    QString addLocal(const TrendFileId& id, const QString& name);
    QStringList localFiles() const;
    const TrendChannel& channel(const QString& shownName, std::uint16_t option = 0) const;
    ChannelSelection all() const;
    QStringList channelNames() const;
    QStringList messages() const { return sandbox().prompts.texts(); }

    test::RunningSkiffer skiffer;
    test::SimRecorder recorder;
    keelson::cBridgedeckDocBase document;
    linkwell::cIEDConnection connection{"Bay 4"};
    /// Made once connected, since a service joins the link when it is made.
    std::unique_ptr<linkwell::cIEDtrend> service;
    TrendModel model;
};

} // namespace zek::drifter
