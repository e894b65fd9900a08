#include "plugins/utilities/comm_port_page.h"
#include "plugins/utilities/comm_port_pmu_page.h"
#include "plugins/utilities/notify_page.h"

#include "device_comms/services/ied_config.h"
#include "pasted_text.h"
#include "support/sandbox.h"
#include "support/waiting_user.h"
#include "utility_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace zek::toolhall {
namespace {

using prompts::Answer;
using test::ReplyFault;
using test::sandbox;

/// Recorders below communication version 203 get the older page.
struct CommPage : testing::Test {
    void open(int commVersion, const std::function<void(linkwell::sCommDef&)>& change = {})
    {
        utilities.emplace(test::RecorderOptions{.commVersion = commVersion});
        if (change) {
            linkwell::cIEDconfig service("Bay 4");
            linkwell::sCommParams ports;
            ASSERT_EQ(service.GetCommSettings(ports, commVersion), 0);
            change(ports);
            ASSERT_EQ(service.SetCommSettings(ports), 0);
        }
        utilities->recorder.forgetTraffic();
        ASSERT_TRUE(utilities->show<cCommPort2View>());
    }
    QComboBox& list(const char* name) { return utilities->control<QComboBox>(name); }
    QLineEdit& edit(const char* name) { return utilities->control<QLineEdit>(name); }
    QRadioButton& radio(const char* name) { return utilities->control<QRadioButton>(name); }
    QPushButton& button(const char* name) { return utilities->button(name); }
    void type(const char* name, const QString& text)
    {
        QLineEdit& field = edit(name);
        field.setFocus();
        field.selectAll();
        QTest::keyClicks(&field, text);
    }
    void pick(const char* name, const QString& text)
    {
        QComboBox& box = list(name);
        box.setCurrentIndex(box.findText(text));
        emit box.activated(box.currentIndex());
    }
    std::optional<linkwell::sCommDef> lastSent()
    {
        const QByteArrayList sent = utilities->recorder.requestData("CNFGSSPS");
        if (sent.isEmpty())
            return std::nullopt;
        linkwell::sCommParams ports;
        linkwell::cIEDconfig service("Bay 4");
        service.GetCommSettings(ports, utilities->commVersion);
        return ports;
    }

    std::optional<test_support::OpenUtilities> utilities;
};

TEST_F(CommPage, SavesTheEditsAndARefusalKeepsThemWithCancelShowingTheRecorders)
{
    open(202);
    EXPECT_EQ(list("port1Baud").currentText(), "38400");
    EXPECT_EQ(list("port1Baud").findText("115200"), -1); // long limits from 201
    EXPECT_TRUE(radio("internalModem").isChecked());
    EXPECT_FALSE(radio("directSerial").isEnabled());
    EXPECT_FALSE(button("save").isEnabled());

    pick("port1Baud", "9600");
    EXPECT_TRUE(button("save").isEnabled());
    utilities->recorder.planFault("CNFGSSPS", ReplyFault::Refuse);
    button("save").click();
    ASSERT_FALSE(sandbox().prompts.messages.empty());
    EXPECT_EQ(sandbox().prompts.messages.back().text,
              "Unable to save, possible cause:  no connection to IED or Communication to IED failure");
    EXPECT_EQ(list("port1Baud").currentText(), "9600");
    EXPECT_TRUE(button("save").isEnabled());

    button("cancel").click();
    EXPECT_EQ(list("port1Baud").currentText(), "38400");
    EXPECT_FALSE(button("save").isEnabled());

    pick("port1Baud", "9600");
    button("save").click();
    ASSERT_TRUE(lastSent());
    EXPECT_EQ(lastSent()->port1Baud, 9600u);
    EXPECT_EQ(lastSent()->pmuId, 1u); // what the page does not edit goes back as it was
    EXPECT_FALSE(button("save").isEnabled());
    EXPECT_TRUE(utilities->document.mSettingsSaved);
}

TEST_F(CommPage, AModemStringKeepsOnlyWhatTheRecorderCanHold)
{
    open(202);
    QLineEdit& field = edit("modemInit");
    ASSERT_TRUE(field.isEnabled());
    test_support::expectPasteTakenOut(field, QString::fromUtf8("AT&F\u2116 \u00e9"), QString::fromUtf8("AT&F \u00e9"),
                                      "Communications Settings", QString::fromUtf8("\u2116"));

    button("save").click();
    ASSERT_TRUE(lastSent());
    EXPECT_EQ(lastSent()->modemInit, QString::fromUtf8("AT&F \u00e9"));
}

TEST_F(CommPage, AnUnlistedRateIsKeptUntilAnotherIsPicked)
{
    open(202, [](linkwell::sCommDef& ports) {
        ports.port1Baud = 33600;
        ports.port2Baud = 115200; // no longer offered from 201
    });
    // Each shows as an entry of its own list, in order, and is the current one.
    EXPECT_EQ(list("port1Baud").currentText(), "33600");
    EXPECT_EQ(list("port1Baud").itemText(4), "33600");
    EXPECT_EQ(list("port1Baud").itemText(5), "38400");
    EXPECT_EQ(list("port2Baud").currentText(), "115200");
    for (const char* other : {"port2Baud", "scadaBaud"})
        EXPECT_EQ(list(other).findText("33600"), -1) << other;
    EXPECT_EQ(list("scadaBaud").findText("115200"), -1);
    EXPECT_EQ(cCommPort2View::baudRates().size(), 7);
    EXPECT_FALSE(cCommPort2View::baudRates().contains("33600"));

    // Showing the page again keeps them.
    auto* page = utilities->frame->findChild<cCommPort2View*>();
    page->OnShowWindow(false);
    page->OnShowWindow(true);
    EXPECT_EQ(list("port2Baud").currentText(), "115200");
    EXPECT_FALSE(button("save").isEnabled());

    pick("port1Baud", "9600");
    button("save").click();
    ASSERT_TRUE(lastSent());
    EXPECT_EQ(lastSent()->port2Baud, 115200u);
    EXPECT_EQ(lastSent()->port1Baud, 9600u);
    // The recorder no longer has 33600.
    EXPECT_EQ(list("port1Baud").findText("33600"), -1);
    EXPECT_EQ(list("port2Baud").currentText(), "115200");
}

TEST_F(CommPage, FieldsAreCheckedInOrderAndABadOneStopsTheSave)
{
    open(202, [](linkwell::sCommDef& ports) { ports.scadaMode = 3; });
    EXPECT_TRUE(edit("datalinkTimeout").isEnabled());
    type("slaveAddress", "300"); // a DNP3 address
    radio("modbusRtu").click();
    ASSERT_FALSE(sandbox().prompts.messages.empty());
    EXPECT_EQ(sandbox().prompts.messages.back().text, "Please enter an integer between 1 and 247.");
    EXPECT_FALSE(edit("datalinkTimeout").isEnabled());
    button("save").click();
    EXPECT_FALSE(lastSent());

    // The master's port of network SCADA is checked on Save too.
    type("slaveAddress", "12");
    radio("dnp3Tcp").click();
    EXPECT_FALSE(list("scadaBaud").isEnabled());
    EXPECT_TRUE(edit("masterPort").isEnabled());
    edit("masterPort").setText("80");
    sandbox().prompts.messages.clear();
    button("save").click();
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].text, "Please enter an integer between 1025 and 32767.");
    EXPECT_FALSE(lastSent());

    edit("masterPort").setText("20001");
    edit("masterAddress").setText("192.168.1.2");
    button("save").click();
    ASSERT_TRUE(lastSent());
    EXPECT_EQ(lastSent()->scadaMode, 4u);
    EXPECT_EQ(lastSent()->scadaSlaveAddress, 12u);
    EXPECT_EQ(lastSent()->scadaTimeout, 0u); // only DNP3 on port 3 has one
    EXPECT_EQ(lastSent()->scadaPort, 20001u);
    EXPECT_EQ(lastSent()->scadaBaud, 19200u); // kept while network SCADA is chosen
    EXPECT_EQ(lastSent()->scadaMasterAddress, 0xC0A80102u);

    // Emptied, the master's address is none, as an empty field shows; a part of one is refused.
    utilities->recorder.forgetTraffic();
    type("masterAddress", "10.1.2");
    sandbox().prompts.messages.clear();
    button("save").click();
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].text, "Please enter an address of four numbers from 0 to 255.");
    EXPECT_EQ(edit("masterAddress").text(), "10.1.2");
    EXPECT_FALSE(lastSent());
    edit("masterAddress").clear();
    button("save").click();
    ASSERT_TRUE(lastSent());
    EXPECT_EQ(lastSent()->scadaMasterAddress, 0u);
}

TEST_F(CommPage, SavingWithoutAModemSwitchesModemNotificationOff)
{
    open(8, [](linkwell::sCommDef& ports) { ports.modemInstalled = 0; });
    radio("directSerial").click();
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].caption, "Selecting Direct Serial for Port 2");
    button("save").click();
    ASSERT_EQ(sandbox().prompts.messages.size(), 2u);
    EXPECT_EQ(sandbox().prompts.messages[1].text, "No modem defined, disabling Notify on Bay 4.");
    const QByteArrayList notification = utilities->recorder.requestData("CNFGSNFI");
    EXPECT_EQ(notification.size(), 1);
    ASSERT_TRUE(lastSent());
    EXPECT_EQ(lastSent()->port2Modem, 0u);
}

TEST_F(CommPage, TheModemCorrectionKeepsWhatTheNotifyPageSavedMeanwhile)
{
    open(8, [](linkwell::sCommDef& ports) { ports.modemInstalled = 0; });
    ASSERT_TRUE(utilities->show<cNotifyView>());
    type("phoneNumber", "555 0199");
    button("save").click();
    ASSERT_EQ(utilities->recorder.requestData("CNFGSNFI").size(), 1);

    ASSERT_TRUE(utilities->show<cCommPort2View>());
    radio("directSerial").click();
    button("save").click();
    const QByteArrayList notification = utilities->recorder.requestData("CNFGSNFI");
    ASSERT_EQ(notification.size(), 2);
    EXPECT_EQ(notification[1].left(9), QByteArray("555 0199") + '\0');
}

// The page's copy of the recorder's settings may be out of date (a save left in doubt keeps it at the values from
// before): a save sends the user's changes over what the recorder holds at that moment.
TEST_F(CommPage, ASaveSendsTheUsersChangesOverWhatTheRecorderHoldsNow)
{
    open(202);
    linkwell::cIEDconfig service("Bay 4");
    linkwell::sCommParams ports;
    ASSERT_EQ(service.GetCommSettings(ports, 202), 0);
    ports.pmuId = 9;
    ports.port2Baud = 4800;
    ASSERT_EQ(service.SetCommSettings(ports), 0);
    utilities->recorder.forgetTraffic();

    pick("port1Baud", "9600");
    button("save").click();
    ASSERT_TRUE(lastSent());
    EXPECT_EQ(lastSent()->port1Baud, 9600u);
    EXPECT_EQ(lastSent()->pmuId, 9u);
    EXPECT_EQ(lastSent()->port2Baud, 4800u);
}

TEST_F(CommPage, TheModemCorrectionKeepsWhatANotifySaveInDoubtGaveTheRecorder)
{
    open(8, [](linkwell::sCommDef& ports) { ports.modemInstalled = 0; });
    ASSERT_TRUE(utilities->show<cNotifyView>());
    type("phoneNumber", "555 0199");
    sandbox().speedUpClock(20);
    utilities->recorder.planFault("CNFGSNFI", ReplyFault::Late);
    {
        test::WaitingUser user("Save Notify Settings to Bay 4", "Waiting for the IED to answer, 5 s");
        button("save").click();
        QApplication::processEvents();
    }
    utilities->recorder.resume();
    sandbox().speedUpClock(1);
    ASSERT_EQ(utilities->recorder.requestData("CNFGSNFI").size(), 1);

    sandbox().prompts.answers = {Answer::No};
    ASSERT_TRUE(utilities->show<cCommPort2View>());
    sandbox().prompts.messages.clear();
    radio("directSerial").click();
    button("save").click();
    const QByteArrayList notification = utilities->recorder.requestData("CNFGSNFI");
    ASSERT_EQ(notification.size(), 2) << sandbox().prompts.texts().join('|').toStdString();
    EXPECT_EQ(notification[1].left(9), QByteArray("555 0199") + '\0');
}

TEST_F(CommPage, TheWarningAndTheCorrectionFollowWhatTheNotifyPageSaved)
{
    open(8, [](linkwell::sCommDef& ports) { ports.modemInstalled = 0; });
    // Without a number, an older recorder does not call out.
    ASSERT_TRUE(utilities->show<cNotifyView>());
    type("phoneNumber", "5");
    QTest::keyClick(&edit("phoneNumber"), Qt::Key_Backspace);
    button("save").click();
    ASSERT_EQ(utilities->recorder.requestData("CNFGSNFI").size(), 1);

    ASSERT_TRUE(utilities->show<cCommPort2View>());
    sandbox().prompts.messages.clear();
    radio("directSerial").click();
    button("save").click();
    ASSERT_TRUE(lastSent());
    EXPECT_EQ(lastSent()->port2Modem, 0u);
    for (const auto& message : sandbox().prompts.messages)
        EXPECT_NE(message.caption, "Selecting Direct Serial for Port 2");
    EXPECT_EQ(utilities->recorder.requestData("CNFGSNFI").size(), 1); // no correction
}

TEST_F(CommPage, LeavingWithEditsAsksAndNoDropsThem)
{
    open(202);
    pick("port1Baud", "2400");
    sandbox().prompts.answers = {Answer::No};
    auto* page = utilities->frame->findChild<cCommPort2View*>();
    page->OnShowWindow(false);
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].caption, "Communications Settings have Changed ...");
    page->OnShowWindow(true);
    EXPECT_EQ(list("port1Baud").currentText(), "38400");
    EXPECT_FALSE(lastSent());
}

TEST_F(CommPage, OlderRecordersHaveNeitherNetworkScadaNorAnInternalModem)
{
    for (const int version : {6, 0}) {
        open(version);
        EXPECT_FALSE(radio("dnp3Tcp").isVisible()) << version;
        EXPECT_FALSE(radio("internalModem").isVisible()) << version;
        EXPECT_EQ(radio("externalModem").text(), "Modem") << version;
        EXPECT_EQ(edit("masterPort").text(), "") << version;
        EXPECT_EQ(edit("slaveAddress").isEnabled(), version >= 1) << version;
        pick("port1Baud", "2400");
        button("save").click();
        ASSERT_TRUE(lastSent()) << version;
        EXPECT_EQ(lastSent()->port1Baud, 2400u) << version;
        EXPECT_EQ(lastSent()->port2Modem, 1u) << version;
        utilities.reset();
    }
}

TEST(CommPmuPage, ThePmuFieldsFollowTheMode)
{
    test_support::OpenUtilities utilities({.commVersion = 204});
    ASSERT_TRUE(utilities.show<cCommPortPMUView>());
    EXPECT_TRUE(utilities.control<QRadioButton>("dnp3Tcp").isVisible());
    EXPECT_TRUE(utilities.control<QRadioButton>("dnp3Udp").isVisible());
    auto& mode = utilities.control<QComboBox>("pmuMode");
    EXPECT_EQ(mode.currentText(), "Do Not Transmit");
    EXPECT_FALSE(utilities.control<QLineEdit>("pmuId").isEnabled());
    EXPECT_FALSE(utilities.control<QLineEdit>("concentratorPort").isEnabled());
    EXPECT_NE(utilities.control<QComboBox>("internalModemBaud").findText("115200"), -1);
    EXPECT_EQ(utilities.control<QLineEdit>("concentratorAddress").text(), "192.0.2.7");

    mode.setCurrentIndex(cCommPortPMUView::NetworkTcp);
    emit mode.activated(mode.currentIndex());
    EXPECT_TRUE(utilities.control<QLineEdit>("concentratorPort").isEnabled());
    EXPECT_TRUE(utilities.control<QLineEdit>("pmuId").isEnabled());
    utilities.control<QLineEdit>("concentratorPort").setText("5000");
    utilities.button("save").click();
    const QByteArrayList sent = utilities.recorder.requestData("CNFGSSPS");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].size(), 284);
    EXPECT_EQ(sent[0].mid(260, 4), QByteArray::fromHex("03000000"));
    EXPECT_EQ(sent[0].mid(280, 4), QByteArray::fromHex("88130000"));

    // The concentrator's address, emptied by the user, is none.
    auto& concentrator = utilities.control<QLineEdit>("concentratorAddress");
    concentrator.setFocus();
    concentrator.selectAll();
    QTest::keyClick(&concentrator, Qt::Key_Delete);
    utilities.recorder.forgetTraffic();
    utilities.button("save").click();
    const QByteArrayList emptied = utilities.recorder.requestData("CNFGSSPS");
    ASSERT_EQ(emptied.size(), 1);
    EXPECT_FALSE(emptied[0].contains("192.0.2.7"));
    EXPECT_TRUE(sent[0].contains("192.0.2.7"));
}

} // namespace
} // namespace zek::toolhall
