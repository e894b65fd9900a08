// The names, model and firmware version that a recorder reports.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace zek::keelson {

struct sUnitIdent {
    static constexpr int wireSize = 154;
    /// The characters of each name's field; one of that length fills it without a terminating zero.
    static constexpr int nameWidth = 21;

    /// Bytes missing at the end count as zero.
    static sUnitIdent fromBytes(const QByteArray& bytes);
    /// Names are cut to `nameWidth` characters, the firmware version to 21.
    QByteArray toBytes() const;

    QString serialNumber;
    QString stationName;
    QString stationNumber;
    QString location;
    QString unitId;
    QString comments;
    std::int16_t generation = 0;      ///< The number of channel groups, also taken as the model code.
    std::int16_t systemFrequency = 0; ///< Hz.
    std::int16_t deviceType = 0;
    QString firmwareVersion;

    bool operator==(const sUnitIdent&) const = default;
};

} // namespace zek::keelson
