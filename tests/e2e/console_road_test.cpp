#include "support/desktop/desktop.h"
#include "support/sandbox.h"

namespace zek::test {
namespace {

TEST(ConsoleRoad, AFirstStartAsksForADeviceAndEndsCleanly)
{
    Desktop desktop;
    QProcess& console = desktop.start("Bridgedeck");
    desktop.waitFor({.text = "No IED Selected"});
    desktop.doubleClick({.type = "item", .text = "Records"});
    desktop.waitFor({.text = "You must select an IED first"});
    desktop.click({.text = "Woops"});
    desktop.chooseMenu({"File", "Exit"});
    EXPECT_EQ(desktop.waitForExit(console), 0);
}

} // namespace
} // namespace zek::test
