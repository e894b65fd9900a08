// The switches that the viewer's command line takes, each after '-' or '/', in any letter case.
#pragma once

#include "platform/core/text.h"

#include <QString>

#include <array>
#include <optional>

namespace zek::sarvex::viewer_switch {

enum class Meaning {
    /// Alone on the line: records the program as the user's viewer, and ends.
    RegisterOnly,
    /// Started for an automation client: hidden until a client shows a record.
    Embedded,
};

struct Switch {
    QStringView name;
    Meaning meaning;
};

/// Every switch that the command line takes; nothing else reads one.
inline constexpr std::array all = {Switch{u"REGSERVER", Meaning::RegisterOnly}, Switch{u"Embedding", Meaning::Embedded},
                                   Switch{u"Automation", Meaning::Embedded}};

/// What an argument asks for, when it is one of the switches.
inline std::optional<Meaning> meaningOf(const QString& argument)
{
    if (!argument.startsWith('-') && !argument.startsWith('/'))
        return std::nullopt;
    for (const Switch& known : all) {
        if (equalsIgnoreCase(argument.mid(1), known.name))
            return known.meaning;
    }
    return std::nullopt;
}

} // namespace zek::sarvex::viewer_switch
