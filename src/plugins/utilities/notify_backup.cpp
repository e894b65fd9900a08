#include "plugins/utilities/notify_backup.h"

#include "config_model/filer/filer_section.h"
#include "platform/net/routes.h"

namespace zek::toolhall {

namespace {

constexpr int phoneNumberLength = 32; // a full number fills its field

} // namespace

const voran::CFilerSection& cNotifyBackup::CreateFilerSection()
{
    static const voran::CFilerSection schema = voran::CFilerSection("NOTIFY", NotifyClass)
                                                   .LoadCfgType(&cNotifyBackup::PHONENUMBER, "PHONENUMBER")
                                                   .LoadCfgType(&cNotifyBackup::IPADDRESS, "IPADDRESS")
                                                   .LoadCfgType(&cNotifyBackup::CONNECTIONMODE, "CONNECTIONMODE")
                                                   .LoadCfgType(&cNotifyBackup::REDIALINTERVAL, "REDIALINTERVAL")
                                                   .LoadCfgType(&cNotifyBackup::MAXATTEMPTS, "MAXATTEMPTS")
                                                   .LoadCfgType(&cNotifyBackup::NEWRCDNOTIFYFLAG, "NEWRCDNOTIFYFLAG")
                                                   .LoadCfgType(&cNotifyBackup::MINPRIORITY, "MINPRIORITY");
    return schema;
}

void cNotifyBackup::FromNotifyInfo(const linkwell::sNotifyInfo& block)
{
    PHONENUMBER = block.phoneNumber.left(phoneNumberLength);
    IPADDRESS.value = net::parseAddress(block.ipAddress).value_or(0);
    CONNECTIONMODE = int(block.connectionMode);
    REDIALINTERVAL = int(block.redialInterval);
    MAXATTEMPTS = int(block.maxAttempts);
    NEWRCDNOTIFYFLAG = int(block.notifyNewRecord);
    MINPRIORITY = int(block.minPriority);
}

linkwell::sNotifyInfo cNotifyBackup::ToNotifyInfo() const
{
    linkwell::sNotifyInfo block;
    block.phoneNumber = PHONENUMBER.left(phoneNumberLength);
    block.ipAddress = IPADDRESS.value ? net::formatAddress(IPADDRESS.value) : QString();
    block.connectionMode = std::uint32_t(CONNECTIONMODE);
    block.redialInterval = std::uint32_t(REDIALINTERVAL);
    block.maxAttempts = std::uint32_t(MAXATTEMPTS);
    block.notifyNewRecord = std::uint32_t(NEWRCDNOTIFYFLAG);
    block.minPriority = std::uint32_t(MINPRIORITY);
    return block;
}

} // namespace zek::toolhall
