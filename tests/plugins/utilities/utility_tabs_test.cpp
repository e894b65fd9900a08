#include "plugins/utilities/tab_view.h"
#include "plugins/utilities/utility_tabs.h"

#include "console_framework/core/ied_def_data.h"
#include "console_framework/core/version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace zek::toolhall {
namespace {

using enum UtilityPage;
using keelson::cVersion;

TEST(UtilityTabs, FollowTheRecordersVersions)
{
    const std::vector<UtilityPage> sevenOlder{Identification, Communication, Recording, Time,
                                              Calibration,    Notify,        Passwords};
    const std::vector<UtilityPage> sevenNewer{Identification, CommunicationPmu, Recording, Time,
                                              Calibration,    Notify2,          Passwords};
    struct Case {
        int generation;
        int commVersion;
        std::optional<const char*> firmware;
        std::vector<UtilityPage> pages;
    };
    const std::vector<Case> cases{
        {keelson::R3With36Channels, 204, "11.2", sevenNewer},
        {keelson::R3With36Channels, 202, "11.2", sevenOlder},
        {keelson::R2With36Channels, 150, "1.7", sevenOlder},
        {keelson::R2With36Channels, 150, "1.6", {Identification, Communication, Recording, Time, Calibration, Notify}},
        {keelson::R2With36Channels, 150, "0.8", sevenOlder},
        // Without a firmware version there is no Passwords page, whatever the communication version.
        {keelson::R3With36Channels,
         204,
         std::nullopt,
         {Identification, CommunicationPmu, Recording, Time, Calibration, Notify2}},
        // An unreadable identification counts as version 0: the older port page and no Notify.
        {keelson::R2With36Channels, 0, "1.6", {Identification, Communication, Recording, Time, Calibration}},
        {keelson::R2With36Channels, 1, "1.7", {Identification, Communication, Recording, Time, Calibration, Passwords}},
        {keelson::CooperativeGroup, 204, "11.2", {Cooperative}},
    };
    for (const Case& test : cases) {
        const std::optional<cVersion> firmware = test.firmware ? std::optional(cVersion(*test.firmware)) : std::nullopt;
        EXPECT_EQ(utilityTabs(test.generation, test.commVersion, firmware ? &*firmware : nullptr), test.pages)
            << test.generation << " " << test.commVersion << " " << test.firmware.value_or("none");
    }
    EXPECT_EQ(pageTitle(Identification), "Unit Identification");
    EXPECT_EQ(pageTitle(Passwords), "Passwords");
    EXPECT_EQ(pageTitle(Cooperative), "Cooperative Mode Setup");
}

TEST(UtilityTabs, RecorderCommandsFollowTheVersionAndTheGroup)
{
    struct Case {
        int generation;
        int commVersion;
        bool baseMemory;
        bool shutdown;
        bool getFromRecorder;
    };
    for (const Case& test : std::vector<Case>{{keelson::R3With36Channels, 204, true, true, true},
                                              {keelson::R3With36Channels, 202, true, false, true},
                                              {keelson::R3With36Channels, 201, false, false, true},
                                              {keelson::R3With36Channels, 0, false, false, true},
                                              {keelson::CooperativeGroup, 204, false, false, false}}) {
        const RecorderCommands commands = recorderCommands(test.generation, test.commVersion);
        EXPECT_EQ(std::tuple(commands.saveToBaseMemory, commands.safeShutdown, commands.getFromRecorder),
                  std::tuple(test.baseMemory, test.shutdown, test.getFromRecorder))
            << test.generation << " " << test.commVersion;
    }
}

TEST(UtilityTabs, OnlyThePagesThatExistAreOffered)
{
    const cVersion firmware("11.2");
    const std::vector<UtilityPage> pages = cUtilityMgrRHSView::builtPages(keelson::R3With36Channels, 204, &firmware);
    const std::vector<UtilityPage> offered = utilityTabs(keelson::R3With36Channels, 204, &firmware);
    EXPECT_TRUE(std::ranges::includes(offered, pages));
    for (UtilityPage page : {UtilityPage::Identification, UtilityPage::CommunicationPmu, UtilityPage::Time})
        EXPECT_NE(std::ranges::find(pages, page), pages.end()) << pageTitle(page).toStdString();
    EXPECT_EQ(cUtilityMgrRHSView::builtPages(keelson::CooperativeGroup, 204, &firmware),
              std::vector{UtilityPage::Cooperative});
}

} // namespace
} // namespace zek::toolhall
