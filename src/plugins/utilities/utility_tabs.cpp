#include "plugins/utilities/utility_tabs.h"

#include "console_framework/core/ied_def_data.h"
#include "console_framework/core/version.h"

namespace zek::toolhall {

QString pageTitle(UtilityPage page)
{
    switch (page) {
    case UtilityPage::Identification:
        return "Unit Identification";
    case UtilityPage::Communication:
    case UtilityPage::CommunicationPmu:
        return "Communication";
    case UtilityPage::Recording:
        return "Recording";
    case UtilityPage::Time:
        return "Time";
    case UtilityPage::Calibration:
        return "Analog Input Calibration";
    case UtilityPage::Notify:
    case UtilityPage::Notify2:
        return "Notify";
    case UtilityPage::Passwords:
        return "Passwords";
    case UtilityPage::Cooperative:
        return "Cooperative Mode Setup";
    }
    return {};
}

std::vector<UtilityPage> utilityTabs(int generation, int commVersion, const keelson::cVersion* firmware)
{
    using enum UtilityPage;
    if (generation == keelson::CooperativeGroup)
        return {Cooperative};
    std::vector<UtilityPage> pages{Identification, commVersion >= PmuSupport ? CommunicationPmu : Communication,
                                   Recording, Time, Calibration};
    if (commVersion >= NotifySupport)
        pages.push_back(commVersion >= PmuSupport ? Notify2 : Notify);
    // Older recorders learnt passwords with firmware 1.7, or 0.8 among the pre-releases.
    if (firmware && firmware->IsValid() && (firmware->IsAtLeast(8, 1, 7) || commVersion >= PasswordsSupport))
        pages.push_back(Passwords);
    return pages;
}

RecorderCommands recorderCommands(int generation, int commVersion)
{
    if (generation == keelson::CooperativeGroup)
        return {.getFromRecorder = false};
    return {.saveToBaseMemory = commVersion >= BaseMemorySupport, .safeShutdown = commVersion >= SafeShutdownSupport};
}

bool pageRereads(UtilityPage page)
{
    using enum UtilityPage;
    switch (page) {
    case Identification:
    case Communication:
    case CommunicationPmu:
    case Recording:
    case Notify:
    case Notify2:
        return true;
    case Time:
    case Calibration:
    case Passwords:
    case Cooperative:
        return false;
    }
    return false;
}

} // namespace zek::toolhall
