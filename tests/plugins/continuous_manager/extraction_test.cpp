#include "plugins/continuous_manager/extraction.h"

#include "device_comms/linked_recorder.h"
#include "platform/core/bytes.h"
#include "plugins/continuous_manager/continuous_record.h"
#include "support/modal_visitor.h"
#include "support/waiting_user.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include <optional>

namespace zek::longtape {
namespace {

using linkwell::cCDR;
using linkwell::LinkedRecorder;
using test::contentsOf;
using test::DownloadFault;
using test::ReplyFault;
using test::sandbox;
using testing::ElementsAre;
using testing::IsEmpty;

const std::uint32_t tenOClock = localSeconds(2008, 8, 14, 10, 0);

/// The recorder's name of a file that it has cut: its start and number.
QString cutName(std::uint32_t start, int number)
{
    return QString::number(start, 16).toUpper().rightJustified(8, '0') + QString("_%1.vrr").arg(number);
}
constexpr char busyText[] = "VORAN is busy. Please wait and try again.";
constexpr char unexpectedText[] = "VORAN is reporting an unexpected error. Please wait and try again.";

test::RecorderOptions withContinuousModel()
{
    const QString folder = sandbox().path("models");
    QDir().mkpath(folder);
    continuousRecord(1).save(folder + "/continuous.vrr");
    return {.recordsFolder = folder};
}

/// A recorder that holds 10:00:30 to 10:05:45, or the given period, and a records folder to fetch into.
struct ContinuousExtract : testing::Test {
    ContinuousExtract() : link(withContinuousModel())
    {
        QDir().mkpath(folder);
        link.recorder.setContinuous(3, 3600, tenOClock + 30, tenOClock + 345);
    }

    Extraction get(const RequestFields& fields = {2008, 8, 14, 10, 1, 4})
    {
        sandbox().prompts.messages.clear();
        return extractPeriod(service, fields, folder);
    }
    QStringList messages() const { return sandbox().prompts.texts(); }
    QStringList localFiles() const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    QString local(const QString& name) const { return folder + '/' + name; }
    void planAnswer(const QString& pattern, int count, std::uint32_t first = tenOClock + 60)
    {
        ByteWriter answer;
        answer.i16(0).text(u"/continuous/", 51).text(pattern, 33).i16(std::int16_t(count));
        for (int file = 0; file < std::max(count, 0); ++file)
            answer.u32(first + std::uint32_t(file) * 600).u32(std::uint32_t(file) + 1);
        link.recorder.planReply("CDRDGDAT", answer.take());
    }

    LinkedRecorder link;
    cCDR service{linkwell::device};
    const QString folder = sandbox().path("Records");
};

TEST_F(ContinuousExtract, StoresOneFileUnderItsStartAndLength)
{
    const Extraction done = get();
    EXPECT_THAT(link.recorder.requestData("CDRDGDAT"), ElementsAre(ByteWriter().u32(tenOClock + 60).u32(240).take()));
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(localFiles(), ElementsAre("2008-08-14-10.01.L004.vrc"));
    EXPECT_THAT(done.stored, ElementsAre(local("2008-08-14-10.01.L004.vrc")));
    const QByteArray stored = contentsOf(local("2008-08-14-10.01.L004.vrc"));
    EXPECT_FALSE(stored.isEmpty());
    const QString made = "/continuous/" + cutName(tenOClock + 60, 1);
    EXPECT_EQ(stored, contentsOf(link.recorder.localPath(made)));
}

TEST_F(ContinuousExtract, NumbersTheFilesOfOneRequest)
{
    link.recorder.setContinuous(3, 3600, tenOClock, tenOClock + 3600);
    get({2008, 8, 14, 10, 0, 30});
    EXPECT_THAT(localFiles(), ElementsAre("2008-08-14-10.00.L030_1.vrc", "2008-08-14-10.10.L030_2.vrc",
                                          "2008-08-14-10.20.L030_3.vrc"));
}

TEST_F(ContinuousExtract, RefusesAPeriodOutsideTheRetentionPeriodAndSendsNothing)
{
    for (const RequestFields& fields : {RequestFields{2008, 8, 14, 10, 2, 4}, RequestFields{2008, 4, 31, 10, 1, 4}}) {
        get(fields);
        EXPECT_THAT(messages(),
                    ElementsAre("The entered Start Date is outside the Retention Period; cannot create record."));
    }
    EXPECT_THAT(link.recorder.requestData("CDRDGDAT"), IsEmpty());
}

TEST_F(ContinuousExtract, TellsEveryRefusalAndFetchesNothing)
{
    const std::pair<QByteArray, QString> answers[] = {
        {ByteWriter().i16(-1).take(), "VORAN application is rebooting. Please wait and try again."},
        {ByteWriter().i16(-2).take(), busyText},
        {ByteWriter().i16(-5).take(), "Recording has failed. Try again or check Storage Alarm conditions."},
        {ByteWriter().i16(7).take(), unexpectedText},
        {ByteWriter().i16(0).text(u"/", 51).text(u"%d.vrr", 33).i16(0).take(),
         "VORAN reports it has no data to fetch from this period"},
    };
    for (const auto& [answer, text] : answers) {
        link.recorder.planReply("CDRDGDAT", answer);
        EXPECT_FALSE(get().fetched);
        EXPECT_THAT(messages(), ElementsAre(text));
    }
    // A reply that makes no sense may come from a busy recorder; no reply at all means the link is lost.
    link.recorder.planFault("CDRDGINF", ReplyFault::Short, 2);
    get();
    EXPECT_THAT(messages(), ElementsAre("Communication failure; VORAN may be busy. Please wait and try again."));
    sandbox().speedUpClock(50);
    link.recorder.planFault("CDRDGINF", ReplyFault::Silent);
    get();
    EXPECT_THAT(messages(), ElementsAre("Communication failure: the IED stopped answering."));
    EXPECT_THAT(link.recorder.ftpCommands(), IsEmpty());
}

// The recorder is slow to cut the period: its window counts the wait, and Cancel ends it without a word and without
// taking the link for lost.
TEST_F(ContinuousExtract, ItsWindowCountsTheWaitAndCancelEndsIt)
{
    int unanswered = 0;
    linkwell::cCommBase::SetUnansweredHandler([&] { ++unanswered; });
    const auto noHandler = qScopeGuard([] { linkwell::cCommBase::SetUnansweredHandler({}); });
    sandbox().speedUpClock(4);
    link.recorder.planFault("CDRDGDAT", ReplyFault::Silent);
    test::WaitingUser user("Get CDR Data", "Waiting for the IED to answer, 4 s");
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(get().fetched);
    // Well before the link's 20 s, on the test's clock.
    EXPECT_LT(clock.elapsed(), 12'000 / 4);
    user.stop();
    EXPECT_TRUE(user.sawCountTo("Creating Continuous Disturbance recording on IED.\n"
                                "This may take several minutes - please wait\n\nWaiting for the IED to answer, 3 s"))
        << user.seen.join('|').toStdString();
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_EQ(unanswered, 0);
    EXPECT_THAT(localFiles(), IsEmpty());
    EXPECT_THAT(link.recorder.ftpCommands(), IsEmpty());

    // The link serves on.
    EXPECT_THAT(get().stored, ElementsAre(local("2008-08-14-10.01.L004.vrc")));
}

TEST_F(ContinuousExtract, RefusesNamesAndCountsThatCannotBeTrusted)
{
    const std::pair<QString, int> answers[] = {
        {"%s", 1}, {"%n", 1}, {"%d%d%d", 1}, {"..", 1}, {"", 1}, {"a/%d", 1}, {"a\\%d", 1}, {"%d", -1}, {"%d", 60},
    };
    for (const auto& [pattern, count] : answers) {
        planAnswer(pattern, count);
        EXPECT_FALSE(get().fetched) << pattern.toStdString();
        EXPECT_THAT(messages(), ElementsAre(unexpectedText)) << pattern.toStdString();
    }
    EXPECT_THAT(link.recorder.ftpCommands(), IsEmpty());
    EXPECT_THAT(localFiles(), IsEmpty());
}

enum class Mishap { Cut, Cancel, RenameFails };

struct NothingLost : ContinuousExtract, testing::WithParamInterface<Mishap> {};

TEST_P(NothingLost, AnEarlierRecordingStaysUnlessItsReplacementArrivedWhole)
{
    link.recorder.setContinuous(3, 3600, tenOClock, tenOClock + 3600);
    const QString earlier = local("2008-08-14-10.10.L030_2.vrc");
    const QByteArray earlierBytes = "the recording of an earlier request";
    sandbox().write("Records/2008-08-14-10.10.L030_2.vrc", earlierBytes);
    const QString victim = cutName(tenOClock + 600, 2);

    std::optional<linkwell::WindowWatcher> user;
    if (GetParam() == Mishap::Cut) {
        link.recorder.planDownloadFault(victim, DownloadFault::Cut, 100);
    } else if (GetParam() == Mishap::Cancel) {
        link.recorder.planDownloadFault(victim, DownloadFault::Stall, 100);
        user.emplace([&](QDialog& progress) {
            if (auto* current = progress.findChild<QLabel*>("currentText"); current && current->text().endsWith(victim))
                progress.reject();
        });
    } else {
        QFile::remove(earlier);
        QDir().mkpath(earlier + "/inside");
    }
    const Extraction done = get({2008, 8, 14, 10, 0, 30});

    if (GetParam() == Mishap::RenameFails) {
        EXPECT_TRUE(QFileInfo(earlier + "/inside").isDir());
    } else {
        EXPECT_EQ(contentsOf(earlier), earlierBytes);
    }
    const bool toldOfIt = GetParam() != Mishap::Cancel;
    const auto& told = sandbox().prompts.messages;
    EXPECT_EQ(!told.empty() && told.back().caption == "Get CDR Data", toldOfIt) << messages().join('|').toStdString();
    EXPECT_THAT(done.stored, testing::Contains(local("2008-08-14-10.00.L030_1.vrc")));
    EXPECT_THAT(done.stored, testing::Not(testing::Contains(earlier)));
    EXPECT_FALSE(contentsOf(local("2008-08-14-10.00.L030_1.vrc")).isEmpty());
    // Nothing is left of the files on their way.
    for (const QString& name : localFiles())
        EXPECT_TRUE(name.startsWith("2008-08-14")) << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Mishaps, NothingLost, testing::Values(Mishap::Cut, Mishap::Cancel, Mishap::RenameFails));

TEST_F(ContinuousExtract, AFileThatTheRecorderLacksLeavesTheEarlierOne)
{
    sandbox().write("Records/2008-08-14-10.01.L004.vrc", "earlier");
    planAnswer("gone.vrr", 1);
    const Extraction done = get();
    EXPECT_TRUE(done.fetched);
    EXPECT_THAT(done.stored, IsEmpty());
    EXPECT_EQ(contentsOf(local("2008-08-14-10.01.L004.vrc")), "earlier");
    ASSERT_FALSE(sandbox().prompts.messages.empty());
    EXPECT_EQ(sandbox().prompts.messages.back().text,
              "2008-08-14-10.01.L004.vrc did not arrive from the recorder (gone.vrr).");
    EXPECT_EQ(sandbox().prompts.messages.back().caption, "Get CDR Data");
}

TEST_F(ContinuousExtract, RepeatedReplacesTheFileOfTheSameName)
{
    sandbox().write("Records/2008-08-14-10.01.L004.vrc", "older");
    get();
    EXPECT_NE(contentsOf(local("2008-08-14-10.01.L004.vrc")), "older");
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(ContinuousExtract, ErasesOnlyWhenTheUserSaysYes)
{
    auto& answers = sandbox().prompts.answers;
    answers = {prompts::Answer::No};
    EXPECT_FALSE(eraseRecording(service));
    EXPECT_THAT(link.recorder.requestData("CDRDEDAT"), IsEmpty());

    answers = {prompts::Answer::Yes};
    EXPECT_TRUE(eraseRecording(service));
    EXPECT_EQ(link.recorder.requestData("CDRDEDAT").size(), 1);

    sandbox().prompts.messages.clear();
    answers = {prompts::Answer::Yes};
    link.recorder.planFault("CDRDEDAT", ReplyFault::Refuse);
    EXPECT_FALSE(eraseRecording(service));
    EXPECT_THAT(messages(), ElementsAre("All accumulated continuous disturbance data will be erased. Proceed?",
                                        "VORAN is unable to erase the data."));
}

// An erase that the recorder keeps waiting is counted in a window with a Cancel; a Cancel, or no answer at all, is
// told as in doubt, never as a refusal.
TEST_F(ContinuousExtract, AnEraseThatIsNotConfirmedIsCountedAndToldAsInDoubt)
{
    struct Case {
        ReplyFault fault;
        QString told;
    };
    const Case cases[] = {
        {ReplyFault::Late, "The wait for the IED to confirm the erase was cancelled"},
        // Last: the link is lost.
        {ReplyFault::Silent, "The IED stopped answering before it confirmed the erase"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.told.toStdString());
        sandbox().prompts.messages.clear();
        sandbox().prompts.answers = {prompts::Answer::Yes};
        link.recorder.planFault("CDRDEDAT", each.fault);
        sandbox().speedUpClock(each.fault == ReplyFault::Late ? 20 : 50);
        std::optional<test::WaitingUser> user;
        if (each.fault == ReplyFault::Late)
            user.emplace("Continuous Recording", "Waiting for the IED to answer, 4 s");
        EXPECT_FALSE(eraseRecording(service));
        sandbox().speedUpClock(1);
        if (user) {
            user->stop();
            EXPECT_TRUE(user->sawCountTo("Erasing data on IED\n\nWaiting for the IED to answer, 3 s"))
                << user->seen.join('|').toStdString();
        }
        EXPECT_THAT(messages(),
                    ElementsAre("All accumulated continuous disturbance data will be erased. Proceed?",
                                each.told + ": it may or may not have erased the data. The status says which once "
                                            "it is read again."));
        link.recorder.resume();
    }
}

TEST_F(ContinuousExtract, EnterAtTheEraseQuestionErasesNothing)
{
    const test::RealPrompts windows;
    bool asked = false;
    const test::ModalVisitor user([&](QDialog& dialog) {
        asked = true;
        test::pressEnter(dialog);
    });
    EXPECT_FALSE(eraseRecording(service));
    EXPECT_TRUE(asked);
    EXPECT_THAT(link.recorder.requestData("CDRDEDAT"), IsEmpty());
}

TEST_F(ContinuousExtract, AnEmptyRecordsFolderIsRefusedBeforeTheRecorderIsAsked)
{
    sandbox().prompts.messages.clear();
    const QStringList before = QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const Extraction extraction = extractPeriod(service, {2008, 8, 14, 10, 1, 4}, "");
    EXPECT_TRUE(extraction.stored.isEmpty());
    EXPECT_FALSE(extraction.fetched);
    EXPECT_THAT(messages(), ElementsAre("No records folder is set for this IED, so the recordings cannot be stored."));
    EXPECT_THAT(link.recorder.requestData("CDRDGDAT"), IsEmpty());
    EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
}

} // namespace
} // namespace zek::longtape
