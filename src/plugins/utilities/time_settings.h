// The recorder's time coordination as the backup file keeps it.
#pragma once

#include "config_model/filer/filer.h"
#include "plugins/utilities/comm_port.h"

namespace zek::toolhall {

class cTimeSettings : public voran::CFiler {
public:
    explicit cTimeSettings(voran::cFilerContainer* owner = nullptr) : CFiler(owner) {}
    int GetClass() const override { return TimeClass; }
    static const voran::CFilerSection& CreateFilerSection();

    void FromTimeCoord(const linkwell::sTimeCoord& block);
    linkwell::sTimeCoord ToTimeCoord() const;

    float UTCOFFSET = 0; ///< Hours.
    int OVERRIDE1344 = 0;
    int HASDST = 0;
    int HASLOCAL = 0;
    int SHOWLOCAL = 0;
    int SHOWDST = 0;
};

} // namespace zek::toolhall
