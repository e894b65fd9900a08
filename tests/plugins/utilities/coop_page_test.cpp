#include "plugins/utilities/coop_frames.h"
#include "plugins/utilities/coop_page.h"
#include "plugins/utilities/tab_view.h"
#include "plugins/utilities/utility_frame.h"

#include "console_framework/ui/bridgedeck_doc_base.h"
#include "platform/core/bytes.h"
#include "platform/net/routes.h"
#include "platform/net/tcp_connection.h"
#include "platform/ui/workbook.h"
#include "support/modal_visitor.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"
#include "support/waiting_user.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace zek::toolhall {
namespace {

using test::sandbox;

std::uint32_t address(const char* text)
{
    return net::parseAddress(text).value();
}

keelson::cIEDDef recorderDefinition(const QString& name, const char* at)
{
    keelson::cIEDDef device;
    device.name = name;
    device.generation = keelson::R3With36Channels;
    device.linkType = keelson::NetworkLink;
    device.ipAddress = address(at);
    return device;
}

/// A group whose master is at 192.168.1.10, with recorders on its network and off it. The master and the
/// recorder at 192.168.1.11 stand on this computer's own addresses.
struct CoopPage : testing::Test {
    CoopPage()
    {
        net::TcpConnection::setAddressMap([](std::uint32_t to) {
            if (to == address("192.168.1.10"))
                return address("127.0.0.2");
            if (to == address("192.168.1.11"))
                return address("127.0.0.3");
            return address("127.0.0.9"); // nobody there
        });
        keelson::cIEDDef::CreateDevicesKey();
        for (const keelson::cIEDDef& device :
             {recorderDefinition("Master", "192.168.1.10"), recorderDefinition("Unit B", "192.168.1.11"),
              recorderDefinition("Far C", "192.168.2.10")})
            device.WriteToRegistry();
        keelson::cIEDDef group = recorderDefinition("Group A", "192.168.1.10");
        group.generation = keelson::CooperativeGroup;
        group.connectThrough = "Master";
        group.WriteToRegistry();
        keelson::cIEDDef::SetActiveIED("Group A");
        document.mCurrentIED = group;
        document.mConnected = true; // to the master, as the console connects a group
        workbook.resize(1000, 600);
        workbook.show();
        frame = static_cast<cUtilityMgrFrame*>(keelson::cBridgedeckWorksheet::open(
            std::make_unique<cUtilityMgrFrame>(), keelson::viewClass<cUtilityMgrRHSView>(), workbook));
        QApplication::processEvents();
    }
    ~CoopPage() override { net::TcpConnection::setAddressMap({}); }

    template <typename Control>
    Control& control(const char* name) const
    {
        return test::control<Control>(*frame, name);
    }
    void choose(const char* list, const QString& text)
    {
        auto& box = control<QComboBox>(list);
        box.setCurrentIndex(box.findText(text));
        emit box.activated(box.currentIndex());
    }
    QString status(const char* name) const { return control<QLineEdit>(name).text(); }

    test::SimRecorder master{{.address = "127.0.0.2"}};
    test::SimRecorder member{{.address = "127.0.0.3"}};
    keelson::cBridgedeckDocBase document;
    Workbook workbook;
    QPointer<cUtilityMgrFrame> frame;
};

TEST_F(CoopPage, AMemberOffTheMastersNetworkSendsNothing)
{
    EXPECT_EQ(frame->findChild<cUtilityMgrRHSView*>()->GetTabCount(), 1);
    EXPECT_EQ(control<QComboBox>("masterList").currentText(), "Master");
    control<QCheckBox>("enableCoop").click();
    control<QCheckBox>("member3").click();
    choose("member3List", "Far C");
    control<QPushButton>("save").click();
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].text,
              "Invalid configuration. All members must be on the same network as Member 1.");
    EXPECT_TRUE(master.requestCodes().isEmpty());
    EXPECT_TRUE(member.requestCodes().isEmpty());

    // A member in use without a recorder is no valid group either.
    choose("member3List", "");
    control<QCheckBox>("member3").click();
    control<QCheckBox>("member4").click();
    sandbox().prompts.messages.clear();
    control<QPushButton>("save").click();
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_TRUE(master.requestCodes().isEmpty());

    // Yes on closing keeps the choices, and the utility manager, until they are put right or given up.
    sandbox().prompts.answers = {prompts::Answer::Yes};
    control<QPushButton>("close").click();
    QApplication::processEvents();
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->isClosed());
    EXPECT_TRUE(control<QCheckBox>("member4").isChecked());
    EXPECT_TRUE(control<QPushButton>("save").isEnabled());
    EXPECT_TRUE(master.requestCodes().isEmpty());
    sandbox().prompts.answers = {prompts::Answer::No};
    control<QPushButton>("close").click();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !frame || frame->isClosed(); }, 3000));
}

TEST_F(CoopPage, EachUnitGetsItsConfigurationAndTheMemberReportsItsState)
{
    control<QCheckBox>("enableCoop").click();
    control<QCheckBox>("member2").click();
    choose("member2List", "Unit B");
    // Member 2 answers in the last of the three words.
    ByteWriter words;
    words.u16(0).u16(4).u16(5);
    member.planReply("SYSTGCST", words.take());
    control<QPushButton>("save").click();

    const QByteArrayList toMaster = master.requestData("CNFGSGCP");
    const QByteArrayList toMember = member.requestData("CNFGSGCP");
    ASSERT_EQ(toMaster.size(), 1);
    ASSERT_EQ(toMember.size(), 1);
    EXPECT_EQ(toMaster[0].size() + 10, 74);
    ByteReader masterRequest(toMaster[0]);
    EXPECT_EQ(masterRequest.u32(), 1u);
    EXPECT_EQ(masterRequest.u32(), 1u); // member 2 in use
    EXPECT_EQ(masterRequest.u32(), 0u);
    EXPECT_EQ(masterRequest.u32(), 0u);
    EXPECT_EQ(masterRequest.text(16), "192.168.1.11");
    ByteReader memberRequest(toMember[0]);
    memberRequest.skip(12);
    EXPECT_EQ(memberRequest.u32(), 1u); // (F3, A3): the master
    memberRequest.skip(32);
    EXPECT_EQ(memberRequest.text(16), "192.168.1.10");

    EXPECT_EQ(status("member1Status"), "connected");
    EXPECT_EQ(status("member2Status"), "incompatible");
    ASSERT_FALSE(sandbox().prompts.messages.empty());
    EXPECT_EQ(sandbox().prompts.messages.back().text, "Member 2 is reporting an incompatible firmware version.");
    keelson::cIEDDef stored;
    ASSERT_TRUE(stored.ReadFromRegistry("Group A"));
    EXPECT_EQ(stored.memberAddresses[0], address("192.168.1.11"));
    EXPECT_EQ(stored.cooperativeFlags & (keelson::CooperativeEnabled | keelson::Member2InUse),
              keelson::CooperativeEnabled | keelson::Member2InUse);
}

TEST_F(CoopPage, TheWindowIsServedWhileTheUnitsSettleButTakesNoCommand)
{
    sandbox().speedUpClock(10);
    control<QCheckBox>("enableCoop").click();
    control<QCheckBox>("member2").click();
    choose("member2List", "Unit B");
    // Both units read "checking ..." only between their updates and the member's check.
    int settlingTicks = 0;
    bool everEnabled = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (status("member1Status") != "checking ..." || status("member2Status") != "checking ...")
            return;
        ++settlingTicks;
        everEnabled = everEnabled || workbook.isEnabled() || control<QPushButton>("save").isEnabled();
        frame->OnSettingsSave();
    });
    watch.start();
    control<QPushButton>("save").click();
    watch.stop();
    EXPECT_GE(settlingTicks, 5);
    EXPECT_FALSE(everEnabled);
    EXPECT_EQ(master.requestData("CNFGSGCP").size(), 1);
    EXPECT_TRUE(workbook.isEnabled());
    EXPECT_EQ(status("member1Status"), "connected");
}

TEST_F(CoopPage, AUnitThatDoesNotAnswerShowsUpdateFailed)
{
    control<QCheckBox>("enableCoop").click();
    master.planFault("CNFGSGCP", test::ReplyFault::Short, 2);
    control<QPushButton>("save").click();
    EXPECT_EQ(status("member1Status"), "update failed"); // a short reply is no acceptance
}

// A unit that takes the update and keeps its answer is counted in a window named by its address; its Cancel leaves
// the update in doubt, never failed, and ends the apply. A check that a member keeps waiting is not read.
TEST_F(CoopPage, AnUpdateThatIsNotAnsweredIsInDoubtAndItsCancelEndsTheApply)
{
    sandbox().speedUpClock(20);
    const QString counted = "Waiting for the IED to answer, 3 s";
    control<QCheckBox>("enableCoop").click();
    control<QCheckBox>("member2").click();
    choose("member2List", "Unit B");
    master.planFault("CNFGSGCP", test::ReplyFault::Late);
    {
        test::WaitingUser user("192.168.1.10", counted);
        control<QPushButton>("save").click();
        EXPECT_TRUE(user.sawCountTo("Putting Cooperative Settings\n\n" + counted)) << user.seen.join('|').toStdString();
    }
    EXPECT_EQ(status("member1Status"), "update in doubt");
    master.resume();
    EXPECT_EQ(master.requestData("CNFGSGCP").size(), 1);
    EXPECT_TRUE(member.requestData("CNFGSGCP").isEmpty()) << "nothing is sent after the Cancel";
    EXPECT_TRUE(control<QPushButton>("save").isEnabled()) << "what was not sent is sent by the next apply";

    member.planFault("SYSTGCST", test::ReplyFault::Hang);
    {
        test::WaitingUser user("192.168.1.11", counted);
        control<QPushButton>("save").click();
        EXPECT_TRUE(user.sawCountTo("Getting Cooperative Status\n\n" + counted)) << user.seen.join('|').toStdString();
    }
    member.resume();
    EXPECT_EQ(status("member1Status"), "connected");
    // The member chosen anew is cleared first, as the cancelled apply had not come to it, and then updated.
    ASSERT_FALSE(member.requestData("CNFGSGCP").isEmpty());
    EXPECT_NE(member.requestData("CNFGSGCP").last(), clearingRequest());
    EXPECT_EQ(status("member2Status"), "not read");
}

TEST(CoopPageLoad, AStoredMemberThatNoRecorderHasIsShownByItsAddress)
{
    keelson::cIEDDef::CreateDevicesKey();
    recorderDefinition("Master", "192.168.1.10").WriteToRegistry();
    keelson::cIEDDef group = recorderDefinition("Group A", "192.168.1.10");
    group.generation = keelson::CooperativeGroup;
    group.connectThrough = "Master";
    group.cooperativeFlags = keelson::CooperativeEnabled | keelson::Member3InUse;
    group.memberAddresses[1] = address("192.168.1.77");
    group.WriteToRegistry();
    keelson::cIEDDef::SetActiveIED("Group A");
    keelson::cBridgedeckDocBase document;
    document.mCurrentIED = group;
    Workbook workbook;
    workbook.show();
    auto* frame = keelson::cBridgedeckWorksheet::open(std::make_unique<cUtilityMgrFrame>(),
                                                      keelson::viewClass<cUtilityMgrRHSView>(), workbook);
    ASSERT_TRUE(frame);
    for (const char* list : {"member2List", "member3List", "member4List"})
        EXPECT_NE(test::control<QComboBox>(*frame, list).findText("192.168.1.77"), -1) << list;
    EXPECT_EQ(test::control<QComboBox>(*frame, "member3List").currentText(), "192.168.1.77");
    EXPECT_EQ(test::control<QComboBox>(*frame, "member2List").currentIndex(), -1);
    EXPECT_EQ(test::control<QLineEdit>(*frame, "member3Status").text(), "<unknown>");
    EXPECT_EQ(test::control<QLineEdit>(*frame, "member2Status").text(), "not connected");
    EXPECT_FALSE(test::control<QPushButton>(*frame, "member2Check").isEnabled());
}

TEST(CoopNetwork, TheMastersClassDecidesWhatIsOneNetwork)
{
    struct Case {
        const char* master;
        const char* member;
        bool same;
    };
    for (const Case& each : {Case{"10.1.2.3", "10.200.0.1", true}, Case{"172.16.1.1", "172.17.1.1", false},
                             Case{"172.16.1.1", "172.16.9.9", true}, Case{"192.168.1.10", "192.168.2.10", false},
                             Case{"192.168.1.10", "192.168.1.99", true}, Case{"127.0.0.1", "127.0.0.2", false},
                             Case{"0.1.2.3", "0.1.2.4", false}, Case{"224.0.0.1", "224.0.0.2", false}})
        EXPECT_EQ(IsSameNetwork(address(each.master), address(each.member)), each.same) << each.master;
    EXPECT_EQ(ParseIPAddress("192.168.1"), 0u);
    EXPECT_EQ(ParseIPAddress("a.b.c.d"), 0u);
    EXPECT_EQ(FormatIPAddress(0), "");
}

TEST(CoopNetwork, AMemberOutOfUseHearsOfNoOtherUnit)
{
    const std::array<CoopUnit, 4> units{CoopUnit{true, address("10.0.0.1")}, CoopUnit{true, address("10.0.0.2")},
                                        CoopUnit{false, address("10.0.0.3")}, CoopUnit{}};
    const QByteArray toThird = configRequest(true, units, 2);
    ByteReader toMember3(toThird);
    EXPECT_EQ(toMember3.u32(), 1u);
    EXPECT_EQ(toMember3.u32(), 0u);
    EXPECT_EQ(toMember3.u32(), 0u);
    EXPECT_EQ(toMember3.u32(), 0u);
    EXPECT_EQ(toMember3.text(16), ""); // member 4
    EXPECT_EQ(toMember3.text(16), "10.0.0.1");
    const QByteArray toSecond = configRequest(false, units, 1);
    ByteReader toMember2(toSecond);
    EXPECT_EQ(toMember2.u32(), 0u); // cooperative mode off
    EXPECT_EQ(toMember2.u32(), 0u); // member 3 is out of use
    EXPECT_EQ(toMember2.u32(), 0u);
    EXPECT_EQ(toMember2.u32(), 1u); // the master
}

} // namespace
} // namespace zek::toolhall
