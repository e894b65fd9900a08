// The recorder's unit identification as the backup file keeps it.
#pragma once

#include "config_model/filer/filer.h"
#include "console_framework/core/unit_ident.h"
#include "plugins/utilities/comm_port.h"

namespace zek::toolhall {

class cIdent : public voran::CFiler {
public:
    explicit cIdent(voran::cFilerContainer* owner = nullptr) : CFiler(owner) {}
    int GetClass() const override { return IdentClass; }
    static const voran::CFilerSection& CreateFilerSection();

    void FromUnitIdent(const keelson::sUnitIdent& unit);
    /// Names keep at most the characters of their field; one that fills it goes without a terminating zero.
    keelson::sUnitIdent ToUnitIdent() const;

    QString SERNUM;
    QString STNNAME;
    QString STNNUM;
    QString STNLOC;
    QString UNITID;
    QString COMMENT;
    int NUMCG = 0;
    int SYSFREQ = 0;
    int IEDTYPE = 0;
    QString FIRMWAREVER;
};

} // namespace zek::toolhall
