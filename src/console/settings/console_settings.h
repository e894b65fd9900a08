// The settings that the console's start-up, document and main window keep in the user's registry.
#pragma once

#include <QRect>
#include <QString>

#include <optional>

namespace zek::bridgedeck {

/// Gives a new user the machine-wide settings, and the user guide as the manual unless they name another.
void prepareUserSettings();

std::optional<QString> GetHelpFile();

/// The highest communication version of a recorder that the console works with; never less than 204.
int GetCommVersionLimit();

struct WindowPlacement {
    enum Show : int { Normal = 1, Minimised = 2, Maximised = 3 };

    int show = Normal;
    QRect normal;
};

/// Nothing unless all ten numbers are there.
std::optional<WindowPlacement> ReadWindowPos();
void WriteWindowPos(const WindowPlacement& placement);

} // namespace zek::bridgedeck
