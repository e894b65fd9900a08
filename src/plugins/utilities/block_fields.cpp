#include "plugins/utilities/block_fields.h"

#include "plugins/utilities/comm_port.h"
#include "plugins/utilities/notify_settings.h"

namespace zek::toolhall {

using linkwell::sICRecTrendParams;
using linkwell::sRecordingParams;
using linkwell::sStorageAlarm;

namespace {

/// The fields of a recording part, under the block's member `part`.
template <typename Block, typename Part>
void addRecording(cBlockFields<Block>& fields, Part Block::*part)
{
    // The minimum length is no field of its own: a save makes it the normal length.
    for (auto member :
         {&sRecordingParams::normalLength, &sRecordingParams::maximumLength, &sRecordingParams::preTrigger,
          &sRecordingParams::postTrigger, &sRecordingParams::ringBufferLength})
        fields.add([ part, member ](auto& block) -> auto& { return (block.*part).*member; });
    for (auto member : {&sRecordingParams::sampleRate, &sRecordingParams::enabled, &sRecordingParams::triggerMode})
        fields.add([ part, member ](auto& block) -> auto& { return (block.*part).*member; });
}

/// The fields of a storage alarm, which `alarm` gives of the block.
template <typename Block, typename Alarm>
void addAlarm(cBlockFields<Block>& fields, Alarm alarm)
{
    for (auto member :
         {&sStorageAlarm::contact, &sStorageAlarm::recycle, &sStorageAlarm::enabled, &sStorageAlarm::limit})
        fields.add([ alarm, member ](auto& block) -> auto& { return alarm(block).*member; });
}

} // namespace

template <>
const cBlockFields<keelson::sUnitIdent>& blockFields()
{
    using keelson::sUnitIdent;
    static const auto fields = cBlockFields<sUnitIdent>().members(
        &sUnitIdent::serialNumber, &sUnitIdent::stationName, &sUnitIdent::stationNumber, &sUnitIdent::location,
        &sUnitIdent::unitId, &sUnitIdent::comments, &sUnitIdent::generation, &sUnitIdent::systemFrequency,
        &sUnitIdent::deviceType, &sUnitIdent::firmwareVersion);
    return fields;
}

template <>
const cBlockFields<sICRecTrendParams>& blockFields()
{
    static const auto fields = [] {
        cBlockFields<sICRecTrendParams> made;
        made.add([](auto& block) -> auto& { return block.storage.diskFull; });
        made.add([](auto& block) -> auto& { return block.storage.action; });
        addAlarm(
            made, [](auto& block) -> auto& { return block.storage.alarm; });
        addRecording(made, &sICRecTrendParams::highSpeed);
        addRecording(made, &sICRecTrendParams::lowSpeed);
        made.add([](auto& block) -> auto& { return block.trend.full; });
        made.add([](auto& block) -> auto& { return block.trend.action; });
        made.add([](auto& block) -> auto& { return block.trend.reserved; });
        addAlarm(
            made, [](auto& block) -> auto& { return block.trend.alarm; });
        return made;
    }();
    return fields;
}

template <>
const cBlockFields<linkwell::sTimeCoord>& blockFields()
{
    using linkwell::sTimeCoord;
    // How the recorder shows its time goes at once, never with a Save: it is no field of the user's there.
    static const auto fields = cBlockFields<sTimeCoord>().members(&sTimeCoord::utcOffset, &sTimeCoord::override1344,
                                                                  &sTimeCoord::hasDst, &sTimeCoord::hasLocal);
    return fields;
}

template <>
const cBlockFields<PasswordTexts>& blockFields()
{
    static const auto fields = [] {
        cBlockFields<PasswordTexts> made;
        for (std::size_t level = 0; level < PasswordTexts().size(); ++level)
            made.add([level](auto& texts) -> auto& { return texts[level]; });
        return made;
    }();
    return fields;
}

template <>
const cBlockFields<cCommPort>& blockFields()
{
    static const auto fields = cBlockFields<cCommPort>().members(
        &cCommPort::PORT1BAUD, &cCommPort::SCADA_MODE, &cCommPort::SCADA_BAUD, &cCommPort::SCADA_PARITY,
        &cCommPort::SCADA_SLAVEADDR, &cCommPort::SCADA_TIMEOUT, &cCommPort::SCADA_TCPIPPORT,
        &cCommPort::SCADA_MASTERIPADDR, &cCommPort::PORT2BAUD, &cCommPort::MODEM, &cCommPort::MODEMINSTALLED,
        &cCommPort::LANINSTALLED, &cCommPort::LANIPADDRESS, &cCommPort::MODEMINIT, &cCommPort::m_nIntModemBaud,
        &cCommPort::m_strIntModemInit, &cCommPort::m_nPMUID, &cCommPort::m_nPMUMode, &cCommPort::m_strDCAddress,
        &cCommPort::m_nDCPort);
    return fields;
}

template <>
const cBlockFields<cNotify>& blockFields()
{
    static const auto fields = cBlockFields<cNotify>().members(
        &cNotify::phoneNumber, &cNotify::ipAddress, &cNotify::unreadAddress, &cNotify::connectionMode,
        &cNotify::redialInterval, &cNotify::maxAttempts, &cNotify::newRecordFlag, &cNotify::minPriority);
    return fields;
}

} // namespace zek::toolhall
