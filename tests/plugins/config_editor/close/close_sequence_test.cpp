#include "plugins/config_editor/close/close_sequence.h"
#include "plugins/config_editor/close/save_target.h"

#include "scripted_close_ui.h"
#include "support/configuration/configuration_builder.h"
#include "support/sandbox.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

#include <dlfcn.h>

#include <cerrno>
#include <cstring>

namespace {

/// While set, every rename onto a path with this ending fails, as on a file system that refuses it.
const char* refusedRenameTarget = nullptr;

bool renameRefused(const char* target)
{
    if (!refusedRenameTarget || !target)
        return false;
    const std::size_t length = std::strlen(target);
    const std::size_t ending = std::strlen(refusedRenameTarget);
    if (length < ending || std::strcmp(target + length - ending, refusedRenameTarget) != 0)
        return false;
    errno = EIO;
    return true;
}

template <typename Function>
Function* next(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

// These stand in for the C library's renames, for this program only.
extern "C" int rename(const char* from, const char* to)
{
    return renameRefused(to) ? -1 : next<int(const char*, const char*)>("rename")(from, to);
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    return renameRefused(to)
               ? -1
               : next<int(int, const char*, int, const char*)>("renameat")(fromFolder, from, toFolder, to);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
{
    return renameRefused(to) ? -1
                             : next<int(int, const char*, int, const char*, unsigned)>("renameat2")(
                                   fromFolder, from, toFolder, to, flags);
}

namespace zek::cfgedit {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using zek::test::sandbox;

constexpr char edited[] = "Edited in the editor";

struct CloseSequence : testing::Test {
    explicit CloseSequence(int version = 7) : builder({.version = version})
    {
        builder.element("Line1");
        builder.analog("Va", "Bus");
        QDir().mkpath(folder);
    }

    /// Opens the built configuration as the editor would, and edits it.
    void open(const QString& path)
    {
        QByteArray bytes = builder.bytes();
        if (!unknownSection.isEmpty())
            bytes = "NoCh" + bytes.mid(4).replace("[END]", unknownSection + "\r\nA=1\r\n\r\n[END]");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        cfg = std::make_unique<voran::CVoranCfg>(path, false);
        ASSERT_EQ(cfg->readResult(), voran::eFilerError::None);
        cfg->identification.comments = edited;
        openedPath = path;
    }
    void openFile(const QString& name = "Station.vrs") { open(folder + '/' + name); }
    void openFromRecorder() { open(sandbox().path("fetched.vrs")); }

    CloseResult close(bool modified = true)
    {
        CloseInputs inputs{.cfg = cfg.get(),
                           .fromRecorder = fromRecorder,
                           .path = openedPath,
                           .modified = modified,
                           .canContinue = true,
                           .configFolder = folder,
                           .makeService = recorder.factory(),
                           .confirmConversion = ui.confirmConversion(),
                           .settingsSending = [this] { ++recorder.hints; },
                           .sampleRateChanged = [this] { ++recorder.sampleRateNotices; }};
        return runCloseSequence(inputs, ui);
    }

    static QString comments(const QString& path)
    {
        const voran::CVoranCfg reread(path, false);
        return reread.readResult() == voran::eFilerError::None ? reread.identification.comments : "<unreadable>";
    }

    zek::test::ConfigurationBuilder builder;
    std::unique_ptr<voran::CVoranCfg> cfg;
    QString folder = sandbox().path("Configs");
    QString openedPath;
    /// A section of a newer recorder, written before the end of the file when set.
    QByteArray unknownSection;
    bool fromRecorder = false;
    scripted::ScriptedCloseUi ui;
    scripted::FakeRecorder recorder;
};

struct FromRecorder : CloseSequence {
    FromRecorder() : CloseSequence(203)
    {
        fromRecorder = true;
        openFromRecorder();
    }
};

TEST_F(CloseSequence, ClosesAnUnmodifiedConfigurationWithoutAsking)
{
    openFile();
    EXPECT_EQ(close(false).outcome, CloseOutcome::Close);
    EXPECT_THAT(ui.saveRequests, IsEmpty());
    EXPECT_THAT(ui.sendContinueOffered, IsEmpty());
}

TEST_F(CloseSequence, ListsFunctionsThatSavingWouldDropAndCancelGoesBackToEditing)
{
    builder.analog("Vb", "NoScale");
    openFile();
    static_cast<voran::CAnalogCfg*>(cfg->channelGroup(0).placedFunctions(voran::AnalogInputClass).at(1))->scale =
        voran::cScale();
    ui.functionAnswers = {false};
    EXPECT_EQ(close().outcome, CloseOutcome::KeepEditing);
    ASSERT_EQ(ui.functionLists.size(), 1U);
    EXPECT_THAT(ui.functionLists[0], ElementsAre("Line1:Vb:NoScale"));
    EXPECT_THAT(ui.saveRequests, IsEmpty());
}

// A name that cannot be written is told with the folder and the system's reason, not only as "Unable to open".
TEST_F(CloseSequence, ANameThatCannotBeWrittenIsToldWithTheSystemsReason)
{
    openFile();
    const SaveRequest request{
        .settingsVersion = 7, .folder = sandbox().path("gone"), .maxLength = 200, .cfg = cfg.get()};
    sandbox().prompts.answers = {prompts::Answer::Cancel};
    EXPECT_EQ(checkSaveTarget(request, "Kept", {}), std::nullopt);
    EXPECT_EQ(sandbox().prompts.texts().back(),
              "Unable to open Kept for writing.\n" + request.folder + ": No such file or directory");
}

TEST_F(CloseSequence, SavesAFileUnderItsNameAndAsksBeforeReplacingAnother)
{
    openFile();
    QFile::copy(openedPath, folder + "/Other.vrs");
    ui.names = {{"Other"}, {"Station"}};
    sandbox().prompts.answers = {prompts::Answer::Cancel, prompts::Answer::Ok};

    const CloseResult result = close();

    ASSERT_EQ(ui.saveRequests.size(), 1U);
    EXPECT_EQ(ui.saveRequests[0].initialName, "Station");
    EXPECT_TRUE(ui.saveRequests[0].canContinue);
    EXPECT_EQ(result.outcome, CloseOutcome::Close);
    EXPECT_EQ(result.writtenPath, folder + "/Station.vrs");
    EXPECT_THAT(sandbox().prompts.texts(),
                ElementsAre("Replace existing file Other?", "Replace existing file Station?"));
    EXPECT_EQ(comments(folder + "/Station.vrs"), edited);
    EXPECT_NE(comments(folder + "/Other.vrs"), edited);
}

TEST_F(CloseSequence, RefusesANameThatLeavesTheFolder)
{
    openFile();
    ui.names = {{"../Elsewhere"}, {"sub\\name"}, {"Safe"}};
    EXPECT_EQ(close().writtenPath, folder + "/Safe.vrs");
    EXPECT_EQ(sandbox().prompts.messages.size(), 2U);
    EXPECT_FALSE(QFile::exists(sandbox().path("Elsewhere.vrs")));
}

TEST_F(CloseSequence, ContinueEditingAndExitWithoutSavingFromTheNameDialog)
{
    openFile();
    ui.names = {{"", SaveCode::ContinueEditing}};
    EXPECT_EQ(close().outcome, CloseOutcome::KeepEditing);

    // Leaving without saving asks first; "Continue" goes back to editing, "Discard" closes.
    ui.names = {{"", SaveCode::ExitWithoutSaving}};
    ui.discards = {false};
    EXPECT_EQ(close().outcome, CloseOutcome::KeepEditing);
    ui.names = {{"", SaveCode::ExitWithoutSaving}};
    ui.discards = {true};
    EXPECT_EQ(close().outcome, CloseOutcome::Close);
    EXPECT_EQ(ui.discardQuestions, 2);
    EXPECT_NE(comments(openedPath), edited);
}

TEST_F(CloseSequence, AConfigurationOfANewerRecorderCannotGoBackToEditing)
{
    openFile();
    cfg->identification.numBanks = voran::generation::r3With18Channels;
    ui.names = {{"", SaveCode::ExitWithoutSaving}};
    EXPECT_EQ(close().outcome, CloseOutcome::Close);
    EXPECT_FALSE(ui.saveRequests[0].canContinue);
    EXPECT_EQ(ui.discardQuestions, 0);
}

TEST_F(CloseSequence, AFailedWriteGoesBackToEditingWithTheEditsInPlace)
{
    openFile();
    ui.names = {{"Station"}};
    // The name passed its checks, but the folder has gone by the time the file is written.
    ui.saveRequests.clear();
    CloseInputs inputs{.cfg = cfg.get(), .path = openedPath, .modified = true, .configFolder = folder};
    struct VanishingFolder : scripted::ScriptedCloseUi {
        SaveResult askSaveName(const SaveRequest&) override { return {SaveCode::Saved, "/nonexistent/folder/x.vrs"}; }
    } vanishing;
    EXPECT_EQ(runCloseSequence(inputs, vanishing).outcome, CloseOutcome::KeepEditing);
    EXPECT_EQ(sandbox().prompts.messages.size(), 1U) << sandbox().prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(cfg->identification.comments, edited);
    EXPECT_EQ(cfg->channelGroup(0).placedFunctions(voran::AnalogInputClass).size(), 1U);
}

TEST_F(CloseSequence, AConfigurationReadInPartAsksBeforeAnyFileIsWritten)
{
    unknownSection = "[NEWER_THING1]";
    openFile();
    ASSERT_TRUE(cfg->isReadInPart());
    const QByteArray before = test::contentsOf(openedPath);
    const auto isTheQuestion = [](const prompts::Message& message) {
        return message.text.contains("section [NEWER_THING]") && message.text.contains("Save it all the same?") &&
               message.buttons == prompts::Buttons::YesNo && message.defaultAnswer == prompts::Answer::No;
    };

    // The own name, and No (as Esc gives): back to editing, the file as it was.
    ui.names = {{"Station"}};
    sandbox().prompts.answers = {prompts::Answer::Ok, prompts::Answer::No};
    EXPECT_EQ(close().outcome, CloseOutcome::KeepEditing);
    EXPECT_TRUE(isTheQuestion(sandbox().prompts.messages.back()));
    EXPECT_EQ(test::contentsOf(openedPath), before);

    // Another name asks the same, and No writes nothing there either.
    sandbox().prompts.messages.clear();
    ui.names = {{"Copy"}};
    sandbox().prompts.answers = {prompts::Answer::No};
    EXPECT_EQ(close().outcome, CloseOutcome::KeepEditing);
    EXPECT_EQ(std::ranges::count_if(sandbox().prompts.messages, isTheQuestion), 1);
    EXPECT_FALSE(QFile::exists(folder + "/Copy.vrs"));

    // Yes writes it; the file read keeps its section.
    ui.names = {{"Copy"}};
    sandbox().prompts.answers = {prompts::Answer::Yes};
    EXPECT_EQ(close().writtenPath, folder + "/Copy.vrs");
    EXPECT_EQ(comments(folder + "/Copy.vrs"), edited);
    EXPECT_EQ(test::contentsOf(openedPath), before);

    // The own name, and Yes.
    sandbox().prompts.messages.clear();
    ui.names = {{"Station"}};
    sandbox().prompts.answers = {prompts::Answer::Ok, prompts::Answer::Yes};
    EXPECT_EQ(close().writtenPath, openedPath);
    EXPECT_EQ(comments(openedPath), edited);
    EXPECT_EQ(std::ranges::count_if(sandbox().prompts.messages, isTheQuestion), 1);
}

struct AtVersion203 : CloseSequence {
    AtVersion203() : CloseSequence(203) {}
};

TEST_F(AtVersion203, AnImpossibleConversionIsRefusedAndTheDialogStaysOpen)
{
    openFile();
    cfg->identification.settingsVersion = 7;
    ui.names = {{"Station"}, {"", SaveCode::ContinueEditing}};
    sandbox().prompts.answers = {prompts::Answer::Ok};
    EXPECT_EQ(close().outcome, CloseOutcome::KeepEditing);
    ASSERT_EQ(sandbox().prompts.messages.size(), 2U);
    EXPECT_EQ(sandbox().prompts.messages[1].caption, "Invalid setting conversion");
    EXPECT_NE(comments(openedPath), edited);
}

TEST_F(FromRecorder, SendsTheEditedFileAndSaysSo)
{
    ui.sendChoices = {SendChoice::SendNow};
    EXPECT_EQ(close().outcome, CloseOutcome::Close);
    ASSERT_EQ(recorder.sentFiles.size(), 1);
    EXPECT_THAT(recorder.sentFiles[0].toStdString(), HasSubstr(edited));
    EXPECT_EQ(recorder.hints, 2);
    EXPECT_THAT(sandbox().prompts.texts(), Contains("New settings loaded\n"));
    EXPECT_EQ(recorder.sampleRateNotices, 0);
    // A recorder of this generation cannot go back to editing from here.
    EXPECT_THAT(ui.sendContinueOffered, ElementsAre(false));
}

TEST_F(FromRecorder, AChangedSampleRateIsToldToTheConsoleInsteadOfAMessage)
{
    cfg->identification.sampleRate = 128;
    ui.sendChoices = {SendChoice::SendNow};
    close();
    EXPECT_EQ(recorder.sampleRateNotices, 1);
    EXPECT_THAT(sandbox().prompts.texts(), Not(Contains("New settings loaded\n")));
}

TEST_F(FromRecorder, AFailedSendIsRetriedOnANewServiceThenSavedInAFile)
{
    recorder.putResults = {SendResult::Failed, SendResult::Failed};
    ui.sendChoices = {SendChoice::SendNow};
    ui.failedChoices = {SendFailedChoice::Retry, SendFailedChoice::SaveInFile};
    ui.names = {{"Kept"}};

    EXPECT_EQ(close().outcome, CloseOutcome::Close);

    EXPECT_EQ(recorder.sentFiles.size(), 2);
    EXPECT_EQ(ui.failedSendDialogs, 2);
    EXPECT_GE(recorder.services, 2);
    EXPECT_EQ(comments(folder + "/Kept.vrs"), edited);
    EXPECT_FALSE(QFile::exists(openedPath));
}

TEST_F(FromRecorder, AbandonAfterAFailedSendAsksAndThenDeletesTheTemporaryFile)
{
    recorder.connected = false;
    ui.sendChoices = {SendChoice::SendNow};
    ui.failedChoices = {SendFailedChoice::Abandon, SendFailedChoice::Abandon};
    ui.discards = {false, true};
    EXPECT_EQ(close().outcome, CloseOutcome::Close);
    EXPECT_EQ(ui.failedSendDialogs, 2);
    EXPECT_THAT(recorder.sentFiles, IsEmpty());
    EXPECT_FALSE(QFile::exists(openedPath));
}

TEST_F(FromRecorder, AFailedWriteSendsNothing)
{
    openedPath = "/nonexistent/folder/fetched.vrs";
    ui.sendChoices = {SendChoice::SendNow};
    EXPECT_EQ(close().outcome, CloseOutcome::KeepEditing);
    EXPECT_THAT(recorder.sentFiles, IsEmpty());
    EXPECT_EQ(sandbox().prompts.messages.size(), 1U) << sandbox().prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(cfg->identification.comments, edited);
}

TEST_F(FromRecorder, SavingOverAFileThatCannotBeReplacedLeavesTheEarlierFile)
{
    const QString earlier = folder + "/Kept.vrs";
    QFile::copy(openedPath, earlier);
    const QByteArray before = test::contentsOf(earlier);
    ui.sendChoices = {SendChoice::SaveInFile};
    ui.names = {{"Kept"}, {"", SaveCode::ExitWithoutSaving}};
    ui.discards = {true};
    sandbox().prompts.answers = {prompts::Answer::Ok};
    refusedRenameTarget = "/Kept.vrs";
    const CloseResult result = close();
    refusedRenameTarget = nullptr;
    EXPECT_EQ(result.outcome, CloseOutcome::Close);
    // The system's reason for the rename that failed, with the file.
    EXPECT_THAT(sandbox().prompts.texts(), Contains("Failed to create file\n" + earlier + ": Input/output error"));
    EXPECT_EQ(test::contentsOf(earlier), before);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Kept.vrs"}) << "nothing is left beside it";
}

TEST_F(FromRecorder, SavingOverTheTemporaryFileKeepsIt)
{
    folder = QFileInfo(openedPath).path();
    ui.sendChoices = {SendChoice::SaveInFile};
    ui.names = {{"fetched"}};
    sandbox().prompts.answers = {prompts::Answer::Ok};
    EXPECT_EQ(close().outcome, CloseOutcome::Close);
    EXPECT_EQ(comments(openedPath), edited);
}

struct FromOlderRecorder : CloseSequence {
    FromOlderRecorder()
    {
        fromRecorder = true;
        openFromRecorder();
    }
};

TEST_F(FromOlderRecorder, ContinueAndAbandonFromTheSendDialog)
{
    ui.sendChoices = {SendChoice::ContinueEditing};
    EXPECT_EQ(close().outcome, CloseOutcome::KeepEditing);
    ui.sendChoices = {SendChoice::Abandon};
    ui.discards = {false};
    EXPECT_EQ(close().outcome, CloseOutcome::KeepEditing);
    ui.sendChoices = {SendChoice::Abandon};
    ui.discards = {true};
    EXPECT_EQ(close().outcome, CloseOutcome::Close);
    EXPECT_THAT(recorder.sentFiles, IsEmpty());
    EXPECT_THAT(ui.sendContinueOffered, ElementsAre(true, true, true));
}

TEST_F(FromRecorder, ContinuousRecordingOnTheRecorderIsWarnedOfOrRefused)
{
    cfg->channelGroup(0).AddCDR(2);
    cfg->channelGroup(0).cdrChannels[0].inputIndex = 1;
    ASSERT_TRUE(cfg->channelGroup(0).IsCDRValid());

    // Active: the user is warned and may go on.
    ui.sendChoices = {SendChoice::SendNow};
    sandbox().prompts.answers = {prompts::Answer::Ok};
    EXPECT_EQ(close().outcome, CloseOutcome::Close);
    EXPECT_EQ(recorder.sentFiles.size(), 1);
    EXPECT_EQ(sandbox().prompts.messages[0].caption, "Warning on CDR data");

    // Not supported: nothing is sent and the editor closes.
    recorder.cdrState = 1;
    ui.sendChoices = {SendChoice::SendNow};
    EXPECT_EQ(close().outcome, CloseOutcome::Close);
    EXPECT_EQ(recorder.sentFiles.size(), 1);
    EXPECT_EQ(sandbox().prompts.messages.back().caption, "Incompatible Config Version");

    // A recorder that does not answer is a failed send, not a missing option.
    recorder.cdrState = std::nullopt;
    ui.sendChoices = {SendChoice::SendNow};
    ui.failedChoices = {SendFailedChoice::Abandon};
    EXPECT_EQ(close().outcome, CloseOutcome::Close);
    EXPECT_EQ(ui.failedSendDialogs, 1);
    EXPECT_EQ(recorder.sentFiles.size(), 1);
}

TEST_F(FromRecorder, TheRecordersOptionsAreAskedOnceAndARetryOnlySendsAgain)
{
    cfg->channelGroup(0).AddCDR(2);
    cfg->channelGroup(0).cdrChannels[0].inputIndex = 1;
    recorder.putResults = {SendResult::Failed};
    ui.sendChoices = {SendChoice::SendNow};
    ui.failedChoices = {SendFailedChoice::Retry};
    // One answer only: a second warning would take Cancel and close the editor with nothing sent.
    sandbox().prompts.answers = {prompts::Answer::Ok};
    EXPECT_EQ(close().outcome, CloseOutcome::Close);
    EXPECT_EQ(recorder.sentFiles.size(), 2);
    int warnings = 0;
    for (const auto& message : sandbox().prompts.messages)
        warnings += message.caption == "Warning on CDR data" ? 1 : 0;
    EXPECT_EQ(warnings, 1);
    EXPECT_THAT(sandbox().prompts.texts(), Contains("New settings loaded\n"));
}

TEST_F(FromRecorder, ACancelledUploadAsksAgainWhatBecomesOfTheConfiguration)
{
    recorder.putResults = {SendResult::Cancelled};
    ui.sendChoices = {SendChoice::SendNow, SendChoice::SaveInFile};
    ui.names = {{"Kept"}};
    EXPECT_EQ(close().outcome, CloseOutcome::Close);
    EXPECT_EQ(ui.failedSendDialogs, 0);
    EXPECT_EQ(ui.sendContinueOffered.size(), 2U);
    EXPECT_EQ(comments(folder + "/Kept.vrs"), edited);
}

TEST_F(FromRecorder, ARecorderThatIsNoLongerTheConsolesGetsNothing)
{
    ui.sendChoices = {SendChoice::SendNow};
    CloseInputs inputs{.cfg = cfg.get(),
                       .fromRecorder = true,
                       .path = openedPath,
                       .modified = true,
                       .configFolder = folder,
                       .device = "Bay 4",
                       .deviceIsCurrent = [] { return false; },
                       .makeService = recorder.factory()};
    EXPECT_EQ(runCloseSequence(inputs, ui).outcome, CloseOutcome::KeepEditing);
    EXPECT_THAT(recorder.sentFiles, IsEmpty());
    EXPECT_EQ(recorder.services, 0);
    EXPECT_THAT(sandbox().prompts.texts().value(0).toStdString(), HasSubstr("Bay 4"));
    EXPECT_EQ(comments(openedPath), edited) << "the work stays in its temporary file";
}

TEST_F(FromRecorder, AConfigurationReadInPartIsSentOnlyIfTheUserAgrees)
{
    unknownSection = "[NEWER_THING1]";
    openFromRecorder();
    ASSERT_TRUE(cfg->isReadInPart());
    sandbox().prompts.messages.clear();
    const QByteArray fetched = test::contentsOf(openedPath);
    ui.sendChoices = {SendChoice::SendNow};
    EXPECT_EQ(close().outcome, CloseOutcome::KeepEditing);
    ASSERT_EQ(sandbox().prompts.messages.size(), 1U);
    EXPECT_TRUE(sandbox().prompts.texts()[0].contains("[NEWER_THING]"));
    EXPECT_TRUE(sandbox().prompts.texts()[0].contains("Send it all the same?"));
    EXPECT_EQ(sandbox().prompts.messages[0].caption, "Send Configuration");
    EXPECT_THAT(recorder.sentFiles, IsEmpty());
    EXPECT_EQ(test::contentsOf(openedPath), fetched);

    ui.sendChoices = {SendChoice::SendNow};
    sandbox().prompts.answers = {prompts::Answer::Yes};
    EXPECT_EQ(close().outcome, CloseOutcome::Close);
    EXPECT_EQ(recorder.sentFiles.size(), 1);
}

TEST_F(FromRecorder, AConfigurationReadInPartIsAskedForOnceThoughTheUploadIsCancelled)
{
    unknownSection = "[NEWER_THING1]";
    openFromRecorder();
    sandbox().prompts.messages.clear();
    // Once written over, the file has lost the section: the send that comes again has nothing more to lose.
    recorder.putResults = {SendResult::Cancelled};
    ui.sendChoices = {SendChoice::SendNow, SendChoice::SendNow};
    sandbox().prompts.answers = {prompts::Answer::Yes, prompts::Answer::No};
    EXPECT_EQ(close().outcome, CloseOutcome::Close);
    EXPECT_EQ(std::ranges::count_if(sandbox().prompts.texts(),
                                    [](const QString& text) { return text.contains("[NEWER_THING]"); }),
              1);
    EXPECT_EQ(recorder.sentFiles.size(), 2) << "the cancelled upload and the one that went through";
}

// Going back to editing after the working file was written for a send leaves what the read left out still
// unknown: the next close asks about it again, and No sends nothing.
TEST_F(FromRecorder, WhatWasReadInPartIsAskedAboutAgainAfterEditingGoesOn)
{
    unknownSection = "[NEWER_THING1]";
    openFromRecorder();
    sandbox().prompts.messages.clear();
    recorder.putResults = {SendResult::Cancelled};
    ui.sendChoices = {SendChoice::SendNow, SendChoice::ContinueEditing};
    sandbox().prompts.answers = {prompts::Answer::Yes};
    EXPECT_EQ(close().outcome, CloseOutcome::KeepEditing);
    EXPECT_EQ(recorder.sentFiles.size(), 1);
    EXPECT_TRUE(cfg->isReadInPart());
    EXPECT_EQ(cfg->unreadSection(), QString("NEWER_THING"));

    sandbox().prompts.messages.clear();
    ui.sendChoices = {SendChoice::SendNow};
    sandbox().prompts.answers = {prompts::Answer::No};
    EXPECT_EQ(close().outcome, CloseOutcome::KeepEditing);
    ASSERT_EQ(sandbox().prompts.messages.size(), 1U) << sandbox().prompts.texts().join('|').toStdString();
    EXPECT_TRUE(sandbox().prompts.texts()[0].contains("section [NEWER_THING]"));
    EXPECT_TRUE(sandbox().prompts.texts()[0].endsWith("Send it all the same?"));
    EXPECT_EQ(recorder.sentFiles.size(), 1) << "No sent nothing";
}

// The send question was answered, but saving in a file after the send failed is another write: it is asked in its
// own words, and No comes back to the failed send's choices with nothing written.
TEST_F(FromRecorder, SavingInAFileAfterAFailedSendAsksAgainForWhatWasReadInPart)
{
    unknownSection = "[NEWER_THING1]";
    openFromRecorder();
    sandbox().prompts.messages.clear();
    const auto isTheSaveQuestion = [](const prompts::Message& message) {
        return message.text.contains("section [NEWER_THING]") &&
               message.text.contains("Saving it in a file writes default values") &&
               message.text.endsWith("Save it in a file all the same?") && message.caption == "Save Configuration" &&
               message.buttons == prompts::Buttons::YesNo && message.defaultAnswer == prompts::Answer::No;
    };
    recorder.putResults = {SendResult::Failed, SendResult::Failed};
    ui.sendChoices = {SendChoice::SendNow};
    ui.failedChoices = {SendFailedChoice::SaveInFile, SendFailedChoice::Retry, SendFailedChoice::SaveInFile};
    ui.names = {{"Kept"}};
    // Yes to the send; No to the save in a file; after a retry that fails too, Yes.
    sandbox().prompts.answers = {prompts::Answer::Yes, prompts::Answer::No, prompts::Answer::Yes};

    EXPECT_EQ(close().outcome, CloseOutcome::Close);

    EXPECT_EQ(ui.failedSendDialogs, 3);
    EXPECT_EQ(recorder.sentFiles.size(), 2);
    EXPECT_EQ(std::ranges::count_if(sandbox().prompts.messages, isTheSaveQuestion), 2);
    // No asked no name and wrote nothing: the one name dialog came after the Yes.
    EXPECT_EQ(ui.saveRequests.size(), 1U);
    EXPECT_EQ(comments(folder + "/Kept.vrs"), edited);
    EXPECT_THAT(QDir(folder).entryList(QDir::Files), ElementsAre("Kept.vrs"));
}

TEST_F(FromRecorder, SavingInAFileAfterACancelledUploadAsksThoughTheSendWasAgreedTo)
{
    unknownSection = "[NEWER_THING1]";
    openFromRecorder();
    sandbox().prompts.messages.clear();
    recorder.putResults = {SendResult::Cancelled};
    ui.sendChoices = {SendChoice::SendNow, SendChoice::SaveInFile};
    sandbox().prompts.answers = {prompts::Answer::Yes, prompts::Answer::No};
    EXPECT_EQ(close().outcome, CloseOutcome::KeepEditing);
    ASSERT_EQ(sandbox().prompts.messages.size(), 2U) << sandbox().prompts.texts().join('|').toStdString();
    EXPECT_TRUE(sandbox().prompts.texts()[1].endsWith("Save it all the same?"));
    EXPECT_THAT(ui.saveRequests, IsEmpty());
    EXPECT_THAT(QDir(folder).entryList(QDir::Files), IsEmpty());
}

TEST_F(FromRecorder, SavingInAFileAsksNothingOfTheRecorder)
{
    cfg->channelGroup(0).AddCDR(2);
    cfg->channelGroup(0).cdrChannels[0].inputIndex = 1;
    recorder.cdrState = 1;
    ui.sendChoices = {SendChoice::SaveInFile};
    ui.names = {{"Saved"}};
    EXPECT_EQ(close().outcome, CloseOutcome::Close);
    EXPECT_EQ(comments(folder + "/Saved.vrs"), edited);
    EXPECT_THAT(sandbox().prompts.messages, IsEmpty());
}

} // namespace
} // namespace zek::cfgedit
