// A page sends the recorder more than its Save: how the recorder shows its time, its clock set by hand, and the
// notification's connection that a save of the ports corrects. Each is told as a save is when it fails.
#include "settings_page_fixture.h"

#include "plugins/utilities/page_texts.h"
#include "plugins/utilities/time_page.h"

#include "device_comms/services/ied_config.h"
#include "support/waiting_user.h"

#include <QRadioButton>

namespace zek::toolhall {
namespace {

using prompts::Answer;
using zek::test::ReplyFault;
using zek::test::sandbox;

struct PageSends : test::SettingsPage {
    /// Whether the user has been told `text` by now.
    bool told(const QString& text) const { return messageTexts().contains(text); }
};

/// A send, how the user makes it, and what it says when the read before it fails.
struct Road {
    const char* name;
    int commVersion;
    UtilityPage page;
    QString group;
    const char* read; ///< the read of what the recorder holds, which comes first; none for the clock
    const char* send;
    std::function<void(PageSends&)> before; ///< on the recorder, before the page is shown
    std::function<void(PageSends&)> act;
    QString readFailedText;
    QString readFailedCaption;
    QString toldBefore; ///< what the user hears on the way, if anything
};

const Road roads[] = {
    {"DisplayMode",
     204,
     UtilityPage::Time,
     "IED Time Display",
     "TIMEGTCS",
     "TIMESTCS",
     {},
     [](PageSends& test) { test.control<QRadioButton>("displayUtc").click(); },
     readBeforeSaveFailedText,
     "Save IED Time Display to Bay 4 Has Failed..."},
    {"ClockSetByHand", 204, UtilityPage::Time, "Manual Time Setting", nullptr, "TIMESTIM",
     [](PageSends& test) { test.recorder->setSynchronised(false); },
     [](PageSends& test) {
         sandbox().prompts.answers = {Answer::Ok};
         const zek::test::ModalVisitor visitor([](QDialog& dialog) {
             if (dialog.windowTitle().startsWith("Manual Time Setting for "))
                 zek::test::control<QPushButton>(dialog, "saveSetting").click();
         });
         test.button("manualSet").click();
     }},
    {"NotifyCorrection", 8, UtilityPage::Communication, "Commport Settings", "CNFGGNFI", "CNFGSNFI",
     [](PageSends&) {
         linkwell::cIEDconfig service("Bay 4");
         linkwell::sCommParams ports;
         ASSERT_EQ(service.GetCommSettings(ports, 8), 0);
         ports.modemInstalled = 0;
         ASSERT_EQ(service.SetCommSettings(ports), 0);
     },
     [](PageSends& test) {
         test.control<QRadioButton>("directSerial").click();
         sandbox().prompts.messages.clear();
         test.button("save").click();
     },
     // The ports went before it: the read is told as the save's failure, which says nothing of what was sent.
     "Unable to save, possible cause:  no connection to IED or Communication to IED failure",
     "Saving Commport Settings to Bay 4...", "No modem defined, disabling Notify on Bay 4."},
};

TEST_F(PageSends, EveryOtherSendTellsAFailedReadADoubtAndACancelAsASaveDoes)
{
    enum class Fault { ReadRefused, WaitedOut, Cancelled };
    for (const Road& road : roads) {
        for (const Fault fault : {Fault::ReadRefused, Fault::WaitedOut, Fault::Cancelled}) {
            if (fault == Fault::ReadRefused && !road.read)
                continue;
            static const char* faults[] = {"read refused", "waited out", "cancelled"};
            SCOPED_TRACE(std::string(road.name) + ", " + faults[int(fault)]);
            open(road.commVersion);
            if (road.before)
                road.before(*this);
            ASSERT_TRUE(showPage(road.page));
            sandbox().prompts.messages.clear();
            const int unanswered = linkwell::cCommBase::UnansweredCount();
            QString expected;
            QString caption;
            {
                std::optional<zek::test::WaitingUser> user;
                switch (fault) {
                case Fault::ReadRefused:
                    recorder->planFault(road.read, ReplyFault::Refuse);
                    expected = road.readFailedText;
                    caption = road.readFailedCaption;
                    break;
                case Fault::WaitedOut:
                    sandbox().speedUpClock(20);
                    recorder->planFault(road.send, ReplyFault::Silent);
                    expected = unconfirmedText;
                    caption = QString("Save %1 to Bay 4 Not Confirmed...").arg(road.group);
                    break;
                case Fault::Cancelled:
                    sandbox().speedUpClock(20);
                    recorder->planFault(road.send, ReplyFault::Silent);
                    user.emplace(QString("Save %1 to Bay 4").arg(road.group), "Waiting for the IED to answer, 4 s");
                    expected = cancelledText;
                    caption = QString("Save %1 to Bay 4 Not Confirmed...").arg(road.group);
                    break;
                }
                road.act(*this);
                // How the recorder shows its time goes at the clock's next tick.
                EXPECT_TRUE(QTest::qWaitFor([&] { return told(expected); }, 15000))
                    << messageTexts().join('|').toStdString();
            }
            const auto& messages = sandbox().prompts.messages;
            ASSERT_FALSE(messages.empty());
            EXPECT_EQ(messages.back().text, expected);
            EXPECT_EQ(messages.back().caption, caption);
            if (!road.toldBefore.isEmpty()) {
                EXPECT_EQ(messageTexts(), (QStringList{road.toldBefore, expected}));
            }
            if (fault == Fault::ReadRefused) {
                EXPECT_TRUE(recorder->requestData(road.send).isEmpty()) << "sent after a failed read";
            }
            if (fault == Fault::Cancelled) {
                EXPECT_EQ(linkwell::cCommBase::UnansweredCount(), unanswered) << "a cancel is no lost link";
            }
            sandbox().speedUpClock(1);
            sandbox().prompts.answers = {Answer::No, Answer::No, Answer::No};
            loseLink();
            cKeptEdits::take(document.GetcIEDDef(), road.page);
            recorder.reset(); // the next case's recorder takes its port
        }
    }
}

} // namespace
} // namespace zek::toolhall
