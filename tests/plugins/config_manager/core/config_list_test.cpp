#include "plugins/config_manager/core/config_files.h"
#include "plugins/config_manager/core/config_list.h"

#include "config_model/config_file_name.h"
#include "error_handler/error_log.h"
#include "platform/core/profile.h"
#include "support/configuration/configuration_builder.h"
#include "support/full_disk.h"
#include "support/sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace zek::setkeeper {
namespace {

using test::contentsOf;
using test::sandbox;

using test::FullDisk;

QByteArray configurationBytes(int version, int generation, const QString& comment, int frequency = 60)
{
    test::ConfigurationBuilder builder({.version = version, .generation = generation, .systemFrequency = frequency});
    builder.threePhase("V");
    builder.configuration().identification.comments = comment;
    return builder.bytes();
}

QByteArray idOnly(const QByteArray& lines)
{
    return "NoCh\r\n\r\n[ID]\r\n" + lines;
}

TEST(SettingsDate, ReadsTheRecordersDates)
{
    sandbox().setTimeZone("EST5");
    struct Case {
        const char* text;
        const char* shown; ///< null: no date
    };
    const Case cases[] = {
        {"08 Aug 14 17:12:33", "2008 Aug 14 17:12:33"},
        {"95 Dec 31 23:59:59", "1995 Dec 31 23:59:59"},
        {"90 Jan 01 00:00:00", "2090 Jan 01 00:00:00"},
        {"2011 Mar 02 01:30:00", "2011 Mar 02 01:30:00"},
        {"08 aug 14 17:12:33", nullptr},
        {"08 Aug 14 24:00:00", nullptr},
        {"08 Aug 32 10:00:00", nullptr},
        {"0", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const cSettingsDate date = cSettingsDate::parse(c.text);
        if (c.shown)
            EXPECT_EQ(date.text(), c.shown) << c.text;
        else
            EXPECT_EQ(date.seconds(), 0) << c.text;
    }
}

TEST(ConfigName, RefusesWhatWouldLeaveTheFolderOrCannotBeAFileName)
{
    for (const char* good : {"CONFIG", "2008-08-14_17.12.33", "Line 1 (new)"})
        EXPECT_TRUE(voran::isValidConfigName(good)) << good;
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "c:x", "a*", "a?", "a\"b", "<a>", "a|b", "a\tb"})
        EXPECT_FALSE(voran::isValidConfigName(bad)) << bad;
    EXPECT_EQ(voran::configDisplayName("/x/2008-08-14_17.12.33.vrs"), "2008-08-14_17.12.33");
    EXPECT_EQ(suggestedImportName("/media/CONFIG.VRS"), "CONFIG");
    EXPECT_EQ(suggestedImportName("/media/.vrs"), ".vrs");
}

class ConfigFolder : public testing::Test {
protected:
    void SetUp() override { QDir().mkpath(folder); }

    QString file(const QString& name, const QByteArray& contents) const
    {
        return sandbox().write("Configs/" + name, contents);
    }
    QStringList listing() const
    {
        QStringList paths;
        for (const QString& name : QDir(folder).entryList({"*.vrs"}, QDir::Files, QDir::Name))
            paths.append(folder + "/" + name);
        return paths;
    }

    QString folder = sandbox().path("Configs");
    ConfigList list;
};

TEST_F(ConfigFolder, ListsTheIdentificationOfEveryFile)
{
    sandbox().setTimeZone("EST5");
    file("2008-08-14_17.12.33.vrs", idOnly("SET_DATE=08 Aug 14 17:12:33\r\nCOMMENTS=Line 1 after repair\r\n"
                                           "SETTINGS_VERS=5\r\nNUM_BANKS=1\r\nSYSTEM_FREQUENCY=50\r\n"));
    file("r3.vrs", idOnly("SETTINGS_VERS=203\r\nNUM_BANKS=1\r\nNUM_A_CHANNELS=18\r\n"));
    file("empty.vrs", "");
    list.refresh(listing());

    ASSERT_EQ(list.entries().size(), 3u);
    const cConfigMgrLocalConfig& dated = *list.entries()[0];
    EXPECT_EQ(dated.displayName(), "2008-08-14_17.12.33");
    EXPECT_EQ(dated.settingsDate().text(), "2008 Aug 14 17:12:33");
    EXPECT_EQ(dated.comment(), "Line 1 after repair");
    EXPECT_EQ(dated.settingsVersion(), 5);
    EXPECT_EQ(dated.generation(), 1);
    EXPECT_EQ(dated.systemFrequency(), 50);

    const cConfigMgrLocalConfig& empty = *list.entries()[1];
    EXPECT_EQ(empty.settingsVersion(), 0);
    EXPECT_EQ(empty.systemFrequency(), 60);
    EXPECT_EQ(empty.settingsDate().seconds(), 0);
    EXPECT_EQ(list.entries()[2]->generation(), voran::generation::r3With18Channels);
}

TEST_F(ConfigFolder, RefreshKeepsEntriesAndReadsChangedFilesAgain)
{
    const QString a = file("a.vrs", idOnly("COMMENTS=old\r\nSETTINGS_VERS=5\r\n"));
    const QString b = file("b.vrs", idOnly("COMMENTS=b\r\n"));
    list.refresh(listing());
    const cConfigMgrLocalConfig* kept = list.find(a.toUpper());
    ASSERT_NE(kept, nullptr);

    file("a.vrs", idOnly("COMMENTS=the new one, longer\r\nSETTINGS_VERS=203\r\n"));
    QFile::remove(b);
    file("c.vrs", idOnly("COMMENTS=c\r\n"));
    list.refresh(listing());

    ASSERT_EQ(list.entries().size(), 2u);
    EXPECT_EQ(list.find(a), kept);
    EXPECT_EQ(kept->comment(), "the new one, longer");
    EXPECT_EQ(kept->settingsVersion(), 203);
    EXPECT_EQ(list.find(b), nullptr);
    EXPECT_NE(list.find(folder + "/c.vrs"), nullptr);
}

TEST_F(ConfigFolder, SortsByColumnAndLeavesTheOrderPastTheLast)
{
    file("a.vrs", idOnly("SET_DATE=08 Aug 14 17:12:33\r\nCOMMENTS=zeta\r\n"));
    file("b.vrs", idOnly("SET_DATE=10 Jan 01 00:00:00\r\nCOMMENTS=Alpha\r\n"));
    file("c.vrs", idOnly("COMMENTS=mid\r\n"));
    list.refresh(listing());
    const auto names = [&] {
        QStringList shown;
        for (const auto& entry : list.entries())
            shown.append(entry->displayName());
        return shown.join(' ');
    };
    EXPECT_EQ(names(), "a b c");
    list.sort(static_cast<int>(ConfigColumn::SettingsDate));
    EXPECT_EQ(names(), "b a c");
    list.sort(static_cast<int>(ConfigColumn::Comment));
    EXPECT_EQ(names(), "b c a");
    list.sort(3);
    EXPECT_EQ(names(), "b c a");
}

TEST_F(ConfigFolder, ImportAsksBeforeReplacingAndStoresNothingBroken)
{
    const QString source = sandbox().write("media/CONFIG.VRS", configurationBytes(7, 1, "the new one"));
    const QString existing = file("CONFIG.vrs", configurationBytes(7, 1, "the old one"));
    list.refresh(listing());

    sandbox().prompts.answers = {prompts::Answer::Cancel};
    EXPECT_EQ(acceptImportName(folder, suggestedImportName(source)), std::nullopt);
    sandbox().prompts.answers = {prompts::Answer::Ok};
    const auto target = acceptImportName(folder, suggestedImportName(source));
    ASSERT_EQ(target, existing);
    EXPECT_EQ(sandbox().prompts.texts().last(), "Replace existing file CONFIG?");
    EXPECT_EQ(contentsOf(existing), configurationBytes(7, 1, "the old one")) << "asking writes nothing";

    const auto configuration = readConfiguration(source);
    ASSERT_TRUE(configuration);
    ASSERT_TRUE(writeConfiguration(*configuration, *target));
    list.refresh(listing());
    EXPECT_EQ(list.find(existing)->comment(), "the new one");

    QByteArray altered = configurationBytes(7, 1, "altered");
    altered[altered.size() / 2] = altered[altered.size() / 2] == 'x' ? 'y' : 'x';
    const QString broken = sandbox().write("media/broken.vrs", altered);
    EXPECT_EQ(readConfiguration(broken), nullptr);
    EXPECT_EQ(sandbox().prompts.texts().last(), "VORAN configuration file invalid or incomplete");

    EXPECT_EQ(acceptImportName(folder, "../outside"), std::nullopt);
    EXPECT_TRUE(sandbox().prompts.texts().last().startsWith("A Configuration filename cannot contain"));

    // A name too long for the folder is not refused without a word.
    const QString tooLong(300, 'n');
    sandbox().prompts.answers = {prompts::Answer::Cancel};
    EXPECT_EQ(acceptImportName(folder, tooLong), std::nullopt);
    EXPECT_EQ(sandbox().prompts.texts().last(),
              "Unable to open " + tooLong + " for writing\nthe path is longer than 260 characters");

    // A folder that cannot be written in is named with the system's reason.
    const QString gone = sandbox().path("gone");
    sandbox().prompts.answers = {prompts::Answer::Cancel};
    EXPECT_EQ(acceptImportName(gone, "Kept"), std::nullopt);
    EXPECT_EQ(sandbox().prompts.texts().last(),
              "Unable to open Kept for writing\n" + gone + ": No such file or directory");
}

TEST_F(ConfigFolder, NothingIsLostWhenTheDiskIsFull)
{
    const QByteArray old = configurationBytes(5, 1, "keep me");
    const QString path = file("keep.vrs", old);
    const auto configuration = readConfiguration(sandbox().write("media/new.vrs", configurationBytes(7, 2, "new")));
    ASSERT_TRUE(configuration);
    cConfigMgrLocalConfig entry(path);
    const auto toldBy = [](const std::function<void()>& work) {
        sandbox().prompts.messages.clear();
        work();
        return sandbox().prompts.texts().join('|');
    };
    const QString notice =
        "\n\nThe error log at " + joinPath(documentsFolder(), "BRIDGEDECKErrorLog.wlh") + " cannot be written.";
    {
        const FullDisk full;
        // The disk takes the error log too: a failure that is shown tells the log's failure after its own, and the
        // work ends as it does with a log that takes it.
        // Each failure to write tells the file and the system's reason under the table's text.
        EXPECT_EQ(toldBy([&] { writeConfiguration(*configuration, path); }),
                  "Cannot write VORAN configuration file\n" + path + ": File too large" + notice);
        EXPECT_EQ(copyInPlace(path), std::nullopt);
        EXPECT_EQ(copyFromOtherIED(path, folder), std::nullopt);
        // A conversion says nothing of its own: its caller tells the user what the result names.
        ConvertResult converted = ConvertResult::Done;
        EXPECT_EQ(toldBy([&] { converted = entry.ConvertToVersion(7, 2, [](const QStringList&) { return true; }); }),
                  "");
        EXPECT_EQ(converted, ConvertResult::CannotWrite);
        const QString told = toldBy([&] { createNewConfig(folder, 1, "123"); });
        EXPECT_TRUE(told.startsWith("Cannot create new VORAN configuration file\n" + folder + '/'))
            << told.toStdString();
        EXPECT_TRUE(told.endsWith(".vrs: File too large" + notice)) << told.toStdString();
    }
    EXPECT_EQ(contentsOf(path), old);
    EXPECT_EQ(listing(), QStringList{path});
}

TEST_F(ConfigFolder, AConfigurationReadInPartIsWrittenAnywhereOnlyIfTheUserAgrees)
{
    const QByteArray newer =
        "NoCh" + configurationBytes(5, 1, "newer").mid(4).replace("[END]", "[NEWER_THING1-1]\r\nA=1\r\n\r\n[END]");
    const QString path = file("newer.vrs", newer);
    const auto configuration = readConfiguration(path);
    ASSERT_TRUE(configuration && configuration->isReadInPart());
    cConfigMgrLocalConfig entry(path);
    sandbox().prompts.messages.clear();
    const auto questions = [] {
        QStringList texts;
        for (const prompts::Message& message : sandbox().prompts.messages) {
            if (message.buttons == prompts::Buttons::YesNo && message.defaultAnswer == prompts::Answer::No)
                texts.append(message.caption + ": " + message.text.section('\n', 2, 2));
        }
        return texts;
    };
    const QString saving = "Save Configuration: Saving it now writes default values in place of [NEWER_THING] and of "
                           "every section after it.";
    const QString sending = "Send Configuration: Sending it now gives the recorder default values in place of "
                            "[NEWER_THING] and of every section after it.";

    // Save As and Import, onto the file read or under another name, and a conversion: each asks, and No, the
    // default, writes nothing.
    EXPECT_FALSE(writeConfiguration(*configuration, path));
    EXPECT_FALSE(writeConfiguration(*configuration, folder + "/copy.vrs"));
    EXPECT_EQ(entry.ConvertToVersion(7, 2, [](const QStringList&) { return true; }), ConvertResult::Declined);
    // A conversion on the way to a recorder asks in the words of the send.
    EXPECT_EQ(entry.ConvertToVersion(
                  7, 2, [](const QStringList&) { return true; }, ConvertPurpose::Send),
              ConvertResult::Declined);
    EXPECT_EQ(contentsOf(path), newer);
    EXPECT_FALSE(QFile::exists(folder + "/copy.vrs"));
    EXPECT_EQ(questions(), (QStringList{saving, saving, saving, sending}));

    sandbox().prompts.answers = {prompts::Answer::Yes, prompts::Answer::Yes};
    EXPECT_TRUE(writeConfiguration(*configuration, folder + "/copy.vrs"));
    EXPECT_TRUE(QFile::exists(folder + "/copy.vrs"));
    EXPECT_EQ(entry.ConvertToVersion(7, 2, [](const QStringList&) { return true; }), ConvertResult::Done);
    EXPECT_EQ(entry.settingsVersion(), 7);
}

TEST_F(ConfigFolder, ConvertsToTheRecordersVersionAndRefusesADownwardConversion)
{
    const QString path = file("v5.vrs", configurationBytes(5, 1, "five"));
    cConfigMgrLocalConfig entry(path);
    ASSERT_EQ(entry.ConvertToVersion(7, 2, [](const QStringList&) { return true; }), ConvertResult::Done);
    EXPECT_EQ(entry.settingsVersion(), 7);
    EXPECT_EQ(entry.generation(), 2);
    const voran::CVoranCfg converted(path, false);
    EXPECT_EQ(converted.readResult(), voran::eFilerError::None) << "a valid check word";
    const Profile written = Profile::load(path).value();
    EXPECT_EQ(written.integer("ID", "SETTINGS_VERS"), 7);
    EXPECT_EQ(written.integer("ID", "NUM_BANKS"), 2);

    const QByteArray r3 = configurationBytes(203, 4, "three");
    const QString r3Path = file("r3.vrs", r3);
    cConfigMgrLocalConfig r3Entry(r3Path);
    bool asked = false;
    EXPECT_EQ(r3Entry.ConvertToVersion(7, 2,
                                       [&](const QStringList&) {
                                           asked = true;
                                           return true;
                                       }),
              ConvertResult::Refused);
    EXPECT_FALSE(asked);
    EXPECT_EQ(contentsOf(r3Path), r3);
}

TEST_F(ConfigFolder, CopiesTakeAFreeNameAndRenameNeverReplaces)
{
    const QString a = file("a.vrs", idOnly("COMMENTS=a\r\n"));
    const QString b = file("b.vrs", idOnly("COMMENTS=b\r\n"));
    EXPECT_EQ(copyInPlace(a), folder + "/a - Copy.vrs");
    EXPECT_EQ(copyInPlace(a), folder + "/a - Copy (2).vrs");
    const QString other = sandbox().write("Other/b.vrs", idOnly("COMMENTS=other\r\n"));
    EXPECT_EQ(copyFromOtherIED(other, folder), folder + "/b - Copy.vrs");
    EXPECT_EQ(contentsOf(b), idOnly("COMMENTS=b\r\n"));

    cConfigMgrLocalConfig entry(a);
    EXPECT_EQ(renameConfig(entry, "b", folder), RenameOutcome::Rejected);
    EXPECT_EQ(renameConfig(entry, "A", folder), RenameOutcome::Rejected);
    EXPECT_EQ(renameConfig(entry, "x/y", folder), RenameOutcome::Rejected);
    EXPECT_EQ(renameConfig(entry, "", folder), RenameOutcome::Rejected);
    EXPECT_TRUE(QFileInfo::exists(a));
    EXPECT_EQ(contentsOf(b), idOnly("COMMENTS=b\r\n"));
    ASSERT_EQ(renameConfig(entry, "renamed", folder), RenameOutcome::Renamed);
    EXPECT_EQ(entry.path(), folder + "/renamed.vrs");
    EXPECT_FALSE(QFileInfo::exists(a));

    EXPECT_FALSE(deleteConfigFile(a));
    EXPECT_EQ(sandbox().prompts.messages.back().caption, "Config Manager");
}

TEST_F(ConfigFolder, NamesThatDifferInLetterCaseOnlyAreTwoFilesAndNoCommandMakesSuch)
{
    const QString upper = file("CONFIG.vrs", idOnly("COMMENTS=upper\r\n"));
    const QString lower = file("config.vrs", idOnly("COMMENTS=lower\r\n"));
    list.refresh(listing());
    ASSERT_EQ(list.entries().size(), 2u);
    EXPECT_EQ(list.find(upper)->comment(), "upper");
    EXPECT_EQ(list.find(lower)->comment(), "lower");
    list.refresh(listing());
    EXPECT_EQ(list.find(upper)->path(), upper);
    EXPECT_EQ(list.find(lower)->path(), lower);
    QFile::remove(lower);

    sandbox().prompts.answers = {prompts::Answer::Ok};
    EXPECT_EQ(acceptImportName(folder, "Config"), upper);
    EXPECT_EQ(sandbox().prompts.texts().last(), "Replace existing file Config?");

    const QString other = file("other.vrs", idOnly("COMMENTS=other\r\n"));
    cConfigMgrLocalConfig entry(other);
    EXPECT_EQ(renameConfig(entry, "Config", folder), RenameOutcome::Rejected);
    EXPECT_EQ(listing(), (QStringList{upper, other}));
}

TEST_F(ConfigFolder, NewFilesFollowTheRecorderAndTakeTheNextFreeSecond)
{
    EXPECT_EQ(newConfigTemplate(1, "123", 203),
              "NoCh\r\n\r\n[ID]\r\nNEWFILE=1\r\nSETTINGS_VERS=7\r\nNUM_BANKS=1\r\nSERIAL_NUM=123\r\n");
    EXPECT_EQ(newConfigTemplate(4, {}, 205), "NoCh\r\n\r\n[ID]\r\nNEWFILE=1\r\nSETTINGS_VERS=205\r\nNUM_BANKS=1\r\n"
                                             "NUM_A_CHANNELS=36\r\nSAMPLE_RATE=96\r\n");
    EXPECT_EQ(newConfigTemplate(0, {}, 203), "NoCh\r\n\r\n[ID]\r\nNEWFILE=1\r\nSETTINGS_VERS=7\r\nNUM_BANKS=0\r\n");

    // 20:30 on 1 March at UTC-5 is 01:30 on 2 March in UTC.
    sandbox().setTimeZone("EST5");
    const std::int64_t now = QDateTime(QDate(2011, 3, 1), QTime(20, 30)).toSecsSinceEpoch();
    int reads = 0;
    const Clock clock = [&] { return ++reads > 2 ? now + 1 : now; };
    const QString first = nextFreeTimedPath(folder, clock);
    EXPECT_EQ(first, folder + "/2011-03-02_01.30.00.vrs");
    file("2011-03-02_01.30.00.vrs", "taken");
    EXPECT_EQ(nextFreeTimedPath(folder, clock), folder + "/2011-03-02_01.30.01.vrs");
    EXPECT_EQ(contentsOf(first), "taken");
}

} // namespace
} // namespace zek::setkeeper
