// Keeps a recorder's meter groups and channel definitions in its records folder, so that a new connection need not
// fetch them again while the recorder's settings stay the same.
#pragma once

#include "device_comms/services/ied_meter.h"
#include "plugins/meters/cache_file.h"

#include <map>

class QWidget;

namespace zek::meters {

using linkwell::cIEDmeter;
using linkwell::Result;

inline const QString meterCacheName = QStringLiteral("MeterGrp.cch");

/// One for each connection of the meter views. Fills the meter services' shared channel map from the file when the
/// file matches the recorder, and otherwise collects what the pages fetch and writes it when it is released.
class cMeterCache {
public:
    enum class State {
        Unused,     ///< Not initialised, or the recorder cannot be told from another: neither read nor written.
        Loaded,     ///< Served from the file.
        Rebuilding, ///< Collecting the groups from the recorder.
    };

    /// The file lies in the device's records folder.
    explicit cMeterCache(const QString& recordsFolder, const QString& fileName = meterCacheName);
    cMeterCache(const cMeterCache&) = delete;
    cMeterCache& operator=(const cMeterCache&) = delete;
    /// Writes the file when needed.
    virtual ~cMeterCache();

    /// Asks the recorder for its group list and compares it and the settings identity with the file. Gives 0, or the
    /// service's error when the list is refused; then nothing changes.
    Result Initialize(cIEDmeter& service, int& groupCount);
    Result GetSingleMeterGroup(cIEDmeter& service, int index, sMeterGroupDef& group);
    /// Writes the file if it was rebuilt or the recorder has told more channels than it held; reports failures.
    void WrapUp();

    State state() const { return m_state; }
    const QString& path() const { return m_path; }

private:
    void rebuild(cIEDmeter& service, int groupCount);
    void dropFile() const;
    std::vector<CachedChannel> channelsToWrite() const;

    QString m_path; ///< Empty when the device has no records folder.
    State m_state = State::Unused;
    sICSettingsInfo m_identity;
    int m_recordsRead = 0;
    std::vector<std::optional<sMeterGroupDef>> m_groups;
    /// The records as the file had them.
    std::map<std::int16_t, QByteArray> m_readRecords;
};

} // namespace zek::meters
