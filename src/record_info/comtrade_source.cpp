// Identity and times read from a COMTRADE configuration.
#include "record_info/comtrade_source.h"

#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "record_info/comtrade/comtrade_reader.h"
#include "toolkit/graph/data/y_record.h"

namespace zek::brevet {

std::optional<orsel::sRcdIdent> ComtradeSource::recordId() const
{
    constexpr int fieldLength = 20;
    const ComtradeConfiguration& configuration = m_reader.configuration();
    const QString id = configuration.id.left(fieldLength);
    return orsel::sRcdIdent{.productName = "COMTRADE",
                            .model = "COMTRADE",
                            .serialNumber = "COMREADE",
                            .settingsVersion = QString::number(int(configuration.revision)),
                            .systemFrequency = m_reader.getSystemFrequency(),
                            .stationName = configuration.station.left(fieldLength),
                            .stationNumber = id,
                            .location = id,
                            .unitId = id};
}

QString ComtradeSource::serialNumber() const
{
    return stationName() + '_' + m_reader.configuration().id;
}

QString ComtradeSource::iedName() const
{
    return "COMTRADE_" + serialNumber();
}

QString ComtradeSource::stationName() const
{
    return m_reader.configuration().station;
}

QString ComtradeSource::triggerTime() const
{
    return m_reader.configuration().triggerStamp;
}

QString ComtradeSource::triggerDate() const
{
    return triggerTime().section(',', 0, 0);
}

QString ComtradeSource::firstSampleTimeOfDay() const
{
    return firstSampleStamp().section(',', 1, 1);
}

QString ComtradeSource::firstSampleStamp() const
{
    return m_reader.configuration().firstSampleStamp;
}

std::optional<double> ComtradeSource::triggerInstant() const
{
    if (m_record.isEmpty())
        return std::nullopt;
    const ComtradeRevision revision = m_reader.configuration().revision;
    const auto trigger = parseStamp(triggerTime(), revision);
    const auto first = parseStamp(firstSampleStamp(), revision);
    if (!trigger || !first) {
        prompts::warn(format("Invalid %s information in the COMTRADE configuration file",
                             trigger ? "first data point" : "trigger time"));
        return std::nullopt;
    }
    return double(trigger->seconds - first->seconds) + (trigger->fraction - first->fraction) +
           m_record.getDomainValue(0);
}

} // namespace zek::brevet
