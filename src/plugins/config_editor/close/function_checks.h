// The checks that run before a configuration is saved: functions that saving would drop or that would misbehave.
#pragma once

#include <QStringList>

#include <vector>

namespace zek::voran {
class CVoranCfg;
}

namespace zek::cfgedit {

struct FunctionCheck {
    QString explanation;
    /// The display names of the functions found.
    QStringList functions;
};

/// In the order the user is asked about them; a check that found nothing is left out.
std::vector<FunctionCheck> checkFunctions(const voran::CVoranCfg& cfg);

} // namespace zek::cfgedit
