#include "plugins/utilities/password_page.h"

#include "device_comms/link/comm_base.h"
#include "device_comms/services/ied_config.h"
#include "platform/core/files.h"
#include "plugins/utilities/page_texts.h"
#include "settings_page_fixture.h"
#include "support/waiting_user.h"

#include <QDir>
#include <QKeyEvent>
#include <QRadioButton>

namespace zek::toolhall {
namespace {

using prompts::Answer;
using zek::test::ReplyFault;
using zek::test::sandbox;

TEST(PasswordFile, HoldsThreeRecordsOfTwentyBytesAndANewline)
{
    PasswordFile file;
    file.texts = {"", "A password of 19 ch", "and one that is far too long"};
    const QByteArray bytes = file.toBytes().value_or(QByteArray());
    ASSERT_EQ(bytes.size(), 63);
    EXPECT_EQ(bytes.left(21), QByteArray(20, '\0') + '\n');
    EXPECT_EQ(bytes.mid(21, 21), QByteArray("A password of 19 ch") + '\0' + '\n');
    EXPECT_EQ(bytes.mid(42, 21), QByteArray("and one that is far") + '\0' + '\n');

    // Records of twenty characters without a zero keep nineteen; a short file leaves the rest open.
    const PasswordFile read = PasswordFile::fromBytes(QByteArray("12345678901234567890\nchange\0\0\n", 30));
    EXPECT_EQ(read.texts[0], "1234567890123456789");
    EXPECT_EQ(read.texts[1], "change");
    EXPECT_EQ(read.texts[2], "");

    // Latin-1 goes byte for byte; a character that it lacks, or one that would end a record, writes no file at all.
    file.texts = {QString::fromUtf8("caf\u00e9\u00df"), "", ""};
    EXPECT_EQ(file.toBytes().value_or(QByteArray()).left(6), QByteArray("caf\xe9\xdf\0", 6));
    EXPECT_EQ(PasswordFile::fromBytes(*file.toBytes()).texts[0], file.texts[0]);
    for (const QString& unsendable : {QString::fromUtf8("\u20acuro"), QString::fromUtf8("\u5bc6\u7801"),
                                      QString("two\nlines"), QString::fromLatin1("a\0b", 3)}) {
        file.texts = {"", unsendable, ""};
        EXPECT_FALSE(file.toBytes()) << unsendable.toStdString();
    }
}

struct PasswordPage : test::SettingsPage {
    cPasswordView* openPage(zek::test::RecorderOptions options = {})
    {
        open(204, options);
        return show<cPasswordView>();
    }
    QRadioButton& radio(const char* name) const { return control<QRadioButton>(name); }
    /// A new CHANGE password on the page, whose upload the recorder will leave waiting.
    cPasswordView* changeWithHangingUpload()
    {
        cPasswordView* page = openPage();
        if (!page)
            return nullptr;
        radio("changeGuarded").click();
        type("changePassword", "NewChange");
        sandbox().speedUpClock(20);
        recorder->planUploadFault("PASSWORD", zek::test::DownloadFault::Hang);
        return page;
    }
    /// Saves, and the user cancels the upload's wait, which the user is told of as in doubt; the recorder comes back.
    void saveAndCancelTheWait()
    {
        {
            zek::test::WaitingUser user("Sending Password file to IED", "Waiting for the IED to answer, 4 s");
            button("save").click();
            QApplication::processEvents();
            ASSERT_EQ(messageTexts(), QStringList{cancelledText}) << user.seen.join('|').toStdString();
        }
        recorder->resume();
        sandbox().speedUpClock(1);
    }
    static bool noLocalCopy() { return QDir(linkwell::cIEDpassword::privateFolder()).isEmpty(); }
    /// The page, read again after a save left in doubt, says that the recorder did not take it, over the recorder's
    /// open level; the user then leaves with No to each question.
    void expectTheSaveNotTakenOverTheOpenLevel()
    {
        ASSERT_TRUE(show<cPasswordView>());
        EXPECT_EQ(messageTexts(), QStringList{unconfirmedNotTakenText});
        EXPECT_TRUE(radio("changeOpen").isChecked());
        sandbox().prompts.answers = {Answer::No, Answer::No};
    }
};

TEST_F(PasswordPage, AllLevelsAreOpenOnARecorderWithoutAFile)
{
    ASSERT_TRUE(openPage());
    for (const char* open : {"viewOpen", "changeOpen", "serviceOpen"})
        EXPECT_TRUE(radio(open).isChecked()) << open;
    EXPECT_FALSE(control("viewPassword").isEnabled());
    EXPECT_TRUE(sandbox().prompts.messages.empty());
}

TEST_F(PasswordPage, SettingOnlyTheChangePasswordSendsItInTheRecordersFormat)
{
    // With the SERVICE level open, every level would be; the recorder guards it.
    ASSERT_TRUE(openPage({.servicePassword = "deep"}));
    EXPECT_TRUE(radio("changeOpen").isChecked());
    EXPECT_FALSE(control("changePassword").isEnabled());

    radio("changeGuarded").click();
    ASSERT_TRUE(control("changePassword").isEnabled());
    type("changePassword", "NewChange");
    ASSERT_TRUE(button("save").isEnabled());
    button("save").click();
    EXPECT_TRUE(sandbox().prompts.messages.empty());

    const std::optional<QByteArray> sent = readFile(recorder->localPath("/system/PASSWORD"));
    ASSERT_TRUE(sent);
    ASSERT_EQ(sent->size(), 63);
    EXPECT_EQ(sent->left(20), QByteArray(20, '\0'));
    for (int newline : {20, 41, 62})
        EXPECT_EQ(sent->at(newline), '\n') << newline;
    EXPECT_EQ(sent->mid(21, 20), QByteArray("NewChange").leftJustified(20, '\0'));
    EXPECT_EQ(sent->mid(42, 20), QByteArray("deep").leftJustified(20, '\0'));
    EXPECT_TRUE(noLocalCopy());
    EXPECT_FALSE(button("save").isEnabled());

    // The link's next prompt for the level takes the new password.
    QStringList prompts;
    zek::test::ModalVisitor typist([&prompts](QDialog& dialog) {
        if (auto* field = dialog.findChild<QLineEdit*>("password")) {
            prompts << dialog.findChild<QLabel*>("prompt")->text();
            field->setText("NewChange");
            dialog.accept();
        }
    });
    linkwell::cIEDconfig service("Bay 4");
    EXPECT_EQ(service.RequestSecurityLevel(linkwell::eSecurityLevel::Change), linkwell::eSecurityLevel::Change);
    EXPECT_EQ(prompts, QStringList{"Enter the CHANGE level password"});
}

TEST_F(PasswordPage, AFileThatCannotBeReadLeavesThePageDisabled)
{
    zek::test::RecorderOptions options;
    options.viewPassword = "look";
    options.changePassword = "alter";
    recorder = nullptr;
    prepare = [](zek::test::SimRecorder& sim) { sim.planFault("CNFGGPWF", ReplyFault::Refuse); };
    ASSERT_TRUE(openPage(options));
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].text, "Unable to read password file");
    EXPECT_FALSE(radio("viewOpen").isEnabled());
    EXPECT_FALSE(radio("changeGuarded").isEnabled());
    EXPECT_FALSE(button("save").isEnabled());
    EXPECT_TRUE(noLocalCopy());
}

TEST_F(PasswordPage, LeavingWithChangedTextsAsksAndNoBringsBackTheRecordersPasswords)
{
    zek::test::RecorderOptions options;
    options.viewPassword = "look";
    auto* page = openPage(options);
    ASSERT_TRUE(page);
    EXPECT_TRUE(radio("viewGuarded").isChecked());
    EXPECT_EQ(control("viewPassword").text(), "look");
    EXPECT_TRUE(noLocalCopy());

    radio("viewOpen").click();
    sandbox().prompts.answers = {Answer::No};
    page->OnShowWindow(false);
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].caption, "Password Settings have Changed ...");
    EXPECT_TRUE(radio("viewGuarded").isChecked());
    EXPECT_EQ(control("viewPassword").text(), "look");

    // Typing alone, then closing, asks too.
    page->OnShowWindow(true);
    type("servicePassword", "x");
    radio("serviceGuarded").click();
    type("servicePassword", "deep");
    sandbox().prompts.answers = {Answer::Yes};
    page->OnClose();
    ASSERT_EQ(sandbox().prompts.messages.size(), 2u);
    const std::optional<QByteArray> sent = readFile(recorder->localPath("/system/PASSWORD"));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->mid(0, 5), QByteArray("look") + '\0');
    EXPECT_EQ(sent->mid(42, 5), QByteArray("deep") + '\0');
}

TEST_F(PasswordPage, AFailedSendKeepsTheUsersChoiceUntilItIsSentOrGivenUp)
{
    zek::test::RecorderOptions options;
    options.viewPassword = "look";
    auto* page = openPage(options);
    ASSERT_TRUE(page);
    radio("viewOpen").click();
    ASSERT_TRUE(button("save").isEnabled());
    recorder->planUploadFault("PASSWORD", zek::test::DownloadFault::Refuse);
    button("save").click();
    ASSERT_FALSE(sandbox().prompts.messages.empty());
    EXPECT_EQ(sandbox().prompts.messages.back().text,
              "Unable to save, possible cause:  no connection to IED or Communication to IED failure");
    EXPECT_EQ(sandbox().prompts.messages.back().caption, "Saving Passwords to Bay 4...");
    EXPECT_TRUE(radio("viewOpen").isChecked());
    EXPECT_TRUE(button("save").isEnabled());
    EXPECT_TRUE(noLocalCopy());

    // No on leaving gives the choice up: the recorder's password comes back with its level.
    sandbox().prompts.answers = {Answer::No};
    page->OnShowWindow(false);
    page->OnShowWindow(true);
    EXPECT_TRUE(radio("viewGuarded").isChecked());
    EXPECT_EQ(control("viewPassword").text(), "look");
    EXPECT_FALSE(button("save").isEnabled());
}

/// Keys that give these characters, as a keyboard of the user's language would.
void typeCharacters(QLineEdit& field, const QString& text)
{
    field.setFocus();
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(&field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(&field, &release);
    }
}

TEST_F(PasswordPage, ACharacterThatLatinOneLacksIsRefusedWhereItIsTyped)
{
    ASSERT_TRUE(openPage());
    radio("changeGuarded").click();
    typeCharacters(control("changePassword"), QString::fromUtf8("caf\u00e9\u20ac"));
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    const prompts::Message& told = sandbox().prompts.messages[0];
    EXPECT_EQ(told.caption, "Password Utility");
    EXPECT_TRUE(told.text.contains("Latin-1")) << told.text.toStdString();
    EXPECT_TRUE(told.text.endsWith(QString::fromUtf8("Not taken: \u20ac"))) << told.text.toStdString();
    EXPECT_EQ(control("changePassword").text(), QString::fromUtf8("caf\u00e9"));

    // Pasted text loses only what cannot be sent; what is sent is exactly what the field shows.
    QLineEdit& field = control("changePassword");
    field.end(false);
    field.insert(QString::fromUtf8("\u5bc6\u7801!"));
    emit field.textEdited(field.text());
    EXPECT_EQ(field.text(), QString::fromUtf8("caf\u00e9!"));
    button("save").click();
    const std::optional<QByteArray> sent = readFile(recorder->localPath("/system/PASSWORD"));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->mid(21, 20), QByteArray("caf\xe9!").leftJustified(20, '\0'));
    EXPECT_FALSE(sent->contains('?'));
}

TEST_F(PasswordPage, ARecorderThatWithholdsItsFileTakesThePageAway)
{
    // Neither "there" nor "none": the recorder grants the file only on its service port.
    prepare = [](zek::test::SimRecorder& sim) {
        sim.planReply("CNFGGPWF", QByteArray("/system").leftJustified(101, '\0') +
                                      QByteArray("PASSWORD").leftJustified(51, '\0') + QByteArray(2, '\0'));
    };
    ASSERT_TRUE(openPage());
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].text,
              "To modify passwords you must connect to your VORAN on-site through the Service Port.");
    QApplication::processEvents();
    for (int tab = 0; tab < frame->tabView()->GetTabCount(); ++tab)
        EXPECT_FALSE(qobject_cast<cPasswordView*>(frame->tabView()->GetTab(tab))) << tab;
    EXPECT_EQ(frame->tabView()->GetTabCount(), 6);
}

TEST_F(PasswordPage, ASaveLeftUnansweredWhileTheLostLinkIsCleanedUpIsToldAsSavedAfterTheNextConnect)
{
    ASSERT_TRUE(changeWithHangingUpload());
    // As the console does, the link that went unanswered is ended while the upload still waits.
    linkwell::cCommBase::SetUnansweredHandler([this] {
        document.mConnected = false;
        connection.Disconnect();
    });
    button("save").click();
    QApplication::processEvents();
    linkwell::cCommBase::SetUnansweredHandler({});
    EXPECT_EQ(messageTexts(), QStringList{unconfirmedText});
    EXPECT_TRUE(noLocalCopy());

    loseLink();
    recorder->resume();
    sandbox().prompts.messages.clear();
    sandbox().prompts.answers = {Answer::No};
    connectAndOpen();
    // The user saved them: the page says that the recorder did not take that save, not that they were never saved.
    expectTheSaveNotTakenOverTheOpenLevel();
}

TEST_F(PasswordPage, AnUploadThatTheUserCancelsIsToldAsInDoubtAndIsReadBackOnTheLinkThatStillServes)
{
    ASSERT_TRUE(changeWithHangingUpload());
    const int unanswered = linkwell::cCommBase::UnansweredCount();
    // The upload's own window counts the wait; the user gives up there.
    QTimer user;
    bool twoWindows = false;
    user.callOnTimeout([&twoWindows] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            twoWindows = twoWindows || (window->isVisible() && window->windowTitle() == "Save Passwords to Bay 4");
            auto* wait = window->isVisible() ? window->findChild<QLabel*>("waitText") : nullptr;
            if (wait && wait->text().endsWith("Waiting for the IED to answer, 4 s"))
                window->findChild<QPushButton*>("cancel")->click();
        }
    });
    user.start(20);
    button("save").click();
    QApplication::processEvents();
    user.stop();
    EXPECT_FALSE(twoWindows) << "the upload's window alone counts its wait";
    EXPECT_EQ(messageTexts(), QStringList{cancelledText});
    EXPECT_TRUE(noLocalCopy());
    EXPECT_EQ(linkwell::cCommBase::UnansweredCount(), unanswered) << "a cancel is no lost link";

    recorder->resume();
    ASSERT_TRUE(closeManager());
    sandbox().prompts.answers = {Answer::No};
    openManager();
    // The upload stopped before the recorder stored the file.
    expectTheSaveNotTakenOverTheOpenLevel();
}

// A save that the recorder may have taken leaves the page's copy of its passwords behind: what goes next is laid over
// what the recorder holds then, so No on leaving and a later save do not put a replaced password back; a read that
// fails sends nothing.
TEST_F(PasswordPage, ASaveAfterASaveInDoubtKeepsWhatTheRecorderTook)
{
    cPasswordView* page = changeWithHangingUpload();
    ASSERT_TRUE(page);
    ASSERT_NO_FATAL_FAILURE(saveAndCancelTheWait());
    // What the recorder holds had it stored the upload before the Cancel.
    PasswordFile taken;
    taken.texts = {"", "NewChange", ""};
    ASSERT_TRUE(replaceFile(recorder->localPath("/system/PASSWORD"), *taken.toBytes()));

    sandbox().prompts.answers = {Answer::No, Answer::No};
    page->OnShowWindow(false);
    page->OnShowWindow(true);
    sandbox().prompts.messages.clear();
    radio("serviceGuarded").click();
    type("servicePassword", "deep");

    // A read refused first: nothing goes, and the edit waits with Save.
    recorder->planFault("CNFGGPWF", ReplyFault::Refuse);
    button("save").click();
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].text, readBeforeSaveFailedText);
    EXPECT_EQ(PasswordFile::fromBytes(readFile(recorder->localPath("/system/PASSWORD")).value_or("")).texts,
              taken.texts);
    EXPECT_TRUE(button("save").isEnabled());
    EXPECT_TRUE(noLocalCopy());

    sandbox().prompts.messages.clear();
    button("save").click();
    EXPECT_EQ(messageTexts(), QStringList{});
    const PasswordFile held = PasswordFile::fromBytes(readFile(recorder->localPath("/system/PASSWORD")).value_or(""));
    EXPECT_EQ(held.texts, (std::array<QString, 3>{"", "NewChange", "deep"}));
    EXPECT_TRUE(radio("changeGuarded").isChecked());
    EXPECT_EQ(control("changePassword").text(), "NewChange");
    EXPECT_TRUE(noLocalCopy());
}

// A later save that the recorder took settles the doubt of one cancelled before it: showing the page again asks
// nothing, and nothing of the cancelled save is sent back over another console's password.
TEST_F(PasswordPage, ASaveTakenAfterOneInDoubtLeavesNothingToAskAbout)
{
    cPasswordView* page = changeWithHangingUpload();
    ASSERT_TRUE(page);
    ASSERT_NO_FATAL_FAILURE(saveAndCancelTheWait());
    const QString path = recorder->localPath("/system/PASSWORD");
    const auto held = [&path] { return PasswordFile::fromBytes(readFile(path).value_or("")).texts; };
    PasswordFile taken;
    taken.texts = {"", "NewChange", ""};
    ASSERT_TRUE(replaceFile(path, *taken.toBytes())); // the recorder had stored the upload

    sandbox().prompts.messages.clear();
    radio("changeOpen").click();
    button("save").click();
    ASSERT_EQ(messageTexts(), QStringList{});
    ASSERT_EQ(held(), (std::array<QString, 3>{"", "", ""}));

    // Another console sets a Change password; this one shows the page again, on the same link and after a new one.
    taken.texts = {"", "bpass", ""};
    ASSERT_TRUE(replaceFile(path, *taken.toBytes()));
    sandbox().prompts.answers = {Answer::Yes, Answer::Yes};
    page->OnShowWindow(false);
    page->OnShowWindow(true);
    EXPECT_EQ(messageTexts(), QStringList{});
    ASSERT_TRUE(closeManager());
    openManager();
    ASSERT_TRUE(show<cPasswordView>());
    EXPECT_EQ(messageTexts(), QStringList{});
    EXPECT_EQ(held(), taken.texts);
}

} // namespace
} // namespace zek::toolhall
