#include "plugins/utilities/comm_port_pmu_page.h"
#include "plugins/utilities/notify_page.h"
#include "plugins/utilities/notify_settings.h"

#include "console_framework/core/update_hints.h"
#include "device_comms/services/ied_config.h"
#include "platform/core/bytes.h"
#include "settings_page_fixture.h"
#include "support/waiting_user.h"

#include <QComboBox>
#include <QRadioButton>

namespace zek::toolhall {
namespace {

using prompts::Answer;
using test::word;
using zek::test::ReplyFault;
using zek::test::sandbox;

constexpr int modeOffset = 48;
constexpr int attemptsOffset = 56;
constexpr int notifyOffset = 60;

/// A notification block of communication version 9 and later.
QByteArray notifyBlock(const QByteArray& phone, std::uint32_t mode)
{
    ByteWriter block;
    block.text(QString::fromLatin1(phone), 32);
    block.text(QString("10.0.0.1"), 16);
    for (std::uint32_t value : {mode, 60u, 3u, 1u, 2u})
        block.u32(value);
    return block.data();
}

// An address is read whole or not at all: one that is not four numbers of 0 to 255, as they are written, keeps the
// recorder's text, which goes back as it came.
TEST(NotifySettings, AnAddressThatDoesNotReadWholeGoesBackAsTheRecordersText)
{
    const struct {
        const char* held;
        std::uint32_t read;
        const char* unread;
    } cases[] = {
        {"10.0.0.44", 0x0A00002C, ""},
        {"10.0.0.300", 0, "10.0.0.300"},
        {"10.0.0", 0, "10.0.0"},
        {"010.0.0.1", 0, "010.0.0.1"},
        {"10.0.0.1.5", 0, "10.0.0.1.5"},
        {"10.0.0.-1", 0, "10.0.0.-1"},
        {"192.168.100.200x", 0, "192.168.100.200x"},
        {"", 0, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.held);
        linkwell::sNotifyInfo info;
        info.ipAddress = each.held;
        info.maxAttempts = 3;
        cNotify notify;
        notify.FromNotifyInfo(info);
        EXPECT_EQ(notify.ipAddress.value, each.read);
        EXPECT_EQ(notify.unreadAddress, each.unread);
        notify.maxAttempts = 7;
        linkwell::sNotifyInfo sent;
        notify.ToNotifyInfo(sent);
        // An empty field is no address, as it always was.
        EXPECT_EQ(sent.ipAddress, *each.held ? QString(each.held) : QString("0.0.0.0"));
    }
}

TEST(NotifySettings, ConvertsTheRecordersBlock)
{
    linkwell::sNotifyInfo info;
    info.phoneNumber = QString(32, '9');
    info.ipAddress = "10.0.0";
    cNotify notify;
    notify.FromNotifyInfo(info);
    EXPECT_EQ(notify.ipAddress.value, 0u); // three parts are no address
    EXPECT_EQ(notify.phoneNumber.size(), 32);

    notify.ipAddress.value = 0x0A000001;
    notify.unreadAddress.clear();
    notify.ToNotifyInfo(info);
    EXPECT_EQ(info.ipAddress, "10.0.0.1");
    cNotify copy;
    copy = notify;
    EXPECT_FALSE(copy.IsChanged(notify));
    copy.phoneNumber[0] = 'x';
    EXPECT_TRUE(copy.IsChanged(notify));

    const voran::CFilerSection& section = cNotify::CreateFilerSection();
    EXPECT_EQ(section.name(), "NOTIFY");
    EXPECT_EQ(section.GetClass(), 5);
    QStringList keys;
    for (const auto& entry : section.GetFilerList())
        keys << entry.key;
    EXPECT_EQ(keys, (QStringList{"PHONENUMBER", "IPADDRESS", "CONNECTIONMODE", "REDIALINTERVAL", "MAXATTEMPTS",
                                 "NEWRCDNOTIFYFLAG", "MINPRIORITY"}));
}

struct NotifyPage : test::SettingsPage {
    cNotifyPage* openPage(int commVersion = 204)
    {
        open(commVersion);
        return commVersion >= 203 ? static_cast<cNotifyPage*>(show<cNotifyView2>()) : show<cNotifyView>();
    }
    QRadioButton& radio(const char* name) const { return control<QRadioButton>(name); }
    QByteArrayList sent() { return recorder->requestData("CNFGSNFI"); }
};

TEST_F(NotifyPage, ShowsTheRecordersSettingsAndSendsTheEdits)
{
    ASSERT_TRUE(openPage());
    EXPECT_TRUE(radio("lan").isChecked());
    EXPECT_TRUE(radio("internalModem").isEnabled());
    EXPECT_EQ(control("ipAddress").text(), "192.0.2.9");
    EXPECT_EQ(control("phoneNumber").text(), "555 0100");
    EXPECT_EQ(control<QComboBox>("priority").currentText(), "2");
    EXPECT_FALSE(button("save").isEnabled());

    type("maxAttempts", "5");
    control<QComboBox>("priority").setCurrentText("Do Not Notify");
    emit control<QComboBox>("priority").activated(4);
    ASSERT_TRUE(button("save").isEnabled());
    button("save").click();
    ASSERT_EQ(sent().size(), 1);
    ASSERT_EQ(sent()[0].size(), 68);
    EXPECT_EQ(word(sent()[0], modeOffset), 2u);
    EXPECT_EQ(word(sent()[0], attemptsOffset), 5u);
    EXPECT_EQ(sent()[0].mid(notifyOffset), QByteArray(8, '\0'));
    EXPECT_TRUE(sandbox().prompts.messages.empty());
    EXPECT_FALSE(button("save").isEnabled());
}

TEST_F(NotifyPage, APartOfAnAddressIsRefusedBySaveAndKeptToBeMended)
{
    ASSERT_TRUE(openPage());
    type("ipAddress", "10.0.0");
    button("save").click();
    EXPECT_TRUE(sent().isEmpty());
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_TRUE(sandbox().prompts.messages[0].text.startsWith("Invalid IP Address entry"));
    EXPECT_EQ(control("ipAddress").text(), "10.0.0");
    type("ipAddress", "10.0.0.5");
    button("save").click();
    ASSERT_EQ(sent().size(), 1);
    EXPECT_TRUE(sent()[0].contains("10.0.0.5"));
}

// An address of the recorder's that does not read whole is shown as its own text, marked as not read; a save of
// another field sends it back as it came, and one that the user types replaces it.
TEST_F(NotifyPage, AnAddressThatDoesNotReadIsShownAsTheRecorderHoldsItAndNeverChanged)
{
    constexpr int addressOffset = 32;
    open();
    linkwell::cIEDconfig service("Bay 4");
    linkwell::sNotifyInfo info;
    ASSERT_EQ(service.GetNotifyInfo(info), 0);
    info.ipAddress = "10.0.0.300";
    ASSERT_EQ(service.SetNotifyInfo(info), 0);
    ASSERT_TRUE(show<cNotifyView2>());
    EXPECT_EQ(control("ipAddress").text(), "");
    EXPECT_EQ(control("ipAddress").placeholderText(), "10.0.0.300 (not read)");

    type("maxAttempts", "7");
    ASSERT_TRUE(button("save").isEnabled());
    button("save").click();
    EXPECT_EQ(sent().last().mid(addressOffset, 16), QByteArray("10.0.0.300").leftJustified(16, '\0'));
    EXPECT_EQ(word(sent().last(), attemptsOffset), 7u);
    ASSERT_EQ(service.GetNotifyInfo(info), 0);
    EXPECT_EQ(info.ipAddress, "10.0.0.300");
    EXPECT_EQ(control("ipAddress").placeholderText(), "10.0.0.300 (not read)");

    type("ipAddress", "10.0.0.30");
    ASSERT_TRUE(button("save").isEnabled());
    button("save").click();
    ASSERT_EQ(service.GetNotifyInfo(info), 0);
    EXPECT_EQ(info.ipAddress, "10.0.0.30");
    EXPECT_EQ(control("ipAddress").placeholderText(), "");
    EXPECT_TRUE(sandbox().prompts.messages.empty()) << sandbox().prompts.texts().join('|').toStdString();
}

// The recorder may hold other values than it was sent, as a firmware that keeps a setting within its own limits does:
// once it has taken the save, the page shows what it holds.
TEST_F(NotifyPage, ASaveTakenIsReadBackAndThePageShowsWhatTheRecorderHolds)
{
    ASSERT_TRUE(openPage());
    type("maxAttempts", "7");
    QByteArray held = notifyBlock("555 0100", cNotify::Lan);
    ByteWriter six;
    six.u32(6);
    held.replace(attemptsOffset, 4, six.data());
    recorder->planFault("CNFGGNFI", ReplyFault::Delay, 0); // the read before the send
    recorder->planReply("CNFGGNFI", held);                 // the read back
    button("save").click();
    ASSERT_EQ(sent().size(), 1);
    EXPECT_EQ(word(sent()[0], attemptsOffset), 7u);
    EXPECT_TRUE(sandbox().prompts.messages.empty()) << sandbox().prompts.texts().join('|').toStdString();
    EXPECT_EQ(control("maxAttempts").text(), "6");
    EXPECT_FALSE(button("save").isEnabled());
    ASSERT_TRUE(frame->notifySettingsHeld());
    EXPECT_EQ(frame->notifySettingsHeld()->maxAttempts, 6);
}

TEST_F(NotifyPage, ARefusedSaveKeepsTheEditsAndCancelBringsBackTheRecordersValues)
{
    ASSERT_TRUE(openPage());
    type("maxAttempts", "7");
    recorder->planFault("CNFGSNFI", ReplyFault::Refuse);
    button("save").click();
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].caption, "Saving Notify Settings to Bay 4...");
    EXPECT_EQ(control("maxAttempts").text(), "7");
    EXPECT_TRUE(button("save").isEnabled());
    button("cancel").click();
    EXPECT_EQ(control("maxAttempts").text(), "3");
    EXPECT_FALSE(button("save").isEnabled());

    ASSERT_TRUE(radio("internalModem").isEnabled());
    radio("internalModem").click();
    ASSERT_TRUE(radio("internalModem").isChecked());
    type("phoneNumber", "");
    control("phoneNumber").clear();
    EXPECT_TRUE(button("save").isEnabled());
    button("save").click();
    ASSERT_EQ(sandbox().prompts.messages.size(), 2u);
    EXPECT_EQ(sandbox().prompts.messages[1].text,
              "No Phone Number provided for notification by modem:\nNotify Settings not saved");
    EXPECT_EQ(sent().size(), 1); // the refused one
}

// A save that the recorder may have taken leaves the page's copy of the recorder's settings behind: what goes next
// is laid over what the recorder holds then, so Cancel and a later save do not put the replaced value back.
TEST_F(NotifyPage, ASaveAfterASaveInDoubtKeepsWhatTheRecorderTook)
{
    ASSERT_TRUE(openPage());
    type("maxAttempts", "7");
    sandbox().speedUpClock(20);
    recorder->planFault("CNFGSNFI", ReplyFault::Late);
    {
        zek::test::WaitingUser user("Save Notify Settings to Bay 4", "Waiting for the IED to answer, 5 s");
        button("save").click();
        QApplication::processEvents();
    }
    recorder->resume();
    sandbox().speedUpClock(1);
    ASSERT_EQ(sent().size(), 1);
    ASSERT_EQ(word(sent()[0], attemptsOffset), 7u);

    button("cancel").click();
    sandbox().prompts.messages.clear();
    type("phoneNumber", "555 0199");
    button("save").click();
    ASSERT_EQ(sent().size(), 2) << sandbox().prompts.texts().join('|').toStdString();
    EXPECT_EQ(sent()[1].left(9), QByteArray("555 0199") + '\0');
    EXPECT_EQ(word(sent()[1], attemptsOffset), 7u);
    EXPECT_EQ(control("maxAttempts").text(), "7");
}

TEST_F(NotifyPage, OlderRecordersNotifyByModemWhenTheyHaveANumber)
{
    ASSERT_TRUE(openPage(8));
    EXPECT_TRUE(radio("modem").isChecked());
    EXPECT_FALSE(radio("modem").isEnabled());
    EXPECT_FALSE(radio("lan").isEnabled());
    EXPECT_TRUE(control("ipAddress").text().isEmpty());
    type("redialInterval", "601");
    button("save").click();
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].text, "Please enter an integer between 5 and 600.");
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(NotifyPage, NewPortSettingsBringTheRecordersNotificationBack)
{
    auto* page = openPage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(radio("lan").isChecked());
    // As the communication page does when it saves port 2 without a modem.
    linkwell::sNotifyInfo off;
    off.phoneNumber = "555 0100";
    off.connectionMode = linkwell::sNotifyInfo::DoNotConnect;
    ASSERT_EQ(linkwell::cIEDconfig("Bay 4").SetNotifyInfo(off, linkwell::AccessCheck::Skip), 0);
    document.UpdateAllViews(nullptr, Hint(keelson::HintPortSettingsChanged));
    EXPECT_TRUE(radio("doNotConnect").isChecked());
    EXPECT_FALSE(control("maxAttempts").isEnabled());
}

/// A recorder that had notified by a modem that it no longer has.
struct ModemGone : NotifyPage {
    void check(bool guarded)
    {
        zek::test::RecorderOptions options;
        if (guarded) {
            options.changePassword = "alter";
            options.servicePassword = "deep";
        }
        prepare = [](zek::test::SimRecorder& sim) {
            sim.planReply("CNFGGSPS", QByteArray(284, '\0'));
            sim.planReply("CNFGGNFI", notifyBlock("555 0100", cNotify::Modem));
        };
        open(204, options);
        cNotify* notify = frame->GetNotifySettings();
        ASSERT_TRUE(notify);
        EXPECT_EQ(notify->connectionMode, cNotify::DoNotConnect);
        EXPECT_TRUE(sandbox().prompts.messages.empty()); // nobody is asked for a password
        ASSERT_EQ(sent().size(), guarded ? 0 : 1);
        if (!guarded) {
            EXPECT_EQ(word(sent()[0], modeOffset), 0u);
        }
    }
};

TEST_F(ModemGone, TheCorrectionIsSentOnALinkThatHoldsTheLevel)
{
    check(false);
}

TEST_F(ModemGone, TheCorrectionWaitsForTheNextSaveOtherwise)
{
    check(true);

    // Saving the ports asks for the level, and then sends the correction too.
    zek::test::ModalVisitor typist([](QDialog& dialog) {
        if (auto* field = dialog.findChild<QLineEdit*>("password")) {
            field->setText("alter");
            dialog.accept();
        }
    });
    ASSERT_TRUE(show<cCommPortPMUView>());
    // The save reads the ports again, and the recorder still has no modem.
    recorder->planReply("CNFGGSPS", QByteArray(284, '\0'));
    auto& rate = control<QComboBox>("port1Baud");
    rate.setCurrentIndex(rate.findText("9600"));
    emit rate.activated(rate.currentIndex());
    button("save").click();
    EXPECT_TRUE(messageTexts().contains("No modem defined, disabling Notify on Bay 4."))
        << messageTexts().join("|").toStdString();
    ASSERT_EQ(sent().size(), 1);
    EXPECT_EQ(word(sent()[0], modeOffset), 0u);
    EXPECT_FALSE(frame->isNotifyCorrectionUnsent());
}

} // namespace
} // namespace zek::toolhall
