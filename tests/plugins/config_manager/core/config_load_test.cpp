#include "plugins/config_manager/core/config_files.h"
#include "plugins/config_manager/core/config_load.h"

#include "device_comms/blocks/settings_blocks.h"
#include "platform/core/profile.h"
#include "support/configuration/configuration_builder.h"
#include "support/full_disk.h"
#include "support/plain_permissions.h"
#include "support/read_only_documents.h"
#include "support/sandbox.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace zek::setkeeper {
namespace {

using prompts::Answer;
using test::contentsOf;
using test::sandbox;

class FakeRecorder : public LoadTarget {
public:
    bool isConnected() override { return connected; }
    int generation() override { return recorderGeneration; }
    int systemFrequency() override { return frequency; }
    int settingsVersion() override { return version; }
    int commVersion() override { return communicationVersion; }
    std::optional<int> sampleRate() override { return rate; }
    std::optional<int> continuousRecordingState() override { return cdrState; }
    linkwell::Result putSettingsFile(const QString& path) override
    {
        ++puts;
        if (refusal != linkwell::result::Ok)
            return refusal;
        received = contentsOf(path);
        return linkwell::result::Ok;
    }
    void settingsSending() override { ++hints; }
    void sampleRateChanged() override { ++rateChanges; }
    bool wentUnanswered() const override { return unanswered; }
    bool cancelledAfterUpload() const override { return cancelledAfterTheFile; }

    bool connected = true;
    bool unanswered = false;
    bool cancelledAfterTheFile = false;
    int recorderGeneration = 2;
    int frequency = 60;
    int version = 7;
    int communicationVersion = 7;
    int rate = voran::defaultSampleRate;
    std::optional<int> cdrState = linkwell::sCdrInfo::NotDefined;
    linkwell::Result refusal = linkwell::result::Ok;

    QByteArray received;
    int puts = 0;
    int hints = 0;
    int rateChanges = 0;
};

QString configurationFile(const QString& name, test::ConfigurationBuilder::Recorder recorder)
{
    test::ConfigurationBuilder builder(recorder);
    builder.threePhase("V");
    return sandbox().write("Configs/" + name, builder.bytes());
}

const ConfirmLosses agree = [](const QStringList&) { return true; };

TEST(Load, RefusesAnotherSystemFrequencyAndSendsNothing)
{
    cConfigMgrLocalConfig entry(configurationFile("fifty.vrs", {.version = 7, .generation = 2, .systemFrequency = 50}));
    FakeRecorder recorder;
    EXPECT_EQ(loadToIED(entry, recorder, agree), LoadOutcome::Cancelled);
    EXPECT_TRUE(sandbox().prompts.texts().value(0).startsWith("The IED indicates it is configured for 60 Hz;\n"
                                                              "Your Setting File \"fifty\" is configured for 50 Hz."));
    EXPECT_EQ(recorder.puts, 0);
    EXPECT_EQ(recorder.hints, 0);
}

TEST(Load, ConvertsAfterBothQuestionsAndSendsTheConvertedFile)
{
    const QString path = configurationFile("five.vrs", {.version = 5, .generation = 1});
    cConfigMgrLocalConfig entry(path);
    FakeRecorder recorder;
    sandbox().prompts.answers = {Answer::Ok, Answer::Ok};
    ASSERT_EQ(loadToIED(entry, recorder, agree), LoadOutcome::Loaded);

    const QStringList texts = sandbox().prompts.texts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[0].startsWith("The IED indicates it contains 2 Channel Group(s);")) << texts[0].toStdString();
    EXPECT_TRUE(texts[1].startsWith("The IED requires a Settings Version of 7;")) << texts[1].toStdString();
    EXPECT_EQ(texts[2], "New settings in place and being used\n");

    const Profile saved = Profile::load(path).value();
    EXPECT_EQ(saved.integer("ID", "SETTINGS_VERS"), 7);
    EXPECT_EQ(saved.integer("ID", "NUM_BANKS"), 2);
    EXPECT_EQ(voran::CVoranCfg(path, false).readResult(), voran::eFilerError::None);
    EXPECT_EQ(recorder.received, contentsOf(path));
    EXPECT_EQ(recorder.hints, 2);
    EXPECT_EQ(entry.settingsVersion(), 7);
}

TEST(Load, GuardsContinuousRecording)
{
    const QString path = configurationFile("r3.vrs", {.version = 203, .generation = 4, .sampleRate = 128});
    cConfigMgrLocalConfig entry(path);
    FakeRecorder recorder;
    recorder.version = 203;
    recorder.recorderGeneration = 4;
    recorder.cdrState = linkwell::sCdrInfo::Active;

    EXPECT_EQ(loadToIED(entry, recorder, agree), LoadOutcome::Cancelled);
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].caption, "Warning on CDR data");
    EXPECT_EQ(recorder.puts, 0);

    sandbox().prompts.answers = {Answer::Ok};
    EXPECT_EQ(loadToIED(entry, recorder, agree), LoadOutcome::Loaded);
    EXPECT_EQ(sandbox().prompts.messages.size(), 2u) << "no success box after a change of rate";
    EXPECT_EQ(recorder.rateChanges, 1);

    // A recorder that does not answer may still hold continuous recordings from this communication version on.
    recorder.cdrState = std::nullopt;
    recorder.communicationVersion = 204;
    EXPECT_EQ(loadToIED(entry, recorder, agree), LoadOutcome::Cancelled);
    EXPECT_EQ(sandbox().prompts.messages.back().caption, "Warning on CDR data");

    // One that has stopped answering ends the load there, with the cause, and no question or failure follows.
    recorder.unanswered = true;
    sandbox().prompts.messages.clear();
    EXPECT_EQ(loadToIED(entry, recorder, agree), LoadOutcome::Unanswered);
    EXPECT_EQ(sandbox().prompts.texts(),
              QStringList{"The IED stopped answering when asked about its Continuous Disturbance Recording (CDR): the "
                          "new settings were not sent."});
    EXPECT_EQ(recorder.puts, 1);
}

/// A recorder at settings version 203 and the 36-channel generation, with continuous recording off.
FakeRecorder recorderAt203()
{
    FakeRecorder recorder;
    recorder.version = 203;
    recorder.recorderGeneration = 4;
    recorder.communicationVersion = 204;
    return recorder;
}

/// A configuration of the recorder's family at `version` whose input chatter count holds `value`.
QByteArray chatterSettings(int version, const QByteArray& value)
{
    test::ConfigurationBuilder builder({.version = version, .generation = 4});
    builder.threePhase("V");
    builder.configuration().limits.inputChatterCount = 9;
    QByteArray bytes = builder.bytes();
    bytes.replace(0, 4, "NoCh");
    bytes.replace("EI_CHATTER_TIME=9\r\n", "EI_CHATTER_TIME=" + value + "\r\n");
    return bytes;
}

/// Converts the file of `entry` for a send with Yes to sending what was read, then Cancel at the warning on continuous
/// recording: nothing goes to the recorder and the file at `path` still holds `bytes`. Gives the texts shown.
QStringList convertAndCancelAtTheCdrWarning(cConfigMgrLocalConfig& entry, FakeRecorder& recorder, const QString& path,
                                            const QByteArray& bytes)
{
    sandbox().prompts.answers = {Answer::Ok, Answer::Yes, Answer::Cancel};
    EXPECT_EQ(loadToIED(entry, recorder, agree), LoadOutcome::Cancelled);
    EXPECT_EQ(recorder.puts, 0);
    EXPECT_EQ(contentsOf(path), bytes);
    EXPECT_EQ(sandbox().prompts.messages.back().caption, "Warning on CDR data");
    return sandbox().prompts.texts();
}

/// Save As of a configuration read in part asks first, and No writes nothing.
void expectSaveAsToAskAndNoToWriteNothing(const voran::CVoranCfg& configuration)
{
    sandbox().prompts.messages.clear();
    sandbox().prompts.answers = {Answer::No};
    const QString copy = sandbox().path("Configs/copy.vrs");
    EXPECT_FALSE(writeConfiguration(configuration, copy));
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].caption, "Save Configuration");
    EXPECT_FALSE(QFile::exists(copy));
}

// The only whole copy of a newer firmware's settings is the user's file: a send that converts what was read of it
// sends a copy, and the file stays byte for byte whatever is answered.
TEST(Load, AFileReadInPartIsConvertedForASendIntoACopyAndStaysAsItWas)
{
    test::ConfigurationBuilder builder({.version = 202, .generation = 4});
    builder.threePhase("V");
    builder.configuration().limits.inputChatterCount = 9;
    builder.configuration().limits.detectorChatterCount = 7;
    QByteArray bytes = builder.bytes();
    bytes.replace(0, 4, "NoCh");
    const qsizetype limits = bytes.indexOf("[LIMITS]");
    ASSERT_GT(limits, 0);
    bytes.insert(limits, "[NEWER_THING]\r\nA=1\r\n\r\n");
    const QString path = sandbox().write("Configs/newer.vrs", bytes);
    cConfigMgrLocalConfig entry(path);
    FakeRecorder recorder = recorderAt203();
    recorder.cdrState = linkwell::sCdrInfo::Active;

    // Yes to the conversion and to sending defaults, then Cancel at the warning on continuous recording.
    const QStringList texts = convertAndCancelAtTheCdrWarning(entry, recorder, path, bytes);
    ASSERT_EQ(texts.size(), 4) << texts.join("|").toStdString();
    EXPECT_TRUE(texts[0].startsWith("The IED requires a Settings Version of 203;")) << texts[0].toStdString();
    EXPECT_EQ(texts[1], "The section [NEWER_THING] is unrecognized.\r\nThe load process is terminating.");
    EXPECT_TRUE(texts[2].contains("Sending it now gives the recorder default values")) << texts[2].toStdString();

    // No to sending defaults ends it there.
    sandbox().prompts.messages.clear();
    sandbox().prompts.answers = {Answer::Ok, Answer::No};
    EXPECT_EQ(loadToIED(entry, recorder, agree), LoadOutcome::Cancelled);
    EXPECT_EQ(recorder.puts, 0);
    EXPECT_EQ(contentsOf(path), bytes);

    // Sent, the converted copy goes to the recorder, and the file still holds all it held.
    sandbox().prompts.messages.clear();
    sandbox().prompts.answers = {Answer::Ok, Answer::Yes, Answer::Ok};
    std::optional<QByteArray> sent;
    EXPECT_EQ(loadToIED(entry, recorder, agree, &sent), LoadOutcome::Loaded);
    EXPECT_EQ(recorder.puts, 1);
    EXPECT_EQ(contentsOf(path), bytes);
    EXPECT_EQ(sent, recorder.received);
    const Profile received = Profile::fromBytes(recorder.received);
    EXPECT_EQ(received.integer("ID", "SETTINGS_VERS"), 203);
    EXPECT_FALSE(received.sections().contains("NEWER_THING"));
    EXPECT_EQ(entry.settingsVersion(), 202);
}

// A value that does not read whole is the user's, not the key's default: a file that holds one is read in part, and a
// send that converts it asks first and leaves the file as it was.
TEST(Load, AFileWithAValueThatDoesNotReadWholeIsAskedAboutAndStaysAsItWas)
{
    const QByteArray bytes = chatterSettings(202, "9,5");
    ASSERT_TRUE(bytes.contains("EI_CHATTER_TIME=9,5\r\n"));
    const QString path = sandbox().write("Configs/comma.vrs", bytes);
    cConfigMgrLocalConfig entry(path);
    FakeRecorder recorder = recorderAt203();

    sandbox().prompts.answers = {Answer::Ok, Answer::No};
    EXPECT_EQ(loadToIED(entry, recorder, agree), LoadOutcome::Cancelled);
    EXPECT_EQ(recorder.puts, 0);
    EXPECT_EQ(contentsOf(path), bytes);
    const QStringList texts = sandbox().prompts.texts();
    ASSERT_EQ(texts.size(), 3) << texts.join("|").toStdString();
    EXPECT_TRUE(texts[1].startsWith("The parameter \"EI_CHATTER_TIME\" of [LIMITS]")) << texts[1].toStdString();
    EXPECT_TRUE(texts[2].contains("\"EI_CHATTER_TIME\" of [LIMITS]")) << texts[2].toStdString();
    EXPECT_TRUE(texts[2].contains("Sending it now gives the recorder")) << texts[2].toStdString();

    sandbox().prompts.messages.clear();
    sandbox().prompts.answers = {Answer::Ok, Answer::Yes};
    EXPECT_EQ(loadToIED(entry, recorder, agree), LoadOutcome::Loaded);
    EXPECT_EQ(recorder.puts, 1);
    EXPECT_EQ(contentsOf(path), bytes);
    EXPECT_EQ(Profile::fromBytes(recorder.received).integer("ID", "SETTINGS_VERS"), 203);
}

// A key that the reader does not take (a newer firmware's, or one in another letter case) holds a value that only
// the user's file keeps: the file is read in part, a conversion for a send goes to a copy, and Save As asks. Blanks
// around a key are no part of it, so that spelling is read whole.
TEST(Load, AFileWithAKeyThatIsNotTakenIsAskedAboutAndStaysAsItWas)
{
    struct Case {
        QByteArray line;
        bool taken;
    };
    for (const Case& each : {Case{"ei_chatter_window=960", false}, Case{"EI_NEWER_WINDOW=960", false},
                             Case{"EI_CHATTER_WINDOW = 960", true}}) {
        SCOPED_TRACE(each.line.toStdString());
        sandbox().prompts.messages.clear();
        QByteArray bytes = chatterSettings(202, "9");
        ASSERT_TRUE(bytes.contains("EI_CHATTER_WINDOW=480\r\n"));
        bytes.replace("EI_CHATTER_WINDOW=480\r\n", each.line + "\r\n");
        const QString path = sandbox().write("Configs/key.vrs", bytes);
        cConfigMgrLocalConfig entry(path);
        FakeRecorder recorder = recorderAt203();
        recorder.cdrState = linkwell::sCdrInfo::Active;
        if (each.taken) {
            sandbox().prompts.answers = {Answer::Ok, Answer::Cancel};
            EXPECT_EQ(loadToIED(entry, recorder, agree), LoadOutcome::Cancelled);
            EXPECT_EQ(Profile::fromBytes(contentsOf(path)).integer("LIMITS", "EI_CHATTER_WINDOW"), 960);
            EXPECT_EQ(sandbox().prompts.messages.size(), 2u) << sandbox().prompts.texts().join("|").toStdString();
            continue;
        }

        // Yes to sending without the key, then Cancel at the warning on continuous recording: nothing is written.
        const QStringList texts = convertAndCancelAtTheCdrWarning(entry, recorder, path, bytes);
        ASSERT_EQ(texts.size(), 4) << texts.join("|").toStdString();
        EXPECT_TRUE(texts[2].contains("is not known to this program")) << texts[2].toStdString();
        EXPECT_TRUE(texts[2].contains("Sending it now gives the recorder nothing of that key"))
            << texts[2].toStdString();

        // Sent, the copy goes and the file stays.
        sandbox().prompts.answers = {Answer::Ok, Answer::Yes, Answer::Ok};
        EXPECT_EQ(loadToIED(entry, recorder, agree), LoadOutcome::Loaded);
        EXPECT_EQ(recorder.puts, 1);
        EXPECT_EQ(contentsOf(path), bytes);

        // Save As asks, and No writes nothing; the write itself refuses unless the caller says the user agreed.
        const auto configuration = readConfiguration(path);
        ASSERT_TRUE(configuration && configuration->isReadInPart());
        expectSaveAsToAskAndNoToWriteNothing(*configuration);
        const QString copy = sandbox().path("Configs/copy.vrs");
        EXPECT_FALSE(configuration->WriteCfgFile(copy));
        EXPECT_FALSE(QFile::exists(copy));
        EXPECT_TRUE(configuration->WriteCfgFile(copy, voran::CVoranCfg::PartialWrite::Agreed));
        EXPECT_TRUE(QFile::remove(copy));
    }
}

// A section's keys end at the first line that is none; a key line that stands past that end, or before the first
// header, is read into nothing, and only the user's file keeps its value. Blank lines, and lines without a key, hold
// no value: a file as this program writes it, or with more blank lines, is read whole and converted in place.
TEST(Load, AKeyLineOutsideEverySectionIsAskedAboutAndItsFileStaysAsItWas)
{
    struct Case {
        const char* name;
        QByteArray before; ///< what the file as written holds, replaced by `after`
        QByteArray after;
        const char* gap; ///< how the read names what it did not take; nothing for a file read whole
    };
    // The last key of its section, so that it alone is left out.
    const QByteArray alarm = "\r\nREC_ALARM=";
    for (const Case& each :
         {Case{"a blank line", alarm, "\r\n" + alarm, "\"REC_ALARM\" past the end of [LIMITS] on line "},
          Case{"a comment", alarm, "\r\n; note" + alarm, "\"REC_ALARM\" past the end of [LIMITS] on line "},
          Case{"stray text", alarm, "\r\nxyz" + alarm, "\"REC_ALARM\" past the end of [LIMITS] on line "},
          Case{"a header without its bracket", alarm, "\r\n[NOTE" + alarm,
               "\"REC_ALARM\" past the end of [LIMITS] on line "},
          Case{"a key line before the first header", "[ID]\r\n", "COMMENTS=mine\r\n[ID]\r\n",
               "\"COMMENTS\" before the first section on line "},
          Case{"blank lines between sections and at the end", "[LIMITS]\r\n", "\r\n\r\n[LIMITS]\r\n", nullptr},
          Case{"the file as written", {}, {}, nullptr}}) {
        SCOPED_TRACE(each.name);
        sandbox().prompts.messages.clear();
        QByteArray bytes = chatterSettings(202, "9");
        ASSERT_EQ(bytes.count(alarm), 1);
        if (!each.before.isEmpty())
            bytes.replace(each.before, each.after);
        if (!each.gap && !each.before.isEmpty())
            bytes += "\r\n\r\n";
        const QString path = sandbox().write("Configs/outside.vrs", bytes);
        const auto configuration = readConfiguration(path);
        ASSERT_TRUE(configuration);
        cConfigMgrLocalConfig entry(path);
        FakeRecorder recorder = recorderAt203();
        recorder.cdrState = linkwell::sCdrInfo::Active;

        if (!each.gap) {
            EXPECT_FALSE(configuration->isReadInPart()) << configuration->readInPartNote().toStdString();
            sandbox().prompts.answers = {Answer::Ok, Answer::Cancel};
            EXPECT_EQ(loadToIED(entry, recorder, agree), LoadOutcome::Cancelled);
            EXPECT_EQ(sandbox().prompts.messages.size(), 2u) << sandbox().prompts.texts().join("|").toStdString();
            const Profile converted = Profile::fromBytes(contentsOf(path));
            EXPECT_EQ(converted.integer("ID", "SETTINGS_VERS"), 203);
            EXPECT_EQ(converted.integer("LIMITS", "EI_CHATTER_TIME"), 9);
            continue;
        }

        const QString key = QString(each.gap).section('"', 1, 1);
        const qsizetype at = bytes.indexOf("\n" + key.toLatin1() + '=');
        ASSERT_GT(at, 0);
        const QString gap = each.gap + QString::number(bytes.left(at).count('\n') + 2);
        EXPECT_TRUE(configuration->isReadInPart());
        EXPECT_EQ(configuration->readInPartNote(), "Read in part: " + gap + " not known");
        // No reader's warning: the question before the conversion's send names the line.
        const QStringList texts = convertAndCancelAtTheCdrWarning(entry, recorder, path, bytes);
        ASSERT_EQ(texts.size(), 3) << texts.join("|").toStdString();
        EXPECT_TRUE(texts[1].contains(gap)) << texts[1].toStdString();

        expectSaveAsToAskAndNoToWriteNothing(*configuration);
        EXPECT_EQ(contentsOf(path), bytes);
    }
}

// The private copy of a conversion that cannot be written ends the load with the system's text and, on its next
// line, which copy and why; nothing is sent, the file stays as it was and no part of the copy stays behind.
TEST(Load, AConvertedCopyThatCannotBeWrittenIsNamedWithItsReasonAndNothingIsSent)
{
    const QByteArray bytes = chatterSettings(202, "480x");
    const QString path = sandbox().write("Configs/chatter.vrs", bytes);
    const QString temporary = qEnvironmentVariable("TMPDIR");
    ASSERT_TRUE(QDir(temporary).isEmpty());
    cConfigMgrLocalConfig entry(path);
    FakeRecorder recorder = recorderAt203();

    const auto load = [&] {
        sandbox().prompts.messages.clear();
        sandbox().prompts.answers = {Answer::Ok, Answer::Yes};
        return loadToIED(entry, recorder, agree);
    };
    {
        const test::FullDisk full;
        EXPECT_EQ(load(), LoadOutcome::ConversionFailed);
    }
    const prompts::Message& told = sandbox().prompts.messages.back();
    EXPECT_EQ(told.caption, "Adjusting Settings File");
    const QStringList lines = told.text.split('\n');
    ASSERT_EQ(lines.size(), 2) << told.text.toStdString();
    EXPECT_EQ(lines[0], "Unable to convert Settings File");
    EXPECT_TRUE(lines[1].startsWith("Could not write the converted copy " + temporary + '/')) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith("/chatter.vrs: File too large")) << lines[1].toStdString();
    EXPECT_EQ(recorder.puts, 0);
    EXPECT_EQ(recorder.hints, 0);
    EXPECT_EQ(contentsOf(path), bytes);
    EXPECT_TRUE(QDir(temporary).isEmpty())
        << QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(' ').toStdString();

    // A file read whole is converted in place: the line names it, and it stays as it was.
    const QByteArray whole = chatterSettings(202, "9");
    const QString wholePath = sandbox().write("Configs/whole.vrs", whole);
    cConfigMgrLocalConfig wholeEntry(wholePath);
    {
        const test::FullDisk full;
        sandbox().prompts.messages.clear();
        sandbox().prompts.answers = {Answer::Ok};
        EXPECT_EQ(loadToIED(wholeEntry, recorder, agree), LoadOutcome::ConversionFailed);
    }
    EXPECT_EQ(sandbox().prompts.texts().back(),
              "Unable to convert Settings File\nCould not write the converted file " + wholePath + ": File too large");
    EXPECT_EQ(contentsOf(wholePath), whole);
    EXPECT_EQ(QDir(QFileInfo(wholePath).path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"chatter.vrs", "whole.vrs"}));
    EXPECT_EQ(recorder.puts, 0);

    // A temporary folder that cannot take a folder of the load's own: the same, naming that folder.
    const QString notAFolder = sandbox().write("not a folder", "x");
    qputenv("TMPDIR", notAFolder.toLocal8Bit());
    const auto restore = qScopeGuard([&] { qputenv("TMPDIR", temporary.toLocal8Bit()); });
    EXPECT_EQ(load(), LoadOutcome::ConversionFailed);
    EXPECT_EQ(sandbox().prompts.texts().back(), "Unable to convert Settings File\nCould not make a folder for the "
                                                "converted copy in " +
                                                    notAFolder + ": Not a directory");
    EXPECT_EQ(recorder.puts, 0);
    EXPECT_EQ(contentsOf(path), bytes);
    EXPECT_EQ(contentsOf(notAFolder), "x");
}

// A temporary folder that the user may not write in: the load names it with the system's reason, and nothing is
// sent or left there. A superuser, who writes into read-only folders all the same, is made to heed them.
TEST(Load, AReadOnlyTemporaryFolderIsNamedWithItsReasonAndNothingIsSent)
{
    ASSERT_TRUE(zek::test::withPlainPermissions([] {
        const QByteArray bytes = chatterSettings(202, "480x");
        const QString path = sandbox().write("Configs/chatter.vrs", bytes);
        cConfigMgrLocalConfig entry(path);
        FakeRecorder recorder = recorderAt203();
        const QString readOnly = sandbox().path("read-only");
        ASSERT_TRUE(QDir().mkpath(readOnly));
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
        const QString temporary = qEnvironmentVariable("TMPDIR");
        qputenv("TMPDIR", readOnly.toLocal8Bit());
        const auto restore = qScopeGuard([&] {
            qputenv("TMPDIR", temporary.toLocal8Bit());
            QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        sandbox().prompts.answers = {Answer::Ok, Answer::Yes};
        EXPECT_EQ(loadToIED(entry, recorder, agree), LoadOutcome::ConversionFailed);
        EXPECT_EQ(sandbox().prompts.texts().back(),
                  "Unable to convert Settings File\nCould not make a folder for the converted copy in " + readOnly +
                      ": Permission denied");
        EXPECT_EQ(recorder.puts, 0);
        EXPECT_EQ(contentsOf(path), bytes);
        EXPECT_TRUE(QDir(readOnly).isEmpty());

        // A file read whole is converted in its own folder: one the user may not write in is named with the reason.
        const QByteArray whole = chatterSettings(202, "9");
        const QString closed = sandbox().path("closed");
        ASSERT_TRUE(QDir().mkpath(closed));
        const QString wholePath = closed + "/whole.vrs";
        ASSERT_TRUE(replaceFile(wholePath, whole));
        QFile::setPermissions(closed, QFile::ReadOwner | QFile::ExeOwner);
        const auto reopen =
            qScopeGuard([&] { QFile::setPermissions(closed, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
        cConfigMgrLocalConfig wholeEntry(wholePath);
        sandbox().prompts.messages.clear();
        sandbox().prompts.answers = {Answer::Ok};
        EXPECT_EQ(loadToIED(wholeEntry, recorder, agree), LoadOutcome::ConversionFailed);
        EXPECT_EQ(sandbox().prompts.texts().back(),
                  "Unable to convert Settings File\nCould not write the converted file " + wholePath +
                      ": Permission denied");
        EXPECT_EQ(recorder.puts, 0);
        EXPECT_EQ(contentsOf(wholePath), whole);
        EXPECT_EQ(QDir(closed).entryList(QDir::Files | QDir::Hidden), QStringList{"whole.vrs"});

        // Import and Save As into that folder name it with the same reason before anything is written.
        sandbox().prompts.answers = {Answer::Cancel};
        EXPECT_EQ(acceptImportName(closed, "Kept"), std::nullopt);
        EXPECT_EQ(sandbox().prompts.texts().back(),
                  "Unable to open Kept for writing\n" + closed + ": Permission denied");
        EXPECT_EQ(QDir(closed).entryList(QDir::Files | QDir::Hidden), QStringList{"whole.vrs"});
    }));
}

// At the recorder's own version the file goes as its bytes: a value that does not read whole would reach the
// recorder as it stands, so each is named first. A section this program does not know is sent unasked: the recorder
// of that version knows it.
TEST(Load, AFileSentAsItStandsAsksAboutEachValueThatDoesNotReadWhole)
{
    QByteArray bytes = chatterSettings(203, "480x");
    bytes.replace("DET_CHATTER_TIME=", "DET_CHATTER_TIME=1O");
    ASSERT_TRUE(bytes.contains("DET_CHATTER_TIME=1O"));
    const QString path = sandbox().write("Configs/chatter.vrs", bytes);
    cConfigMgrLocalConfig entry(path);
    FakeRecorder recorder = recorderAt203();

    sandbox().prompts.answers = {Answer::No};
    EXPECT_EQ(loadToIED(entry, recorder, agree), LoadOutcome::Cancelled);
    EXPECT_EQ(recorder.puts, 0);
    EXPECT_EQ(recorder.hints, 0);
    EXPECT_EQ(contentsOf(path), bytes);
    ASSERT_EQ(sandbox().prompts.messages.size(), 1U) << sandbox().prompts.texts().join('|').toStdString();
    const prompts::Message& asked = sandbox().prompts.messages[0];
    EXPECT_EQ(asked.caption, "Send Configuration");
    EXPECT_EQ(asked.buttons, prompts::Buttons::YesNo);
    EXPECT_EQ(asked.defaultAnswer, Answer::No);
    // Each with its value as the file holds it, which is what the recorder would get.
    EXPECT_TRUE(asked.text.contains(QRegularExpression(R"("EI_CHATTER_TIME" of \[LIMITS\] on line \d+ \("480x"\)\n)")))
        << asked.text.toStdString();
    EXPECT_TRUE(
        asked.text.contains(QRegularExpression(R"("DET_CHATTER_TIME" of \[LIMITS\] on line \d+ \("1O\d*"\)\n)")))
        << asked.text.toStdString();
    EXPECT_TRUE(asked.text.contains("as the file holds them")) << asked.text.toStdString();

    sandbox().prompts.messages.clear();
    sandbox().prompts.answers = {Answer::Yes};
    EXPECT_EQ(loadToIED(entry, recorder, agree), LoadOutcome::Loaded);
    EXPECT_EQ(recorder.puts, 1);
    EXPECT_EQ(recorder.received, bytes);
    EXPECT_EQ(contentsOf(path), bytes);

    // The send of the editor's file when the manager is opened for it asks the same.
    sandbox().prompts.messages.clear();
    sandbox().prompts.answers = {Answer::No};
    EXPECT_FALSE(sendOnStart(path, recorder, [](const QString&) { return false; }));
    EXPECT_EQ(recorder.puts, 1);
    EXPECT_EQ(sandbox().prompts.messages.size(), 1U);
    EXPECT_EQ(sandbox().prompts.messages[0].caption, "Send Configuration");
    sandbox().prompts.answers = {Answer::Yes};
    EXPECT_FALSE(sendOnStart(path, recorder, [](const QString&) { return false; }));
    EXPECT_EQ(recorder.puts, 2);
    EXPECT_EQ(contentsOf(path), bytes);

    // A section that this program does not know makes the file read in part as every other line not taken does: it
    // is named, and Yes sends the file as it stands.
    QByteArray newer = chatterSettings(203, "9");
    newer.insert(newer.indexOf("[LIMITS]"), "[NEWER_THING]\r\nA=1\r\n\r\n");
    const QString newerPath = sandbox().write("Configs/newer.vrs", newer);
    cConfigMgrLocalConfig newerEntry(newerPath);
    sandbox().prompts.messages.clear();
    sandbox().prompts.answers = {Answer::Yes};
    EXPECT_EQ(loadToIED(newerEntry, recorder, agree), LoadOutcome::Loaded);
    EXPECT_EQ(recorder.puts, 3);
    EXPECT_EQ(recorder.received, newer);
    // The checks' own reads of the file say nothing: the user hears the question and how the load ended.
    ASSERT_EQ(sandbox().prompts.texts().size(), 2) << sandbox().prompts.texts().join('|').toStdString();
    EXPECT_TRUE(sandbox().prompts.texts()[0].contains("[NEWER_THING] and every section after it are not known"))
        << sandbox().prompts.texts()[0].toStdString();
    EXPECT_EQ(sandbox().prompts.texts()[1], "New settings in place and being used\n");

    // A value that does not read whole after such sections, where the read stopped, goes too: it is named, and No
    // sends nothing.
    QByteArray newerOdd = chatterSettings(203, "480x");
    newerOdd.insert(newerOdd.indexOf("[LIMITS]"), "[NEWER_THING]\r\nA=1\r\n\r\n[NEWER_OTHER]\r\nB=2\r\n\r\n");
    const QString newerOddPath = sandbox().write("Configs/newer odd.vrs", newerOdd);
    cConfigMgrLocalConfig newerOddEntry(newerOddPath);
    sandbox().prompts.messages.clear();
    sandbox().prompts.answers = {Answer::No};
    EXPECT_EQ(loadToIED(newerOddEntry, recorder, agree), LoadOutcome::Cancelled);
    EXPECT_EQ(recorder.puts, 3);
    ASSERT_EQ(sandbox().prompts.messages.size(), 1U) << sandbox().prompts.texts().join('|').toStdString();
    EXPECT_TRUE(sandbox().prompts.texts()[0].contains(
        QRegularExpression(R"(^This configuration was read only in part:\n"EI_CHATTER_TIME" of )"
                           R"(\[LIMITS\] on line \d+ \("480x"\)\n\[NEWER_THING\] and every section after it)")))
        << sandbox().prompts.texts()[0].toStdString();
    EXPECT_EQ(contentsOf(newerOddPath), newerOdd);
}

// A key that the reader does not take, in a file of the recorder's own version, reaches the recorder as the file
// holds it, and the recorder may run without the value written there: the send asks first, and No sends nothing.
TEST(Load, AFileOfTheRecordersVersionWithAKeyThatIsNotTakenAsksBeforeItIsSentAsItStands)
{
    QByteArray bytes = chatterSettings(203, "9");
    ASSERT_TRUE(bytes.contains("EI_CHATTER_WINDOW=480\r\n"));
    bytes.replace("EI_CHATTER_WINDOW=480\r\n", "ei_chatter_window=960\r\n");
    const QString path = sandbox().write("Configs/lower.vrs", bytes);
    cConfigMgrLocalConfig entry(path);
    FakeRecorder recorder = recorderAt203();

    sandbox().prompts.answers = {Answer::No};
    EXPECT_EQ(loadToIED(entry, recorder, agree), LoadOutcome::Cancelled);
    EXPECT_EQ(recorder.puts, 0);
    ASSERT_EQ(sandbox().prompts.messages.size(), 1U) << sandbox().prompts.texts().join('|').toStdString();
    const prompts::Message& asked = sandbox().prompts.messages[0];
    EXPECT_EQ(asked.caption, "Send Configuration");
    EXPECT_EQ(asked.defaultAnswer, Answer::No);
    EXPECT_TRUE(
        asked.text.contains(QRegularExpression(R"("ei_chatter_window" of \[LIMITS\] on line \d+ is not known)")))
        << asked.text.toStdString();

    sandbox().prompts.messages.clear();
    sandbox().prompts.answers = {Answer::Yes};
    EXPECT_EQ(loadToIED(entry, recorder, agree), LoadOutcome::Loaded);
    EXPECT_EQ(recorder.received, bytes);
    EXPECT_EQ(contentsOf(path), bytes);
}

// Lines that the model does not take as they stand, each in a file of an older version (converted for the send) and
// of the recorder's own (sent as it stands): the file is read in part, every one asks before the send, and a Cancel or
// a No leaves the file byte for byte. A key or a section given twice is named in the note of what was not read.
TEST(Load, EveryLineThatIsNotTakenAsItStandsAsksBeforeASendAndLeavesTheFile)
{
    struct Case {
        const char* name;
        QByteArray before;
        QByteArray after;
        QString named;
        /// What the note of the lines not read names, when it names them.
        QString noted = {};
    };
    const Case cases[] = {
        {"a key given twice", "EI_CHATTER_WINDOW=480\r\n", "EI_CHATTER_WINDOW=960\r\nEI_CHATTER_WINDOW=480\r\n",
         R"("EI_CHATTER_WINDOW" of \[LIMITS\] on lines \d+ and \d+ is given twice)",
         R"("EI_CHATTER_WINDOW" of \[LIMITS\] on lines \d+ and \d+ given twice)"},
        {"a section given twice", "[LIMITS]\r\n", "[LIMITS]\r\nEI_CHATTER_WINDOW=960\r\n\r\n[LIMITS]\r\n",
         R"(\[LIMITS\] on lines \d+ and \d+ is given twice)", R"(\[LIMITS\] on lines \d+ and \d+ given twice)"},
        {"a key given twice with the same value", "EI_CHATTER_WINDOW=480\r\n",
         "EI_CHATTER_WINDOW=480\r\nEI_CHATTER_WINDOW=480\r\n",
         R"("EI_CHATTER_WINDOW" of \[LIMITS\] on lines \d+ and \d+ is given twice)"},
        {"a section given twice, empty", "[LIMITS]\r\n", "[LIMITS]\r\n\r\n[LIMITS]\r\n",
         R"(\[LIMITS\] on lines \d+ and \d+ is given twice)"},
        {"a key in another letter case", "EI_CHATTER_WINDOW=480\r\n",
         "EI_CHATTER_WINDOW=480\r\nEi_Chatter_Window=960\r\n",
         R"("Ei_Chatter_Window" of \[LIMITS\] on line \d+ is not known)"},
        {"a decimal comma", "EI_CHATTER_WINDOW=480\r\n", "EI_CHATTER_WINDOW=4,80\r\n",
         R"("EI_CHATTER_WINDOW" of \[LIMITS\] on line \d+ \("4,80"\))"},
        {"text after a number", "EI_CHATTER_WINDOW=480\r\n", "EI_CHATTER_WINDOW=480ms\r\n",
         R"("EI_CHATTER_WINDOW" of \[LIMITS\] on line \d+ \("480ms"\))"},
    };
    for (const int version : {202, 203}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(std::string(each.name) + " at " + std::to_string(version));
            sandbox().prompts.messages.clear();
            QByteArray bytes = chatterSettings(version, "9");
            ASSERT_EQ(bytes.count(each.before), 1);
            bytes.replace(each.before, each.after);
            const QString path = sandbox().write("Configs/in-part.vrs", bytes);
            const auto configuration = readConfiguration(path);
            ASSERT_TRUE(configuration && configuration->isReadInPart());
            if (!each.noted.isEmpty()) {
                EXPECT_TRUE(configuration->readInPartNote().contains(QRegularExpression(each.noted)))
                    << configuration->readInPartNote().toStdString();
            }
            cConfigMgrLocalConfig entry(path);
            FakeRecorder recorder = recorderAt203();
            QStringList texts;
            if (version == 202) {
                recorder.cdrState = linkwell::sCdrInfo::Active;
                texts = convertAndCancelAtTheCdrWarning(entry, recorder, path, bytes);
            } else {
                sandbox().prompts.answers = {Answer::No};
                EXPECT_EQ(loadToIED(entry, recorder, agree), LoadOutcome::Cancelled);
                EXPECT_EQ(recorder.puts, 0);
                texts = sandbox().prompts.texts();
            }
            // An unknown key or a value is also warned of as it is read; the question names the line.
            EXPECT_TRUE(std::ranges::any_of(sandbox().prompts.messages, [&each](const prompts::Message& told) {
                return told.buttons != prompts::Buttons::Ok && told.text.contains(QRegularExpression(each.named));
            })) << texts.join("|").toStdString();
            expectSaveAsToAskAndNoToWriteNothing(*configuration);
            EXPECT_EQ(contentsOf(path), bytes);
        }
    }
}

// Text outside Latin-1 in the comments (a UTF-8 name, say) is bytes that the reader takes whole and a write gives
// back as they were: the file is read whole, and a copy holds the very bytes.
TEST(Load, CommentsOutsideLatin1AreWrittenBackByteForByte)
{
    QByteArray bytes = chatterSettings(202, "9");
    const qsizetype comments = bytes.indexOf("COMMENTS=");
    ASSERT_GE(comments, 0);
    bytes.insert(comments + 9, "Umspannwerk S\xc3\xbc"
                               "d \xce\xa9 \xe2\x82\xac ");
    const QString path = sandbox().write("Configs/utf8.vrs", bytes);
    const auto configuration = readConfiguration(path);
    ASSERT_TRUE(configuration);
    EXPECT_FALSE(configuration->isReadInPart()) << configuration->readInPartNote().toStdString();
    const QString copy = sandbox().path("Configs/utf8-copy.vrs");
    sandbox().prompts.messages.clear();
    ASSERT_TRUE(writeConfiguration(*configuration, copy));
    const QByteArray written = contentsOf(copy);
    EXPECT_TRUE(written.contains("Umspannwerk S\xc3\xbc"
                                 "d \xce\xa9 \xe2\x82\xac "))
        << written.toStdString();
    EXPECT_EQ(contentsOf(path), bytes);
}

TEST(Load, ARefusedLoadLosesNothingAndSaysWhy)
{
    const QString path = configurationFile("seven.vrs", {.version = 7, .generation = 2});
    const QByteArray before = contentsOf(path);
    cConfigMgrLocalConfig entry(path);
    FakeRecorder recorder;
    recorder.refusal = linkwell::result::Refused;
    EXPECT_EQ(loadToIED(entry, recorder, agree), LoadOutcome::UploadFailed);
    EXPECT_EQ(sandbox().prompts.texts(), QStringList{"New settings upload failed\n"});
    EXPECT_EQ(contentsOf(path), before);

    // A send that got no answer may have reached the recorder: that is no failure.
    recorder.unanswered = true;
    sandbox().prompts.messages.clear();
    EXPECT_EQ(loadToIED(entry, recorder, agree), LoadOutcome::Unanswered);
    EXPECT_EQ(sandbox().prompts.texts(),
              QStringList{"The IED stopped answering before it confirmed the new settings: it may or may not have "
                          "taken them. The configuration manager reads them back once the IED is connected again."});
    recorder.unanswered = false;

    recorder.version = 205;
    EXPECT_EQ(loadToIED(entry, recorder, agree), LoadOutcome::Unsupported);
    EXPECT_EQ(sandbox().prompts.messages.back().caption, "Incompatible Config Version");
    EXPECT_EQ(contentsOf(path), before);
}

TEST(Load, OffersOnlyTheRecordersFamilyAndEditsOnlySupportedVersions)
{
    EXPECT_TRUE(loadAllowed(5, 7));
    EXPECT_FALSE(loadAllowed(203, 7));
    EXPECT_TRUE(loadAllowed(203, 201));
    for (const int version : {1, 7, 201, 203})
        EXPECT_TRUE(checkEditable(version)) << version;
    for (const int version : {0, 8, 200, 204})
        EXPECT_FALSE(checkEditable(version)) << version;
    EXPECT_TRUE(sandbox().prompts.texts().value(0).contains("settings version of 0."));
}

TEST(Load, SendOnStartTriesTwiceAndThenOffersToKeepTheFile)
{
    const QString path = configurationFile("edited.vrs", {.version = 7, .generation = 2});
    struct Case {
        const char* name;
        linkwell::Result refusal;
        bool unanswered;
        bool cancelledAfterTheFile;
        int puts;
        const char* question;
    };
    const Case cases[] = {
        {"refused", linkwell::result::Refused, false, false, 2, "Could not send configuration to IED\nShould it be "},
        // An upload that the user cancelled is not sent again before the question.
        {"cancelled", linkwell::result::Cancelled, false, false, 1, "Could not send configuration to IED\n"},
        // Cancelled once the file had gone, or unanswered: the recorder may be using it, which is no failure to send.
        {"cancelled after the file", linkwell::result::Cancelled, false, true, 1,
         "The wait for the IED was cancelled before it confirmed the new settings: it may or may not have taken "
         "them.\nShould they be saved to the database as "},
        {"unanswered", linkwell::result::ReceiveFailed, true, false, 1,
         "The IED stopped answering before it confirmed the new settings: it may or may not have taken them.\nShould "
         "they be saved to the database as "},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        FakeRecorder recorder;
        recorder.refusal = each.refusal;
        recorder.unanswered = each.unanswered;
        recorder.cancelledAfterTheFile = each.cancelledAfterTheFile;
        QString asked;
        EXPECT_FALSE(sendOnStart(path, recorder, [&](const QString& question) {
            asked = question;
            return false;
        }));
        EXPECT_EQ(recorder.puts, each.puts);
        EXPECT_TRUE(asked.startsWith(each.question)) << qPrintable(asked);
        EXPECT_TRUE(QFileInfo::exists(path)) << "\"No, lose it\" deletes nothing";
    }
}

TEST(Edit, ThePresentSettingsReplaceADifferentFileOnlyWhenAllowed)
{
    const QString folder = sandbox().path("Configs");
    QDir().mkpath(folder);
    const QString target = sandbox().write("Configs/active.vcs", "the user's own\r\n");
    const auto fetched = [](const QByteArray& contents) { return sandbox().write("aside/active.vcs", contents); };

    sandbox().prompts.answers = {prompts::Answer::Cancel};
    EXPECT_EQ(placePresentSettings(fetched("the recorder's\r\n"), folder), std::nullopt);
    EXPECT_EQ(contentsOf(target), "the user's own\r\n");
    EXPECT_FALSE(QFileInfo::exists(sandbox().path("aside/active.vcs")));

    // The same bytes need no question.
    EXPECT_EQ(placePresentSettings(fetched("the user's own\r\n"), folder), target);
    EXPECT_EQ(sandbox().prompts.messages.size(), 1U);

    sandbox().prompts.answers = {prompts::Answer::Ok};
    EXPECT_EQ(placePresentSettings(fetched("the recorder's\r\n"), folder), target);
    EXPECT_EQ(contentsOf(target), "the recorder's\r\n");
    EXPECT_EQ(sandbox().prompts.messages.size(), 2U);
}

TEST(Load, SendsConvertsAndSavesWhenTheLogCannotBeWritten)
{
    const QString path = configurationFile("five.vrs", {.version = 5, .generation = 1});
    const test::ReadOnlyDocuments documents;
    FakeRecorder recorder;

    recorder.refusal = linkwell::result::Refused;
    bool asked = false;
    sendOnStart(path, recorder, [&](const QString&) { return asked = true; });
    EXPECT_TRUE(asked);

    recorder.refusal = linkwell::result::Ok;
    cConfigMgrLocalConfig entry(path);
    sandbox().prompts.answers = {Answer::Ok, Answer::Ok};
    EXPECT_EQ(loadToIED(entry, recorder, agree), LoadOutcome::Loaded);
    EXPECT_EQ(entry.settingsVersion(), 7);
    const auto configuration = readConfiguration(path);
    ASSERT_TRUE(configuration);
    EXPECT_TRUE(writeConfiguration(*configuration, sandbox().path("Configs/saved.vrs")));
    EXPECT_EQ(voran::CVoranCfg(sandbox().path("Configs/saved.vrs"), false).readResult(), voran::eFilerError::None);
    EXPECT_EQ(sandbox().prompts.texts().count(documents.notice()), 1);
}

TEST(Get, StoresTheRecordersFileUnderANewNameEachTime)
{
    const QString folder = sandbox().path("Configs");
    QDir().mkpath(folder);
    const QByteArray recorderFile = "the recorder's bytes\r\n";
    const auto fetch = [&](QString& path) {
        sandbox().write("Configs/" + QFileInfo(path).fileName(), recorderFile);
        return linkwell::Result(linkwell::result::Ok);
    };
    const auto first = getFromIED(folder, fetch);
    const auto second = getFromIED(folder, fetch);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(contentsOf(*second), recorderFile);

    EXPECT_EQ(getFromIED(folder, [](QString&) { return linkwell::Result(linkwell::result::Cancelled); }), std::nullopt);
    EXPECT_EQ(sandbox().prompts.texts().last(), "An Error occurred fetching the IED config file");
}

} // namespace
} // namespace zek::setkeeper
