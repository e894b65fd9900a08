// Which settings pages, and which recorder commands, the utility manager offers for a recorder.
#pragma once

#include <QString>

#include <vector>

namespace zek::keelson {
class cVersion;
}

namespace zek::toolhall {

/// One a tab; two kinds each of the communication and notification pages.
enum class UtilityPage {
    Identification,
    Communication,    ///< ports of recorders before communication version 203
    CommunicationPmu, ///< ports and PMU, from 203
    Recording,
    Time,
    Calibration,
    Notify,  ///< from communication version 2
    Notify2, ///< from 203
    Passwords,
    Cooperative,
};

/// The recorder's communication versions at which features appear; 0 means the recorder's identification is unknown.
enum CommVersion : int {
    NotifySupport = 2,
    PasswordsSupport = 201,
    BaseMemorySupport = 202,
    PmuSupport = 203,
    SafeShutdownSupport = 204,
};

QString pageTitle(UtilityPage page);

/// In tab order. A cooperative group definition (generation 5) gets its one page; `firmware` is null when the
/// recorder's firmware version cannot be read, and there is no Passwords page then.
std::vector<UtilityPage> utilityTabs(int generation, int commVersion, const keelson::cVersion* firmware);

/// What the command bar shows whatever the page.
struct RecorderCommands {
    bool saveToBaseMemory = false;
    bool safeShutdown = false;
    /// The Cancel that reads the settings again; a cooperative group has none.
    bool getFromRecorder = true;
};
RecorderCommands recorderCommands(int generation, int commVersion);

/// Whether the page's edits are undone by reading the recorder again (the bar's Cancel).
bool pageRereads(UtilityPage page);

} // namespace zek::toolhall
