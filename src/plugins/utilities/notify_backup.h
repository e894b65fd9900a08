// The recorder's notification settings as the backup file keeps them.
#pragma once

#include "config_model/filer/filer.h"
#include "config_model/filer/value_text.h"
#include "plugins/utilities/comm_port.h"

namespace zek::toolhall {

class cNotifyBackup : public voran::CFiler {
public:
    explicit cNotifyBackup(voran::cFilerContainer* owner = nullptr) : CFiler(owner) {}
    int GetClass() const override { return NotifyClass; }
    static const voran::CFilerSection& CreateFilerSection();

    void FromNotifyInfo(const linkwell::sNotifyInfo& block);
    linkwell::sNotifyInfo ToNotifyInfo() const;

    QString PHONENUMBER;
    voran::uIPAddress IPADDRESS;
    int CONNECTIONMODE = 0;
    int REDIALINTERVAL = 0;
    int MAXATTEMPTS = 0;
    int NEWRCDNOTIFYFLAG = 0;
    int MINPRIORITY = 0;
};

} // namespace zek::toolhall
