// The model and protocol versions that a recorder reports.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace zek::keelson {

struct sIED_Identification {
    static constexpr int wireSize = 100;

    /// Bytes missing at the end count as zero.
    static sIED_Identification fromBytes(const QByteArray& bytes);

    std::uint16_t modelNumber = 0;
    std::int16_t requiredSettingsVersion = 0;
    std::int16_t commVersion = 0;
    QString serialNumber;
    QString modelSuffix;           ///< Meaningful from communication version 8 on.
    std::uint16_t statusFlags = 0; ///< Meaningful from communication version 9 on.

    bool operator==(const sIED_Identification&) const = default;
};

} // namespace zek::keelson
