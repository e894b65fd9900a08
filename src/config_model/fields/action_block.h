// What the recorder does when a state is entered or left.
#pragma once

#include "config_model/filer/filer_element.h"

namespace zek::voran {

class CActionBlock : public CFilerElement {
public:
    bool ConvertIn(CFiler& owner, const QString& text, int systemFrequency) override;
    std::optional<QString> ConvertOut(const CFiler& owner, int version, int systemFrequency) const override;

    bool enable = false;
    bool faultRecording = false;
    bool swingRecording = false;
    bool log = false;
    bool notify = false;
    bool crossTrigger = false;
    unsigned priority = 1;     ///< 0 to 3.
    unsigned alarmContact = 0; ///< 1 to 7; 0 for none.
};

} // namespace zek::voran
