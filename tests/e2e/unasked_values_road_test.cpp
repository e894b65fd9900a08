// Roads on which a user's file or a recorder could once get values that nobody chose, worked as a user works them: the
// user's file and the recorder's are compared byte for byte before and after each step.
#include "e2e/console_steps.h"
#include "support/configuration/configuration_builder.h"
#include "support/desktop/desktop.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"

#include "platform/core/files.h"
#include "platform/core/profile.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <cstring>

namespace zek::test {
namespace {

/// A recorder's configuration of settings version `version` that holds the limits 960/9/7, as eighth cycles and counts.
QByteArray limitedSettings(int version)
{
    ConfigurationBuilder builder({.version = version, .generation = voran::generation::r3With36Channels});
    builder.threePhase("V");
    builder.configuration().identification.comments = "Limits 960/9/7";
    builder.configuration().limits.inputChatterWindow.seconds = 2;
    builder.configuration().limits.inputChatterCount = 9;
    builder.configuration().limits.detectorChatterCount = 7;
    QByteArray bytes = builder.bytes();
    bytes.replace(0, 4, "NoCh");
    return bytes;
}

/// The same, with one of its lines in another form.
QByteArray limitedSettings(int version, const QByteArray& line, const QByteArray& instead)
{
    QByteArray bytes = limitedSettings(version);
    EXPECT_TRUE(bytes.contains(line + "\r\n")) << line.toStdString();
    return bytes.replace(line + "\r\n", instead + "\r\n");
}

/// Opens the configuration manager and gives the recorder's configurations folder, which the first Get makes.
QString configurationsFolder(Desktop& desktop, const SimRecorder& recorder)
{
    openConfigurations(desktop, recorder.address());
    desktop.click({.type = "item", .text = "Present Settings"});
    desktop.click({.name = "get"});
    desktop.waitUntil("a saved configuration", [] { return filesInHome("*.vrs").size() == 1; });
    return QFileInfo(filesInHome("*.vrs").front()).path();
}

/// Answers the message box that says `text` with the button `answer`, after a screenshot of it when `shot` is named.
void answer(Desktop& desktop, const QString& text, const QString& answer, const QString& shot = {})
{
    desktop.waitFor({.name = "qt_msgbox_label", .text = text});
    if (!shot.isEmpty())
        screenshot(shot);
    desktop.click({.text = answer});
    desktop.waitUntilGone({.name = "qt_msgbox_label", .text = text});
}

/// Closes the manager that is shown, then the console from its main menu.
void closeAndExit(Desktop& desktop, QProcess& program)
{
    desktop.click({.name = "close"});
    desktop.click({.type = "tab", .text = "Main Menu"});
    desktop.click({.name = "exit"});
    EXPECT_EQ(desktop.waitForExit(program), 0);
}

/// The console with its configuration manager open on a simulated recorder.
struct ConfigurationsOpen {
    QString settings = sandbox().write("recorder/active.vcs", feederSettings);
    SimRecorder recorder{{.arguments = {"--settings", settings}}};
    Desktop desktop;
    QProcess& program = desktop.start(console);
    QString folder = configurationsFolder(desktop, recorder);
    /// The recorder's own settings file, and what it held once the manager was open.
    QString recorderFile = recorder.localPath("/system/active.vcs");
    QByteArray recorderBefore = contentsOf(recorderFile);

    /// Puts `contents` in the folder as the file `name`, lists the folder anew and chooses that file; gives its path.
    QString choose(const QString& name, const QByteArray& contents)
    {
        const QString path = folder + "/" + name + ".vrs";
        EXPECT_TRUE(replaceFile(path, contents));
        desktop.click({.name = "refresh"});
        desktop.click({.type = "item", .text = name});
        return path;
    }
};

TEST(UnaskedValuesRoad, ALoadThatConvertsAFileReadInPartLeavesTheFileAsItWas)
{
    ConfigurationsOpen opened;
    auto& [settings, recorder, desktop, program, folder, recorderFile, recorderBefore] = opened;

    // A newer firmware's file: a section that this program does not know, before the limits.
    QByteArray newer = limitedSettings(202);
    newer.insert(newer.indexOf("[LIMITS]"), "[NEWER_THING]\r\nA=1\r\n\r\n");
    const QString path = opened.choose("Newer firmware", newer);
    desktop.click({.name = "load"});
    answer(desktop, "The IED requires a Settings Version of 203;*", "OK");
    answer(desktop, "The section [NEWER_THING] is unrecognized.*", "OK");
    answer(desktop, "This configuration was read only in part*", "Yes", "unasked-read-in-part-send");
    answer(desktop, "Existing Continuous Disturbance Recording*", "Cancel", "unasked-cdr-warning");
    EXPECT_EQ(contentsOf(path), newer);
    EXPECT_EQ(contentsOf(recorderFile), recorderBefore);

    // Sent all the same, the recorder gets the converted copy; the file still holds all it held.
    desktop.click({.type = "item", .text = "Newer firmware"});
    desktop.click({.name = "load"});
    answer(desktop, "The IED requires a Settings Version of 203;*", "OK");
    answer(desktop, "The section [NEWER_THING] is unrecognized.*", "OK");
    answer(desktop, "This configuration was read only in part*", "Yes");
    answer(desktop, "Existing Continuous Disturbance Recording*", "OK");
    desktop.waitUntil("the recorder has the converted copy",
                      [&] { return contentsOf(recorderFile).contains("Limits 960/9/7"); });
    desktop.waitFor({.name = "qt_msgbox_label", .text = "New settings*"});
    screenshot("unasked-converted-copy-sent");
    desktop.press("Return");
    EXPECT_EQ(contentsOf(path), newer);
    const Profile sent = Profile::fromBytes(contentsOf(recorderFile));
    EXPECT_EQ(sent.integer("ID", "SETTINGS_VERS"), 203);
    EXPECT_FALSE(sent.sections().contains("NEWER_THING"));

    closeAndExit(desktop, program);
}

TEST(UnaskedValuesRoad, ALoadThatConvertsAFileWithAValueThatDoesNotReadWholeAsksAndLeavesTheFileAsItWas)
{
    ConfigurationsOpen opened;
    auto& [settings, recorder, desktop, program, folder, recorderFile, recorderBefore] = opened;

    const QByteArray comma = limitedSettings(202, "EI_CHATTER_TIME=9", "EI_CHATTER_TIME=9,5");
    const QString path = opened.choose("Comma", comma);
    desktop.click({.name = "load"});
    answer(desktop, "The IED requires a Settings Version of 203;*", "OK");
    answer(desktop, "The parameter \"EI_CHATTER_TIME\" of [LIMITS]*", "OK");
    answer(desktop, "This configuration was read only in part*", "No", "unasked-unread-value-send");
    EXPECT_EQ(contentsOf(path), comma);
    EXPECT_EQ(contentsOf(recorderFile), recorderBefore);

    closeAndExit(desktop, program);
}

// A key that the reader does not take holds a value that only the user's file has: the file is read in part, and a
// load that converts it for a send leaves it byte for byte. Blanks around a key are no part of it.
TEST(UnaskedValuesRoad, ALoadThatConvertsAFileWithAKeyThatIsNotTakenAsksAndLeavesTheFileAsItWas)
{
    ConfigurationsOpen opened;
    auto& [settings, recorder, desktop, program, folder, recorderFile, recorderBefore] = opened;

    const QByteArray lower = limitedSettings(202, "EI_CHATTER_WINDOW=960", "ei_chatter_window=960");
    const QString path = opened.choose("Lower case", lower);
    desktop.click({.name = "load"});
    answer(desktop, "The IED requires a Settings Version of 203;*", "OK");
    answer(desktop, "The parameter \"ei_chatter_window\" is unrecognized*", "OK");
    answer(desktop, "This configuration was read only in part*", "Yes", "unasked-unknown-key-send");
    answer(desktop, "Existing Continuous Disturbance Recording*", "Cancel");
    EXPECT_EQ(contentsOf(path), lower);
    EXPECT_EQ(contentsOf(recorderFile), recorderBefore);

    // With blanks around the key, the file is read whole, and the conversion keeps the user's value.
    const QByteArray blanks = limitedSettings(202, "EI_CHATTER_WINDOW=960", "EI_CHATTER_WINDOW = 960");
    const QString spaced = opened.choose("Blanks", blanks);
    desktop.click({.name = "load"});
    answer(desktop, "The IED requires a Settings Version of 203;*", "OK");
    answer(desktop, "Existing Continuous Disturbance Recording*", "Cancel", "unasked-blank-key-cdr");
    EXPECT_EQ(contentsOf(recorderFile), recorderBefore);
    const Profile converted = Profile::fromBytes(contentsOf(spaced));
    EXPECT_EQ(converted.text("LIMITS", "EI_CHATTER_WINDOW"), "960");
    EXPECT_EQ(converted.integer("ID", "SETTINGS_VERS"), 203);

    closeAndExit(desktop, program);
}

TEST(UnaskedValuesRoad, ALoadAtTheRecordersVersionNamesAValueThatDoesNotReadWholeBeforeItGoesAsItStands)
{
    ConfigurationsOpen opened;
    auto& [settings, recorder, desktop, program, folder, recorderFile, recorderBefore] = opened;

    const QByteArray odd = limitedSettings(203, "EI_CHATTER_WINDOW=960", "EI_CHATTER_WINDOW=480x");
    const QString path = opened.choose("Odd", odd);
    desktop.click({.name = "load"});
    answer(desktop, "This value of the configuration is no value of its kind*", "No", "unasked-value-as-it-stands");
    EXPECT_EQ(contentsOf(path), odd);
    EXPECT_EQ(contentsOf(recorderFile), recorderBefore);

    // Sent all the same, the recorder gets the file's own bytes.
    desktop.click({.type = "item", .text = "Odd"});
    desktop.click({.name = "load"});
    answer(desktop, "This value of the configuration is no value of its kind*", "Yes");
    answer(desktop, "Existing Continuous Disturbance Recording*", "OK");
    desktop.waitUntil("the recorder has the file", [&] { return contentsOf(recorderFile) == odd; });
    desktop.waitFor({.name = "qt_msgbox_label", .text = "New settings*"});
    screenshot("unasked-value-sent-as-it-stands");
    desktop.press("Return");
    EXPECT_EQ(contentsOf(path), odd);

    closeAndExit(desktop, program);
}

TEST(UnaskedValuesRoad, SavingInAFileAfterTheEditorsSendFailedAsksAboutWhatWasReadInPart)
{
    QByteArray newer = feederSettings;
    newer.insert(newer.indexOf("[END]"), "[NEWER_THING]\r\nA=1\r\n\r\n");
    const QString settings = sandbox().write("recorder/active.vcs", newer);
    SimRecorder recorder({.arguments = {"--settings", settings}});
    Desktop desktop;
    QProcess& program = desktop.start(console);
    const QString recorderFile = recorder.localPath("/system/active.vcs");
    const QByteArray recorderBefore = contentsOf(recorderFile);

    openConfigurations(desktop, recorder.address());
    desktop.click({.type = "item", .text = "Present Settings"});
    desktop.waitForEnabled({.name = "edit"});
    desktop.click({.name = "edit"});
    answer(desktop, "The section [NEWER_THING] is unrecognized.*", "OK");
    desktop.waitFor({.type = "item", .text = "Meter Groups"});
    desktop.click({.type = "item", .text = "Meter Groups"});
    desktop.chooseMenu({"Config", "New Meter Group"});
    desktop.waitFor({.name = "close", .text = "Save/Close"});
    const QString folder = QFileInfo(filesInHome("active.vcs").value(0)).path();
    ASSERT_FALSE(folder.isEmpty());
    const QStringList before = QDir(folder).entryList(QDir::Files);

    // The recorder refuses the upload once.
    recorder.planUploadFault("new.vcs", DownloadFault::Refuse);
    desktop.click({.name = "close", .text = "Save/Close"});
    desktop.click({.name = "sendNow"});
    answer(desktop, "This configuration was read only in part*Send it all the same?", "Yes");
    answer(desktop, "FTP Protocol Error*", "OK");
    desktop.waitFor({.name = "retrySend"});
    desktop.click({.name = "saveInFile"});
    answer(desktop, "*Save it in a file all the same?", "No", "unasked-failed-send-save-question");
    // Back at the failed send's choices, with nothing written.
    desktop.waitFor({.name = "retrySend"});
    screenshot("unasked-failed-send-choices-again");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), before);
    EXPECT_EQ(contentsOf(recorderFile), recorderBefore);

    // Yes: the name dialog, and the copy written as before.
    desktop.click({.name = "saveInFile"});
    answer(desktop, "*Save it in a file all the same?", "Yes");
    desktop.waitFor({.name = "existing"});
    desktop.fill({.name = "name"}, "Kept after the failed send");
    desktop.click({.name = "ok", .window = "VORAN Close Configuration"});
    desktop.waitFor({.type = "item", .text = "Kept after the failed send"});
    screenshot("unasked-failed-send-saved");
    const QByteArray kept = contentsOf(folder + "/Kept after the failed send.vrs");
    EXPECT_TRUE(kept.contains("New Meter Group"));
    EXPECT_FALSE(kept.contains("NEWER_THING"));
    EXPECT_EQ(contentsOf(recorderFile), recorderBefore);

    closeAndExit(desktop, program);
}

TEST(UnaskedValuesRoad, AHeaderRightAfterTheKeysIsReadAndSavedAsTheFileHoldsIt)
{
    ConfigurationsOpen opened;
    auto& [settings, recorder, desktop, program, folder, recorderFile, recorderBefore] = opened;

    QByteArray tight = limitedSettings(203);
    const qsizetype limits = tight.indexOf("[LIMITS]");
    ASSERT_GT(limits, 2);
    tight.remove(limits - 2, 2); // the empty line before the header
    const QString path = opened.choose("Tight", tight);
    desktop.click({.name = "saveAs"});
    desktop.fill({.name = "fileNameEdit"}, folder + "/Tight copy");
    desktop.press("Return");
    desktop.waitUntil("the copy", [&] { return QFileInfo::exists(folder + "/Tight copy.vrs"); });
    EXPECT_TRUE(desktop.findAll({.name = "qt_msgbox_label"}).empty()) << "no question, since nothing was lost";
    const Profile copy = Profile::load(folder + "/Tight copy.vrs").value();
    EXPECT_EQ(copy.text("LIMITS", "EI_CHATTER_WINDOW"), "960");
    EXPECT_EQ(copy.text("LIMITS", "EI_CHATTER_TIME"), "9");
    EXPECT_EQ(copy.text("LIMITS", "DET_CHATTER_TIME"), "7");
    EXPECT_EQ(contentsOf(path), tight);
    desktop.waitFor({.type = "item", .text = "Tight copy"});
    screenshot("unasked-tight-saved-as");
    closeAndExit(desktop, program);
}

/// The zone that the recorder was last sent, in hours.
float lastZoneSent(SimRecorder& recorder)
{
    const QByteArrayList sent = recorder.requestData("TIMESTCS");
    float hours = 0;
    if (!sent.isEmpty() && sent.back().size() >= 4)
        std::memcpy(&hours, sent.back().constData(), 4);
    return hours;
}

TEST(UnaskedValuesRoad, TheDisplayModeAfterASaveInDoubtKeepsTheZoneThatTheRecorderTook)
{
    SimRecorder recorder;
    Desktop desktop;
    QProcess& program = desktop.start(console);
    openUtilities(desktop, recorder.address());
    desktop.click({.type = "tab", .text = "Time"});
    desktop.waitFor({.name = "syncState"});
    const QString before = desktop.waitFor({.name = "utcOffset"}).text;
    desktop.click({.name = "utcOffset"});
    desktop.press("Up");
    desktop.waitForEnabled({.name = "save"});
    const QString stepped = desktop.waitFor({.name = "utcOffset"}).text;
    ASSERT_NE(stepped, before);

    // The recorder takes the save but answers only after the user has given up waiting.
    recorder.planFault("TIMESTCS", ReplyFault::Late);
    desktop.click({.name = "save"});
    desktop.waitFor({.text = "*Waiting for the IED to answer, 5 s"});
    desktop.click({.name = "cancel"});
    desktop.waitFor({.name = "qt_msgbox_label", .text = "The wait for the IED was cancelled*"});
    screenshot("unasked-time-cancelled");
    desktop.press("Return");
    recorder.resume();
    ASSERT_EQ(recorder.requestData("TIMESTCS").size(), 1);
    const float taken = lastZoneSent(recorder);

    desktop.click({.name = "displayUtc"});
    desktop.waitUntil("the display mode sent", [&] { return recorder.requestData("TIMESTCS").size() == 2; });
    EXPECT_EQ(lastZoneSent(recorder), taken);
    desktop.waitFor({.name = "utcOffset", .text = stepped});
    screenshot("unasked-time-display-mode");
    EXPECT_TRUE(desktop.findAll({.name = "qt_msgbox_label"}).empty());
    closeAndExit(desktop, program);
}

/// The recorder's password file: each level's text in 20 bytes and a line end, View, Change and Service.
QByteArray passwordFile(const QStringList& texts)
{
    QByteArray bytes;
    for (const QString& text : texts)
        bytes += text.toLatin1().leftJustified(20, '\0') + '\n';
    return bytes;
}

// After a save that the recorder took, though the user gave up waiting, a level set back to "No Password Required"
// is sent; another console's password of another level, set after this one read the page, stays.
/// A level left in doubt on the recorder, with another console's change beside it, is set back and sent by Save or by
/// Yes to the question on leaving the page.
void setBackAPassword(bool leaving)
{
    SimRecorder recorder;
    Desktop desktop;
    QProcess& program = desktop.start(console);
    openUtilities(desktop, recorder.address());
    desktop.click({.type = "tab", .text = "Passwords"});
    desktop.waitFor({.name = "serviceGuarded"});
    const QString file = recorder.localPath("/system/PASSWORD");
    ASSERT_TRUE(replaceFile(file, passwordFile({"", "other", ""})));

    desktop.click({.name = "serviceGuarded"});
    desktop.fill({.name = "servicePassword"}, "temp123");
    recorder.planUploadFault("PASSWORD", DownloadFault::Hang);
    desktop.click({.name = "save"});
    desktop.waitFor({.text = "*Waiting for the IED to answer, 4 s", .window = "Sending Password file to IED"});
    desktop.click({.name = "cancel", .window = "Sending Password file to IED"});
    desktop.waitFor({.name = "qt_msgbox_label", .text = "The wait for the IED was cancelled*"});
    screenshot("unasked-password-cancelled");
    desktop.press("Return");
    recorder.resume();
    // The recorder had stored the upload.
    ASSERT_TRUE(replaceFile(file, passwordFile({"", "other", "temp123"})));

    desktop.click({.name = "serviceOpen"});
    if (leaving) {
        // Leaving the page asks, as for any edit, and Yes sends the level set back.
        desktop.click({.type = "tab", .text = "Unit Identification"});
        desktop.waitFor({.name = "qt_msgbox_label", .text = "You have changed Password Setting(s).*"});
        screenshot("unasked-password-set-back-leaving");
        desktop.click({.text = "Yes"});
    } else {
        desktop.click({.name = "save"});
    }
    const QByteArray expected = passwordFile({"", "other", ""});
    desktop.waitUntil("the level set back on the recorder", [&] { return contentsOf(file) == expected; });
    desktop.waitUntilGone({.text = "Save Settings to IED successful."});
    screenshot("unasked-password-set-back");
    EXPECT_TRUE(desktop.findAll({.name = "qt_msgbox_label"}).empty());
    closeAndExit(desktop, program);
}

TEST(UnaskedValuesRoad, APasswordSetBackAfterASaveInDoubtGoesOverAnotherConsolesChange)
{
    setBackAPassword(false);
}

TEST(UnaskedValuesRoad, LeavingThePasswordsAfterALevelSetBackAsksAndYesSendsIt)
{
    setBackAPassword(true);
}

} // namespace
} // namespace zek::test
