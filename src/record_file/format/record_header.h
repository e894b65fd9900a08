// What a record says about itself: its kind, the device that made it and its time.
#pragma once

#include "record_file/format/record_version.h"

#include <QString>

#include <array>
#include <cstdint>

namespace zek::orsel {

/// The record type word: the kind of a record as every caller sees it. The values are bit sets.
enum class RecordType : std::uint16_t {
    Unknown = 0,
    Fault = 1,
    Swing = 2,
    FaultAndSwing = 3,
    Event = 4,
    TrendLog = 8,
    FaultSwingAndTrend = 11,
    Trend = 16,
    Settings = 32,
    LinkedTrend = 64,
    EventLog = 128,
    Continuous = 256,
};

/// Whether `type` has a bit of `part`: a fault and swing record includes `RecordType::Fault`.
constexpr bool includes(RecordType type, RecordType part)
{
    return (static_cast<unsigned>(type) & static_cast<unsigned>(part)) != 0;
}

/// "fault", "swing", "fault & swing" and so on; "unknown" for a type without a name.
QString recordTypeName(RecordType type);

enum class Product : std::uint16_t {
    Unknown = 0,
    Voran = 1,   ///< Recorder.
    Kdrv = 2,    ///< Line protection relay.
    Sdrv = 3,    ///< Transformer protection relay.
    Gdrv = 4,    ///< Feeder protection relay.
    Hdrv = 5,    ///< Bus protection relay.
    HdrvMx2 = 21 ///< Told from `Hdrv` only by `cGenericRecord::GetProductType`.
};

/// The product that a product name stands for, in any case; never `HdrvMx2`.
Product productOf(const QString& productName);

/// How the values of a trend channel were reduced to one an interval. Three bits: 5 to 7 can occur and mean nothing.
enum class TrendOption : std::uint8_t { Damped, Undamped, Average, Minimum, Maximum };

/// The device's own name for a record.
struct sRcdIdentifier {
    std::uint32_t seconds = 0;   ///< Since 1970; 0 when the record has no identifier.
    std::uint16_t fraction = 0;  ///< Milliseconds in bits 15 to 6, record kind in 3 and 2, member in 1 and 0.
    std::int16_t trendIndex = 0; ///< In trend files; -1 for the trend events of a day.

    bool operator==(const sRcdIdentifier&) const = default;
};

/// The period of a linked trend record, in local days since 1899-12-30.
struct sTrendCombinedRcdId {
    double from = 0;
    double to = 0;
};

struct sRcdHeader {
    /// As stored. Before version 4 their meaning depends on the product: ask `cQuorra::GetRecordType`.
    std::uint16_t typeBits = 0;
    std::uint16_t version = record_version::Latest;
    std::uint16_t priority = 0;
    std::array<std::uint8_t, 4> reserved{};
    /// Read and set through the functions below, according to the kind of record.
    std::array<std::uint8_t, 16> identification{};
    /// The active setting group of a relay, 1 to 8; 0 when not recorded.
    std::int16_t settingGroup = 0;
    std::array<std::uint8_t, 14> reservedTail{};

    sRcdIdentifier identifier() const;
    void setIdentifier(const sRcdIdentifier& identifier);

    /// Of a linked trend record.
    sTrendCombinedRcdId trendPeriod() const;
    void setTrendPeriod(const sTrendCombinedRcdId& period);

    /// Of a trend file.
    TrendOption trendOption() const;
    void setTrendOption(TrendOption option);

    bool operator==(const sRcdHeader&) const = default;
};

/// The device that made the record. The first texts hold 50 characters, the station's and the unit's 20.
struct sRcdIdent {
    QString productName;
    QString model;
    std::array<std::uint8_t, 51> reservedAfterModel{};
    QString serialNumber;
    std::array<std::uint8_t, 102> reservedAfterSerial{};
    QString settingsVersion; ///< A decimal number.
    std::uint8_t padding = 0;
    std::int32_t systemFrequency = 0; ///< Nominal, in hertz.
    QString stationName;
    QString stationNumber;
    QString location;
    QString unitId;

    bool operator==(const sRcdIdent&) const = default;
};

struct sRcdTime {
    std::uint32_t seconds = 0; ///< Since 1970-01-01 00:00 UTC.
    std::uint32_t microseconds = 0;
    std::uint32_t reserved = 0;
    std::uint32_t irigSync = 0; ///< Not 0 when the device's clock followed IRIG-B.
    std::uint16_t reservedTail = 0;

    bool operator==(const sRcdTime&) const = default;
};

/// The content of the first chunk of every record.
struct HeaderBlock {
    sRcdHeader header;
    sRcdIdent ident;
    sRcdTime time;
};

/// The marker that follows a record's derived channels.
struct sRcdInfo {
    static constexpr std::uint32_t Processed = 1;

    std::uint32_t processed = 0;
    std::array<std::uint8_t, 22> reserved{};
};

} // namespace zek::orsel
