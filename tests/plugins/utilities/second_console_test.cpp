// Every settings page of the utility manager sends only what its user changed, over what the recorder holds as the
// save begins: another console's changes, made after this one read the page, stay on the recorder.
#include "settings_page_fixture.h"

#include "plugins/utilities/page_texts.h"
#include "plugins/utilities/password_page.h"
#include "plugins/utilities/zone_offset_box.h"

#include "console_framework/core/version.h"
#include "device_comms/services/ied_calib.h"
#include "device_comms/services/ied_config.h"
#include "device_comms/services/ied_time.h"
#include "platform/core/files.h"
#include "support/waiting_user.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTreeWidget>

#include <algorithm>
#include <map>

namespace zek::toolhall {
namespace {

using prompts::Answer;
using zek::test::ReplyFault;
using zek::test::sandbox;

constexpr int commVersion = 204;

struct SecondConsole : test::SettingsPage {
    /// The recorder's blocks, read and changed as another console does, once the link serves.
    linkwell::cIEDconfig& other()
    {
        if (!m_other)
            m_other.emplace("Bay 4");
        return *m_other;
    }
    std::optional<linkwell::cIEDconfig> m_other;

    keelson::sUnitIdent unit()
    {
        keelson::sUnitIdent held;
        EXPECT_EQ(other().GetUnitID(held), 0);
        return held;
    }
    linkwell::sICRecTrendParams recording()
    {
        linkwell::sICRecTrendParams held;
        EXPECT_EQ(other().GetRecTrendSettings(held), 0);
        return held;
    }
    linkwell::sTimeCoord time()
    {
        linkwell::sTimeCoord held;
        EXPECT_EQ(other().GetTimeCoord(held), 0);
        return held;
    }
    linkwell::sCommParams ports()
    {
        linkwell::sCommParams held;
        EXPECT_EQ(other().GetCommSettings(held, commVersion), 0);
        return held;
    }
    linkwell::sNotifyInfo notify()
    {
        linkwell::sNotifyInfo held;
        EXPECT_EQ(other().GetNotifyInfo(held), 0);
        return held;
    }
    QString passwordPath() { return recorder->localPath("/system/PASSWORD"); }
    std::array<QString, 3> passwords()
    {
        return PasswordFile::fromBytes(readFile(passwordPath()).value_or(QByteArray())).texts;
    }
    void holdPasswords(const std::array<QString, 3>& texts)
    {
        PasswordFile file;
        file.texts = texts;
        ASSERT_TRUE(replaceFile(passwordPath(), *file.toBytes()));
    }
    /// Gain and offset of each input, in the inputs' order.
    std::vector<std::pair<float, float>> calibration()
    {
        const QByteArray bytes = recorder->calibrationTable();
        ByteReader reader(bytes);
        const int count = reader.u16();
        std::vector<std::pair<float, float>> values(static_cast<std::size_t>(count));
        for (int index = 0; index < count; ++index) {
            const float gain = reader.f32();
            values[std::size_t(count - 1 - index)] = {gain, reader.f32()};
        }
        return values;
    }
    void pick(const char* name, const QString& text)
    {
        auto& box = control<QComboBox>(name);
        box.setCurrentIndex(box.findText(text));
        emit box.activated(box.currentIndex());
    }
};

/// One page: how the other console changes every field of its block, the one change that this console makes, and
/// what the recorder then holds.
struct Row {
    std::function<void(SecondConsole&)> otherConsole;
    std::function<void(SecondConsole&)> change;
    std::function<void(SecondConsole&)> expectHeld;
};

std::map<UtilityPage, Row> rows()
{
    std::map<UtilityPage, Row> table;
    table[UtilityPage::Identification] = {
        .otherConsole =
            [](SecondConsole& test) {
                keelson::sUnitIdent unit = test.unit();
                unit.stationName = "North Yard";
                unit.stationNumber = "77";
                unit.unitId = "BAY9";
                unit.location = "Old Hall";
                unit.comments = "set elsewhere";
                ASSERT_EQ(test.other().SetUnitID(unit), 0);
            },
        .change = [](SecondConsole& test) { test.typeAndLeave("location", "New Hall"); },
        .expectHeld =
            [](SecondConsole& test) {
                const keelson::sUnitIdent unit = test.unit();
                EXPECT_EQ(unit.stationName, "North Yard");
                EXPECT_EQ(unit.stationNumber, "77");
                EXPECT_EQ(unit.unitId, "BAY9");
                EXPECT_EQ(unit.comments, "set elsewhere");
                EXPECT_EQ(unit.location, "New Hall");
            }};
    static linkwell::sICRecTrendParams otherRecording;
    table[UtilityPage::Recording] = {.otherConsole =
                                         [](SecondConsole& test) {
                                             linkwell::sICRecTrendParams block = test.recording();
                                             block.highSpeed.preTrigger += 96;
                                             block.highSpeed.postTrigger += 96;
                                             block.lowSpeed.preTrigger += 60;
                                             block.lowSpeed.maximumLength += 600;
                                             block.storage.alarm.limit += 5;
                                             block.trend.alarm.limit += 5;
                                             otherRecording = block;
                                             ASSERT_EQ(test.other().SetRecTrendSettings(block), 0);
                                             otherRecording.storageResult = otherRecording.highSpeedResult =
                                                 otherRecording.lowSpeedResult = otherRecording.trendResult = 0;
                                         },
                                     .change = [](SecondConsole& test) { test.typeAndLeave("maximumLength", "3"); },
                                     .expectHeld =
                                         [](SecondConsole& test) {
                                             const linkwell::sICRecTrendParams held = test.recording();
                                             EXPECT_EQ(held.highSpeed.maximumLength, 3u * 5760u);
                                             EXPECT_EQ(held.highSpeed.preTrigger, otherRecording.highSpeed.preTrigger);
                                             EXPECT_EQ(held.highSpeed.postTrigger,
                                                       otherRecording.highSpeed.postTrigger);
                                             // The page keeps each minimum length at the normal one.
                                             linkwell::sRecordingParams lowSpeed = otherRecording.lowSpeed;
                                             lowSpeed.minimumLength = lowSpeed.normalLength;
                                             EXPECT_EQ(held.lowSpeed, lowSpeed);
                                             EXPECT_EQ(held.storage, otherRecording.storage);
                                             EXPECT_EQ(held.trend.alarm.limit, otherRecording.trend.alarm.limit);
                                         }};
    static linkwell::sTimeCoord otherTime;
    static float usersZone = 0;
    table[UtilityPage::Time] = {.otherConsole =
                                    [](SecondConsole& test) {
                                        linkwell::sTimeCoord coord = test.time();
                                        coord.override1344 = coord.override1344 ? 0 : 1;
                                        coord.hasLocal = coord.hasLocal ? 0 : 1;
                                        coord.hasDst = coord.hasDst ? 0 : 1;
                                        otherTime = coord;
                                        linkwell::cIEDtime service("Bay 4");
                                        ASSERT_EQ(service.SetTimeCoord(coord), 0);
                                    },
                                .change =
                                    [](SecondConsole& test) {
                                        auto& zone = test.control<cZoneOffsetBox>("utcOffset");
                                        zone.stepDown();
                                        usersZone = zone.hours();
                                    },
                                .expectHeld =
                                    [](SecondConsole& test) {
                                        const linkwell::sTimeCoord held = test.time();
                                        EXPECT_EQ(held.override1344, otherTime.override1344);
                                        EXPECT_EQ(held.hasLocal, otherTime.hasLocal);
                                        EXPECT_EQ(held.hasDst, otherTime.hasDst);
                                        EXPECT_EQ(held.utcOffset, usersZone);
                                    }};
    static linkwell::sCommParams otherPorts;
    table[UtilityPage::CommunicationPmu] = {.otherConsole =
                                                [](SecondConsole& test) {
                                                    linkwell::sCommParams block = test.ports();
                                                    block.port2Baud = block.port2Baud == 19200 ? 38400 : 19200;
                                                    block.scadaSlaveAddress += 3;
                                                    block.scadaTimeout += 100;
                                                    block.pmuId += 1;
                                                    otherPorts = block;
                                                    ASSERT_EQ(test.other().SetCommSettings(block), 0);
                                                },
                                            .change = [](SecondConsole& test) { test.pick("port1Baud", "9600"); },
                                            .expectHeld =
                                                [](SecondConsole& test) {
                                                    const linkwell::sCommParams held = test.ports();
                                                    EXPECT_EQ(held.port1Baud, 9600u);
                                                    EXPECT_EQ(held.port2Baud, otherPorts.port2Baud);
                                                    EXPECT_EQ(held.scadaSlaveAddress, otherPorts.scadaSlaveAddress);
                                                    EXPECT_EQ(held.pmuId, otherPorts.pmuId);
                                                }};
    static linkwell::sNotifyInfo otherNotify;
    table[UtilityPage::Notify2] = {.otherConsole =
                                       [](SecondConsole& test) {
                                           linkwell::sNotifyInfo info = test.notify();
                                           info.redialInterval += 30;
                                           info.phoneNumber = "555 0199";
                                           info.minPriority = info.minPriority ? 0 : 1;
                                           otherNotify = info;
                                           ASSERT_EQ(test.other().SetNotifyInfo(info), 0);
                                       },
                                   .change = [](SecondConsole& test) { test.typeAndLeave("maxAttempts", "7"); },
                                   .expectHeld =
                                       [](SecondConsole& test) {
                                           const linkwell::sNotifyInfo held = test.notify();
                                           EXPECT_EQ(held.maxAttempts, 7u);
                                           EXPECT_EQ(held.redialInterval, otherNotify.redialInterval);
                                           EXPECT_EQ(held.phoneNumber, otherNotify.phoneNumber);
                                           EXPECT_EQ(held.minPriority, otherNotify.minPriority);
                                       }};
    table[UtilityPage::Passwords] = {.otherConsole =
                                         [](SecondConsole& test) {
                                             test.holdPasswords({"", "", "other"});
                                         },
                                     .change =
                                         [](SecondConsole& test) {
                                             test.control<QRadioButton>("changeGuarded").click();
                                             test.type("changePassword", "mine");
                                         },
                                     .expectHeld =
                                         [](SecondConsole& test) {
                                             EXPECT_EQ(test.passwords(), (std::array<QString, 3>{"", "mine", "other"}));
                                         }};
    static std::vector<std::pair<float, float>> otherTable;
    table[UtilityPage::Calibration] = {.otherConsole =
                                           [](SecondConsole& test) {
                                               // The other console calibrates the second input.
                                               linkwell::cIEDcalib service("Bay 4");
                                               QStringList names;
                                               ASSERT_EQ(service.GetChanNames(names), 0);
                                               ASSERT_EQ(service.SetChanCal(1, {.gain = 1.25f, .offset = 0.5f}), 0);
                                               ASSERT_EQ(service.LoadCal(), 0);
                                               otherTable = test.calibration();
                                           },
                                       .change =
                                           [](SecondConsole& test) {
                                               auto& list = test.control<QTreeWidget>("channelList");
                                               list.clearSelection();
                                               list.topLevelItem(0)->setSelected(true);
                                               test.typeAndLeave("appliedSignal", "100");
                                               test.recorder->setUncalibratedReading(0, 101.0 / 150, 1.5 / 150);
                                               test.button("calibrate").click();
                                           },
                                       .expectHeld =
                                           [](SecondConsole& test) {
                                               const auto held = test.calibration();
                                               ASSERT_EQ(held.size(), otherTable.size());
                                               EXPECT_NE(held[0], otherTable[0]);
                                               EXPECT_EQ(held[1], otherTable[1]);
                                               EXPECT_EQ(held[1].first, 1.25f);
                                           }};
    return table;
}

/// The roads to a save: straight on, or by one on which a page reads the recorder again or puts back what the user
/// had typed before the link was lost or before a save that the user cancelled.
enum class Road { Save, LostLinkYes, LostLinkNo, ShownAgain, ShownAfterACancelledSave };

/// How a page's save is held up so that the user cancels it, after the recorder carried it out.
struct HeldUpSave {
    const char* request; ///< answered late; none for the password file's upload, which hangs
    QString caption;
    QString waitText = "Waiting for the IED to answer, 4 s";
};

const std::map<UtilityPage, HeldUpSave>& heldUpSaves()
{
    static const std::map<UtilityPage, HeldUpSave> saves{
        {UtilityPage::Identification, {"CNFGSUID", "Save Unit Identification to Bay 4"}},
        {UtilityPage::CommunicationPmu, {"CNFGSSPS", "Save Commport Settings to Bay 4"}},
        {UtilityPage::Recording, {"CNFGSRTP", "Save Recording Settings to Bay 4"}},
        {UtilityPage::Notify2, {"CNFGSNFI", "Save Notify Settings to Bay 4"}},
        {UtilityPage::Time,
         {"TIMESTCS", "Save IRIG Time Signal Properties to Bay 4", "Waiting for the IED to answer, 5 s"}},
        {UtilityPage::Passwords, {nullptr, "Sending Password file to IED"}},
    };
    return saves;
}

struct EveryRoad : SecondConsole, testing::WithParamInterface<Road> {};

/// On every road, every page sends only its user's change, and a field is the user's only by the user's edit of it:
/// the other console changes every field of the block between the page's read and the user's change, and the
/// recorder ends with the other console's values and this console's one change.
TEST_P(EveryRoad, EveryPageSendsItsUsersChangeOverTheOtherConsolesChanges)
{
    prepare = [](zek::test::SimRecorder& sim) {
        sim.setInputs({{.name = "Line 1:Va", .range = 150, .nominal = 100, .baseGain = 0.8},
                       {.name = "Line 1:Vb", .range = 150, .nominal = 100, .baseGain = 0.9}});
    };
    open(commVersion);
    const keelson::cVersion firmware("2.4");
    const std::map<UtilityPage, Row> table = rows();
    for (const UtilityPage page : utilityTabs(keelson::R3With36Channels, commVersion, &firmware)) {
        SCOPED_TRACE(pageTitle(page).toStdString());
        const auto row = table.find(page);
        ASSERT_NE(row, table.end()) << "a page without a row";
        ASSERT_TRUE(showPage(page));
        sandbox().prompts.messages.clear();
        switch (GetParam()) {
        case Road::Save:
            row->second.otherConsole(*this);
            row->second.change(*this);
            break;
        case Road::LostLinkYes:
        case Road::LostLinkNo: {
            const bool yes = GetParam() == Road::LostLinkYes;
            row->second.otherConsole(*this);
            row->second.change(*this);
            loseLink();
            sandbox().prompts.messages.clear();
            sandbox().prompts.answers = {yes ? Answer::Yes : Answer::No};
            connectAndOpen(commVersion);
            m_other.reset(); // the other console's link went with the lost one
            ASSERT_TRUE(showPage(page));
            const auto& told = sandbox().prompts.messages;
            ASSERT_EQ(told.size(), 1u) << messageTexts().join('|').toStdString();
            EXPECT_EQ(told[0].buttons, prompts::Buttons::YesNo) << told[0].text.toStdString();
            if (!yes)
                row->second.change(*this);
            break;
        }
        case Road::ShownAgain:
            ASSERT_TRUE(
                showPage(page == UtilityPage::Identification ? UtilityPage::Recording : UtilityPage::Identification));
            row->second.otherConsole(*this);
            ASSERT_TRUE(showPage(page));
            row->second.change(*this);
            break;
        case Road::ShownAfterACancelledSave: {
            // A calibration is measured and sent channel by channel: it keeps no block to put back.
            const auto held = heldUpSaves().find(page);
            if (held == heldUpSaves().end()) {
                ASSERT_EQ(page, UtilityPage::Calibration);
                continue;
            }
            row->second.change(*this);
            sandbox().speedUpClock(20);
            if (held->second.request)
                recorder->planFault(held->second.request, ReplyFault::Late);
            else
                recorder->planUploadFault("PASSWORD", zek::test::DownloadFault::Hang);
            {
                zek::test::WaitingUser user(held->second.caption, held->second.waitText);
                button("save").click();
                QApplication::processEvents();
            }
            ASSERT_EQ(messageTexts(), QStringList{cancelledText});
            recorder->resume();
            sandbox().speedUpClock(1);
            if (!held->second.request)
                holdPasswords({"", "mine", ""}); // the recorder had stored the upload
            // The other console then changes every field, this console's too; the page shows its values again
            // and asks whether the user's come back.
            row->second.otherConsole(*this);
            sandbox().prompts.messages.clear();
            // Leaving asks to save, and No leaves the values kept from the cancelled save to the next showing.
            sandbox().prompts.answers = {Answer::No, Answer::Yes};
            ASSERT_TRUE(
                showPage(page == UtilityPage::Identification ? UtilityPage::Recording : UtilityPage::Identification));
            ASSERT_TRUE(showPage(page));
            const QStringList told = messageTexts();
            ASSERT_EQ(told.size(), 2) << told.join('|').toStdString();
            // A recorder that still holds the user's change has nothing left to save.
            if (told[1].startsWith("The IED has taken the change")) {
                EXPECT_FALSE(button("save").isEnabled());
                row->second.expectHeld(*this);
                continue;
            }
            break;
        }
        }
        sandbox().prompts.messages.clear();
        ASSERT_TRUE(button("save").isEnabled());
        button("save").click();
        EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('|').toStdString();
        row->second.expectHeld(*this);
    }
}

std::string roadName(const testing::TestParamInfo<Road>& info)
{
    constexpr std::array names{"Save", "LostLinkYes", "LostLinkNo", "ShownAgain", "ShownAfterACancelledSave"};
    return names[std::size_t(info.param)];
}

INSTANTIATE_TEST_SUITE_P(SecondConsole, EveryRoad,
                         testing::Values(Road::Save, Road::LostLinkYes, Road::LostLinkNo, Road::ShownAgain,
                                         Road::ShownAfterACancelledSave),
                         roadName);

/// A field set back to its first value after a save that the recorder took, unanswered: what the user changed is what
/// the user edited since the page was read, so the first value goes again, though the page's copy of the recorder
/// still holds it.
TEST_F(SecondConsole, AFieldSetBackAfterASaveInDoubtIsSentAndAskedAboutOnLeaving)
{
    struct SetBack {
        UtilityPage page;
        const char* request; ///< the send that the recorder carries out and answers late
        QString waitCaption;
        std::function<void(SecondConsole&, bool back)> change;
        std::function<bool(SecondConsole&, bool back)> holds;
        QString waitText = "Waiting for the IED to answer, 4 s";
    };
    static float offsetBefore = 0;
    const SetBack cases[] = {
        {UtilityPage::Identification, "CNFGSUID", "Save Unit Identification to Bay 4",
         [](SecondConsole& test, bool back) { test.typeAndLeave("location", back ? "First" : "Second"); },
         [](SecondConsole& test, bool back) { return test.unit().location == (back ? "First" : "Second"); }},
        {UtilityPage::CommunicationPmu, "CNFGSSPS", "Save Commport Settings to Bay 4",
         [](SecondConsole& test, bool back) { test.pick("port1Baud", back ? "19200" : "9600"); },
         [](SecondConsole& test, bool back) { return test.ports().port1Baud == (back ? 19200u : 9600u); }},
        {UtilityPage::Recording, "CNFGSRTP", "Save Recording Settings to Bay 4",
         [](SecondConsole& test, bool back) { test.typeAndLeave("maximumLength", back ? "4" : "3"); },
         [](SecondConsole& test, bool back) {
             return test.recording().highSpeed.maximumLength == (back ? 4u : 3u) * 5760u;
         }},
        {UtilityPage::Notify2, "CNFGSNFI", "Save Notify Settings to Bay 4",
         [](SecondConsole& test, bool back) { test.typeAndLeave("maxAttempts", back ? "3" : "8"); },
         [](SecondConsole& test, bool back) { return test.notify().maxAttempts == (back ? 3u : 8u); }},
        {UtilityPage::Time, "TIMESTCS", "Save IRIG Time Signal Properties to Bay 4",
         [](SecondConsole& test, bool back) {
             auto& zone = test.control<cZoneOffsetBox>("utcOffset");
             back ? zone.stepUp() : zone.stepDown();
         },
         [](SecondConsole& test, bool back) {
             const float held = test.time().utcOffset;
             return back ? held == offsetBefore : held < offsetBefore;
         },
         "Waiting for the IED to answer, 5 s"},
        {UtilityPage::Passwords, nullptr, "Sending Password file to IED",
         [](SecondConsole& test, bool back) {
             test.control<QRadioButton>(back ? "serviceOpen" : "serviceGuarded").click();
             if (!back)
                 test.type("servicePassword", "temp123");
         },
         [](SecondConsole& test, bool back) { return test.passwords()[2] == (back ? "" : "temp123"); }},
    };
    open(commVersion);
    // Every page that the utility manager offers has its row; a calibration is measured, never typed, so it has no
    // value to set back.
    const keelson::cVersion firmware("2.4");
    for (const UtilityPage page : utilityTabs(keelson::R3With36Channels, commVersion, &firmware)) {
        SCOPED_TRACE(pageTitle(page).toStdString());
        EXPECT_TRUE(page == UtilityPage::Calibration ||
                    std::ranges::any_of(cases, [page](const SetBack& each) { return each.page == page; }))
            << "a page without a row";
    }
    // The set-back goes by Save, or by leaving the page and answering Yes to its question.
    for (const bool byLeaving : {false, true}) {
        for (const SetBack& each : cases) {
            SCOPED_TRACE(pageTitle(each.page).toStdString() + (byLeaving ? ", leaving" : ", Save"));
            if (each.page == UtilityPage::Recording) {
                linkwell::sICRecTrendParams block = recording();
                block.highSpeed.maximumLength = 4 * 5760;
                ASSERT_EQ(other().SetRecTrendSettings(block), 0);
            } else if (each.page == UtilityPage::Identification) {
                keelson::sUnitIdent unit = this->unit();
                unit.location = "First";
                ASSERT_EQ(other().SetUnitID(unit), 0);
            } else if (each.page == UtilityPage::CommunicationPmu) {
                linkwell::sCommParams ports = this->ports();
                ports.port1Baud = 19200;
                ASSERT_EQ(other().SetCommSettings(ports), 0);
            } else if (each.page == UtilityPage::Notify2) {
                linkwell::sNotifyInfo info = notify();
                info.maxAttempts = 3;
                ASSERT_EQ(other().SetNotifyInfo(info), 0);
            } else if (each.page == UtilityPage::Time) {
                offsetBefore = time().utcOffset;
            }
            ASSERT_TRUE(showPage(each.page));
            each.change(*this, false);
            sandbox().prompts.messages.clear();
            sandbox().speedUpClock(20);
            if (each.request)
                recorder->planFault(each.request, ReplyFault::Late);
            else
                recorder->planUploadFault("PASSWORD", zek::test::DownloadFault::Hang);
            {
                zek::test::WaitingUser user(each.waitCaption, each.waitText);
                button("save").click();
                QApplication::processEvents();
            }
            ASSERT_EQ(messageTexts(), QStringList{cancelledText});
            recorder->resume();
            sandbox().speedUpClock(1);
            if (!each.request)
                holdPasswords({"", "", "temp123"}); // the recorder had stored the upload
            ASSERT_TRUE(each.holds(*this, false)) << messageTexts().join('|').toStdString();

            sandbox().prompts.messages.clear();
            each.change(*this, true);
            if (byLeaving) {
                sandbox().prompts.answers = {Answer::Yes};
                ASSERT_TRUE(showPage(each.page == UtilityPage::Identification ? UtilityPage::Recording
                                                                              : UtilityPage::Identification));
                const auto& told = sandbox().prompts.messages;
                EXPECT_TRUE(!told.empty() && told[0].caption.endsWith(" Changed ..."))
                    << "leaving drops the set-back without its question";
            } else {
                button("save").click();
            }
            EXPECT_TRUE(each.holds(*this, true)) << messageTexts().join('|').toStdString();
        }
    }
}

} // namespace
} // namespace zek::toolhall
