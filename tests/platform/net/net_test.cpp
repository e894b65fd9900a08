#include "platform/core/files.h"
#include "platform/net/dial_up.h"
#include "platform/net/phonebook.h"
#include "platform/net/routes.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace zek::net {
namespace {

TEST(Routes, OnlyFourOctetsAreAnAddress)
{
    EXPECT_EQ(parseAddress("10.1.2.255"), 0x0A0102FFU);
    for (const char* text : {"", "10.1.2", "10.1.2.256", "10.1.2.3\n", "10.1.2.3.4", "-1.1.2.3", "host"})
        EXPECT_FALSE(parseAddress(text)) << text;
}

TEST(Routes, AnExistingRouteIsNoFailure)
{
    QStringList arguments;
    RouteCommandResult answer{2, "RTNETLINK answers: File exists"};
    setRouteRunner([&](const QStringList& given) {
        arguments = given;
        return answer;
    });
    EXPECT_TRUE(addRoute(0xAC100000, 0xFFFF0000, 0x0A000002));
    EXPECT_EQ(arguments.join(' '), "route add 172.16.0.0/16 via 10.0.0.2");
    answer.errors = "RTNETLINK answers: Operation not permitted";
    EXPECT_FALSE(addRoute(0xAC100000, 0xFFFF0000, 0x0A000002));
    setRouteRunner({});
}

TEST(Phonebook, TheNumberNeverBecomesPartOfAScript)
{
    EXPECT_FALSE(dialCommand(modemEntry, "555"));
    ASSERT_TRUE(replaceFile(phonebookPath(), "[ZEK_MODEM]\nDevice=/dev/ttyUSB0\n"));
    const auto command = dialCommand(modemEntry, "555`reboot`");
    ASSERT_TRUE(command);
    EXPECT_EQ(command->arguments.first(), "/dev/ttyUSB0");
    EXPECT_EQ(command->arguments.filter("reboot"), QStringList{"ZEK_NUMBER=555`reboot`"});
    EXPECT_FALSE(dialCommand(serialEntry, "1"));
}

} // namespace
} // namespace zek::net
