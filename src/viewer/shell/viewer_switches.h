// The switches that the viewer's command line takes, each after '-' or '/', in any letter case.
#pragma once

#include <QStringView>

#include <array>

namespace zek::sarvex::viewer_switch {

/// Alone on the line: records the program as the user's viewer, and ends.
inline constexpr QStringView registerOnly = u"REGSERVER";
/// Started for an automation client: hidden until a client shows a record.
inline constexpr QStringView embedding = u"Embedding";
inline constexpr QStringView automation = u"Automation";

inline constexpr std::array all = {registerOnly, embedding, automation};

} // namespace zek::sarvex::viewer_switch
