// The facade's answers from a record of our own recorders.
#pragma once

#include "record_info/record_source.h"

#include <memory>

namespace zek::orsel {
class cGenericRecord;
}

namespace zek::brevet {

class NativeSource final : public RecordSource {
public:
    /// Borrows the facade's owner, since the facade reopens or drops the record while this source lives.
    explicit NativeSource(const std::unique_ptr<orsel::cGenericRecord>& record) : m_record(record) {}

    std::optional<orsel::sRcdIdent> recordId() const override;
    QString modelType() const override;
    QString serialNumber() const override;
    QString iedName() const override;
    QString stationName() const override;

    std::optional<orsel::sRcdTime> timeInfo() const override;
    QString triggerTime() const override;
    QString triggerDate() const override;
    QString firstSampleTimeOfDay() const override;
    OleDate oleTriggerTime() const override;
    QString firstSampleStamp() const override { return {}; }
    std::optional<double> triggerInstant() const override { return std::nullopt; }
    QString triggerEvent() const override;

private:
    orsel::sRcdIdent identity() const { return recordId().value_or(orsel::sRcdIdent{}); }

    const std::unique_ptr<orsel::cGenericRecord>& m_record;
};

} // namespace zek::brevet
