// The service of continuous disturbance recording.
#pragma once

#include "device_comms/link/comm_base.h"

#include <cstdint>

namespace zek::linkwell {

struct sICCdrRecRequest {
    std::uint32_t start = 0;  ///< Seconds since 1970.
    std::uint32_t length = 0; ///< Seconds.
};

/// The files into which the recorder has cut a period.
struct sICCdrData {
    /// `Unusable` is no recorder's word: the reply came, but its names or its count cannot be used.
    enum Status : std::int16_t { Made = 0, Rebooting = -1, Busy = -2, Failed = -5, Unusable = INT16_MIN };

    struct File {
        std::uint32_t start = 0; ///< Seconds since 1970.
        std::uint32_t secondValue = 0;
        QString name; ///< The recorder's name pattern, filled with the two values.
    };

    std::int16_t status = Made;
    QString folder;          ///< Ends with its separator.
    std::vector<File> files; ///< None when the recorder holds no data for the period.
};

class cCDR : public cCommBase {
public:
    explicit cCDR(const QString& deviceName);

    virtual Result SafeShutdown();
    virtual Result EraseCDRData();
    /// Gives nothing, with the status `Failed`, when no reply came, and `Unusable` when one came that cannot be used;
    /// without a link the status is left alone.
    virtual std::optional<sICCdrData> GetCDRData(const sICCdrRecRequest& request, std::int16_t& status);
    /// Both folders end with their separator. `Ok` only when every file arrived; `lastTransfer` tells which did.
    virtual Result GetCDRRecords(const QString& remoteFolder, const QString& localFolder, const QStringList& names);
};

} // namespace zek::linkwell
