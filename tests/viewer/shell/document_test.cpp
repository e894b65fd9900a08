#include "platform/core/registry/registry.h"
#include "platform/core/text.h"
#include "record_info/comtrade/code_page.h"
#include "viewer/shell/document/document_automation.h"
#include "viewer/shell/shell_fixture.h"

namespace zek::sarvex {
namespace {

using test::sandbox;

const QString invalidRecord = "Invalid record;  Bad CRC or filename or incompatible record version";

class ViewerDocument : public ShellFixture {
protected:
    static QString saveRecord(const QString& name)
    {
        auto record = test::faultRecord();
        record.ident.serialNumber = "12:34";
        return record.save(sandbox().path(name));
    }
};

TEST_F(ViewerDocument, OpensARecordOnceFromACopyThatGoesAtExit)
{
    const QString path = saveRecord("A.vrr");
    EXPECT_EQ(document().Add(path, "Feeder/ 1"), 0);
    EXPECT_EQ(document().Add(path, "Feeder/ 1"), 0);

    ASSERT_EQ(tree().topLevelItemCount(), 1);
    EXPECT_EQ(tree().topLevelItem(0)->text(0), "Feeder/ 1");
    EXPECT_TRUE(TreeControl::isBold(*tree().topLevelItem(0)));
    EXPECT_EQ(workingCopies(), QStringList{"Feeder 1.1234.A.vrr0"});
    EXPECT_EQ(document().GetActiveBrevet()->GetUniqueFilePath(), copyFolder().filePath("Feeder 1.1234.A.vrr0"));
    EXPECT_EQ(document().GetActiveBrevet()->GetOriginalRecPath(), path);

    quit();
    EXPECT_EQ(workingCopies(), QStringList());
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(ViewerDocument, ADamagedOrLaterRecordFailsEveryTimeAndChangesNothing)
{
    const CBrevet* good = &open(saveRecord("A.vrr")).record();
    QByteArray bytes = test::contentsOf(saveRecord("B.vrr"));
    bytes[bytes.size() / 2] = char(~bytes[bytes.size() / 2]);
    const QString damaged = sandbox().write("B.vrr", bytes);

    const QString later = test::faultRecord({.version = 12}).save(sandbox().path("C.vrr"));

    EXPECT_EQ(document().Add(damaged, "B"), -1);
    EXPECT_EQ(document().Add(damaged, "B"), -1);
    EXPECT_EQ(document().Add(later, "C"), -1);
    EXPECT_EQ(messages(), QStringList(3, invalidRecord));
    EXPECT_EQ(document().GetActiveBrevet(), good);
    EXPECT_EQ(tree().topLevelItemCount(), 1);

    // A path that names no file is no damaged record.
    sandbox().prompts.messages.clear();
    const QString missing = sandbox().path("nosuch.vrr");
    EXPECT_EQ(document().Add(missing, "nosuch"), -1);
    EXPECT_EQ(messages(), QStringList{format("The record '%s' does not exist.", missing)});
    EXPECT_EQ(tree().topLevelItemCount(), 1);
}

TEST_F(ViewerDocument, AComtradeRecordThatCannotBeReadSaysWhyInOneBox)
{
    const QString configuration = writeComtrade();
    const QString later = sandbox().write("L.cfg", test::contentsOf(configuration).replace("1999", "2013"));
    QFile::copy(sandbox().path("C.dat"), sandbox().path("L.dat"));
    EXPECT_EQ(document().Add(later, "L"), -1);
    ASSERT_EQ(messages(),
              QStringList{"Line 1: revision '2013' is not supported; the revisions read are 1999 (or 2000), "
                          "1997, 1996 and 1991, which may also name none"});
    EXPECT_THAT(sandbox().prompts.messages.back().details.toStdString(),
                testing::HasSubstr("Unable to read configuration file"));

    sandbox().prompts.messages.clear();
    QFile::remove(sandbox().path("C.dat"));
    EXPECT_EQ(document().Add(configuration, "C"), -1);
    EXPECT_EQ(messages(), QStringList{"The data file 'C.DAT' is missing"});
    EXPECT_EQ(tree().topLevelItemCount(), 0);
}

/// Every time read off the record follows the rates, where its stamps would give others: the user is told as it
/// opens, in a box that names the file. A jump of 6000 samples reads as that, though the stamps' microseconds put it
/// a little above.
TEST_F(ViewerDocument, AComtradeRecordWhoseStampsLeaveItsRatesSaysSoAsItOpens)
{
    const QString configuration = writeComtrade();
    sandbox().write("C.dat", test::contentsOf(sandbox().path("C.dat")).replace("4,1563,", "4,3126563,"));
    EXPECT_EQ(document().Add(configuration, "C"), 0);
    EXPECT_EQ(messages(), QStringList{"The times follow the sampling rates: from sample 4 on, the time stamps differ "
                                      "from them by up to 6000 samples (3.125001 s)."});
    EXPECT_EQ(sandbox().prompts.messages.back().caption, "C.CFG");
}

TEST_F(ViewerDocument, CopiesNeverOverwriteEachOther)
{
    QDir().mkpath(sandbox().path("other"));
    document().Add(saveRecord("A.vrr"), "F");
    std::vector<prompts::Message> said;
    document().AddForAutoPrint(saveRecord("other/A.vrr"), "F", said);
    EXPECT_EQ(workingCopies(), (QStringList{"F.1234.A.vrr0", "F.1234.A.vrr1"}));
}

TEST_F(ViewerDocument, ARecordThatCannotBeCopiedIsOpenedInPlace)
{
    const QString path = saveRecord("A.vrr");
    EXPECT_EQ(document().Add(path, QString(300, 'x')), 0);
    EXPECT_EQ(document().GetActiveBrevet()->GetUniqueFilePath(), path);
    EXPECT_EQ(workingCopies(), QStringList());
    quit();
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(ViewerDocument, ClearsOnlyItsOwnCopiesFollowsNoLinkAndSaysOnceWhatElseTheFolderHolds)
{
    // What a viewer that did not end well left, listed as its copy, which is the viewer's to delete; and what
    // others put there, among them a record named as the viewer names its copies.
    ASSERT_TRUE(copyFolder().mkpath("."));
    const QString left = copyFolder().absoluteFilePath("Feeder 1.1234.A.vrr3");
    ASSERT_TRUE(QFile::copy(saveRecord("A.vrr"), left));
    viewerKey().setTextList("Working Copies Made", {left});
    ASSERT_TRUE(QFile::copy(saveRecord("A.vrr"), copyFolder().filePath("Feeder 2.1234.A.vrr4")));
    const QString precious = sandbox().write("faults/only.vrr", "only copy");
    copyFolder().mkpath("left/over");
    QFile::link(sandbox().path("faults"), copyFolder().filePath("link"));
    for (const char* name : {"notes.txt", "Report.2024.draft1"}) {
        QFile file(copyFolder().filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("the user's") > 0);
    }
    const QStringList others{"Feeder 2.1234.A.vrr4", "left", "link", "notes.txt", "Report.2024.draft1"};
    sandbox().prompts.messages.clear();
    restart();
    EXPECT_EQ(workingCopies(), others);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_THAT(messages().front().toStdString(),
                testing::HasSubstr("holds 5 file(s) or folder(s) that it did not make"));

    // Its own copies go at exit, and nothing else does.
    open(saveRecord("B.vrr"));
    EXPECT_EQ(workingCopies().size(), 6);
    quit();
    EXPECT_EQ(workingCopies(), others);
    EXPECT_TRUE(QFile::exists(precious));

    // Told once: a later start with the same things says nothing, and one with something new tells again.
    sandbox().prompts.messages.clear();
    restart();
    EXPECT_EQ(messages(), QStringList());
    QFile later(copyFolder().filePath("later.txt"));
    ASSERT_TRUE(later.open(QIODevice::WriteOnly) && later.write("the user's") > 0);
    later.close();
    restart();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_THAT(messages().front().toStdString(), testing::HasSubstr("holds 6 file(s) or folder(s)"));

    ASSERT_TRUE(QFile::remove(copyFolder().filePath("link")) && copyFolder().removeRecursively());
    QFile::link(sandbox().path("faults"), copyFolder().path());
    restart();
    EXPECT_TRUE(QFile::exists(precious));
}

// A viewer that started before the runtime folder was opened holds its lock there, and may be working on the copy.
TEST_F(ViewerDocument, LeavesListedCopiesWhileTheRuntimeFolderIsPassedOver)
{
    ASSERT_TRUE(copyFolder().mkpath("."));
    const QString left = copyFolder().absoluteFilePath("Feeder 1.1234.A.vrr3");
    ASSERT_TRUE(QFile::copy(saveRecord("A.vrr"), left));
    viewerKey().setTextList("Working Copies Made", {left});
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR") + "/zek";
    ASSERT_TRUE(QFile::setPermissions(runtime, QFile::Permissions(0x7777)));
    restart();
    EXPECT_TRUE(QFile::exists(left));
    ASSERT_TRUE(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    restart();
    EXPECT_FALSE(QFile::exists(left));
}

TEST_F(ViewerDocument, ImportsOnlyComtradeAndMakesNoCopyOfIt)
{
    const QString configuration = writeComtrade();
    sandbox().prompts.paths = {saveRecord("A.vrr"), configuration};
    run(Command::Import);
    EXPECT_EQ(messages(), QStringList{"Please open a valid COMTRADE file"});
    run(Command::Import);

    ASSERT_EQ(tree().topLevelItemCount(), 1);
    EXPECT_EQ(tree().topLevelItem(0)->text(0), "C.CFG");
    EXPECT_EQ(document().GetActiveBrevet()->GetUniqueFilePath(), configuration);
    EXPECT_EQ(workingCopies(), QStringList());
}

TEST_F(ViewerDocument, SummaryGetsTheCopyAndExportTheOriginal)
{
    struct Server : automation::Object {
        automation::Reply dispatch(const QVariant& method, const QVariantList& inputs) override
        {
            calls->append(QVariantList{method} + inputs);
            return {};
        }
        QList<QVariantList>* calls = nullptr;
    };
    QList<QVariantList> calls;
    const auto makeServer = [&] {
        auto server = std::make_unique<Server>();
        server->calls = &calls;
        return server;
    };
    const automation::ClassRegistration summary("ZEK.Glimmet.cGlimmet", makeServer);
    const automation::ClassRegistration exporter("ZEKOutbinder.IExport", makeServer);

    EXPECT_FALSE(isEnabled(Command::Export));
    const QString path = saveRecord("A.vrr");
    open(path);
    run(Command::ShowRecordSummary);
    run(Command::Export);
    EXPECT_EQ(calls, (QList<QVariantList>{{1, document().GetLastPath(), "A", 0}, {1, path}}));

    open(test::continuousRecord(), "continuous");
    EXPECT_FALSE(isEnabled(Command::ShowRecordSummary));
    EXPECT_TRUE(isEnabled(Command::Export));
    open(test::trendLogRecord(), "log");
    EXPECT_FALSE(isEnabled(Command::Export));
}

/// However its path is spelt, a record that is open is brought forward with the views that the user added; a code
/// page chosen since it was read counts from its next opening, and the user is told so.
TEST_F(ViewerDocument, OpeningAnOpenRecordAgainKeepsItsViews)
{
    brevet::chooseCodePage("Windows-1252");
    const QString comtrade =
        sandbox().write("N.cfg", "\xD1\xE5\xE2,1,1999\r\n1,1A,0D\r\n1,IA,A,,A,1,0,0,-99,99,1,1,S\r\n"
                                 "60\r\n1\r\n1920,2\r\n03/04/2024,10:00:00.000000\r\n"
                                 "03/04/2024,10:00:00.000000\r\nASCII\r\n1\r\n");
    sandbox().write("N.dat", "1,0,1\r\n2,521,2\r\n");
    open(comtrade);
    const int tabs = frame().GetTabbedWnd()->GetTabCount();
    frame().CreateViewByName("Harmonic");
    frame().CreateViewByName("Symcom");
    ASSERT_EQ(frame().GetTabbedWnd()->GetTabCount(), tabs + 2);

    brevet::chooseCodePage("Windows-1251");
    DocumentAutomation object(document(), frame());
    sandbox().prompts.paths = {QFileInfo(comtrade).path() + "/./" + QFileInfo(comtrade).fileName()};
    run(Command::Import);
    EXPECT_EQ(object.invoke(104, {QFileInfo(comtrade).path() + "//N.cfg", "N"}).result, 0);
    EXPECT_EQ(object.invoke(4, {comtrade, "N"}).result, 0);

    EXPECT_EQ(tree().topLevelItemCount(), 1);
    EXPECT_EQ(frame().GetTabbedWnd()->GetTabCount(), tabs + 2);
    EXPECT_EQ(messages(), QStringList(3, "'N' is open, its names read in the code page Windows-1252: the code page "
                                         "Windows-1251 counts from its next opening."));
    brevet::chooseCodePage("Windows-1252");
}

TEST_F(ViewerDocument, AMissingServerIsReported)
{
    const automation::ClassRegistration exporter(
        "ZEKOutbinder.IExport", []() -> std::unique_ptr<automation::Object> { throw automation::Error("missing"); });
    open(saveRecord("A.vrr"));
    run(Command::Export);
    EXPECT_EQ(messages(), QStringList{"Please check to see whether the Export COM Object is registered"});
}

TEST_F(ViewerDocument, AutomationQueuesRecordsSetsTheManualAndAsksBeforeClosing)
{
    DocumentAutomation object(document(), frame());
    EXPECT_EQ(object.invoke(1, {"/x/A.vrr"}).result, 0);
    EXPECT_EQ(viewerKey().child("AutoSessionFiles").text("/x/A.vrr"), "/x/A.vrr");
    EXPECT_EQ(object.invoke(1, {""}).result, -1);
    const QString lock = registryFilePath(RegistryRoot::CurrentUser) + ".lock";
    ASSERT_TRUE(QFile::remove(lock) && QDir().mkpath(lock));
    EXPECT_EQ(object.invoke(1, {"/x/B.vrr"}).result, -1) << "the queue cannot be written";
    ASSERT_TRUE(QDir().rmdir(lock));

    EXPECT_TRUE(isEnabled(Command::UserManual)) << "the user guide, until a client names another manual";
    const QString manual = sandbox().write("manual.pdf", "");
    object.invoke(5, {manual});
    run(Command::UserManual);
    EXPECT_TRUE(waitUntil([&] { return sandbox().opened().contains(manual); }, 10s));

    for (const auto answer : {prompts::Answer::No, prompts::Answer::Yes}) {
        sandbox().prompts.answers = {answer};
        // The caller has its answer before the user is asked.
        EXPECT_EQ(object.invoke(3).result, 0);
        EXPECT_TRUE(sandbox().prompts.answers.size() == 1);
        EXPECT_EQ(waitUntil([this] { return !frame().isVisible(); }, 2s), answer == prompts::Answer::Yes);
    }
}

} // namespace
} // namespace zek::sarvex
