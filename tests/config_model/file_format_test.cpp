#include "config_model/config_fixtures.h"
#include "config_model/filer/filer_section.h"
#include "platform/core/crc.h"
#include "platform/core/registry/registry.h"
#include "platform/core/text.h"

#include <QFile>

#include <gmock/gmock.h>

namespace zek::voran {
namespace {

TEST(FileFormat, IsSealedWithACheckWordThatCatchesAChangedByte)
{
    ConfigurationBuilder builder;
    addEveryClass(builder);
    QByteArray file = builder.bytes();

    EXPECT_EQ(QString(file.left(8)), format("%04x\r\n\r\n", crc16(file.mid(5))));
    EXPECT_TRUE(file.endsWith("\r\n\r\n[END]\r\n"));
    EXPECT_EQ(file.count('\n'), file.count("\r\n"));
    EXPECT_EQ(load(file.left(4).toUpper() + file.mid(4)).readResult(), eFilerError::None);

    file.replace("52a", "52b");
    EXPECT_EQ(load(file).readResult(), eFilerError::BadCheckWord);
    EXPECT_EQ(CVoranCfg().ReadCfgFile(QByteArrayView(file), false), eFilerError::BadCheckWord);
    EXPECT_EQ(CVoranCfg().ReadCfgFile(QByteArrayView(file), true), eFilerError::None);
    EXPECT_EQ(load("NoCh" + file.mid(4)).channelGroup(0).function<CDigitalCfg>(1)->GetDescription(), "52b");
}

TEST(FileFormat, RefusesWhatIsNotInTheFormat)
{
    const QByteArray longestComment = "COMMENTS=" + QByteArray(246, 'x');
    const std::pair<QByteArray, eFilerError> cases[] = {
        {"0000\r", eFilerError::None},
        {"0000", eFilerError::CannotRead},
        {uncheckedFile("[ID]|" + longestComment), eFilerError::None},
        {uncheckedFile("[ID]|" + longestComment + 'x'), eFilerError::CannotRead},
        {uncheckedFile("[ID]|SETTINGS_VERS=0"), eFilerError::CannotRead},
        {uncheckedFile("[ID]|SETTINGS_VERS=8"), eFilerError::CannotRead},
        {uncheckedFile("[ID]|SETTINGS_VERS=200"), eFilerError::CannotRead},
        {uncheckedFile("[ID]|COMMENTS=see SETTINGS_VERS"), eFilerError::CannotRead},
        {uncheckedFile("[ID]|XSETTINGS_VERS=8"), eFilerError::CannotRead},
        {uncheckedFile("[ID]|COMMENTS SETTINGS_VERS"), eFilerError::None},
        {uncheckedFile("[]|[no header|[END]|[BEYOND]|A=1"), eFilerError::None},
    };
    for (const auto& [bytes, result] : cases)
        EXPECT_EQ(load(bytes).readResult(), result) << bytes.left(40).toStdString();
    EXPECT_EQ(CVoranCfg(sandbox().path("missing.vrs"), false).readResult(), eFilerError::CannotOpen);
    EXPECT_EQ(CVoranCfg().ReadCfgFile(QByteArrayView("00"), true), eFilerError::None);
}

TEST(FileFormat, WarnsOfUnknownKeysAndReadsOn)
{
    const CVoranCfg loaded =
        loadText("[ID] remark|FOO=1|COMMENTS =x|COMMENTS=first|COMMENTS= a=b|LOCATION=old||[LIMITS]|EI_CHATTER_TIME=9");

    // Blanks around a key are no part of it; a key that the section lacks leaves the file read in part.
    EXPECT_EQ(sandbox().prompts.texts(), QStringList("The parameter \"FOO\" is unrecognized and will be ignored."));
    EXPECT_EQ(loaded.unknownKeys(), QStringList("\"FOO\" of [ID] on line 4"));
    EXPECT_TRUE(loaded.isReadInPart());
    // Each key given again loses the value before it.
    EXPECT_EQ(loaded.readGaps().repeated,
              QStringList({"\"COMMENTS\" of [ID] on lines 5 and 6", "\"COMMENTS\" of [ID] on lines 6 and 7"}));
    EXPECT_EQ(loaded.readInPartNote(),
              "Read in part: \"FOO\" of [ID] on line 4 not known; 2 keys or sections given twice");
    EXPECT_EQ(loaded.identification.comments, " a=b");
    EXPECT_EQ(loaded.limits.inputChatterCount, 9);
    EXPECT_EQ(WrittenFile(loaded, 203).value("ID", "LOCATION"), "absent");
}

TEST(FileFormat, AnUnknownSectionEndsTheReadAndKeepsWhatCameBefore)
{
    const QByteArray bytes = uncheckedFile("[ID]|COMMENTS=kept||[ODD2-1]|A=1||[LIMITS]|EI_CHATTER_TIME=9");

    const CVoranCfg fromFile = load(bytes);
    EXPECT_EQ(fromFile.readResult(), eFilerError::None);
    EXPECT_EQ(fromFile.identification.comments, "kept");
    EXPECT_EQ(fromFile.limits.inputChatterCount, 1);
    EXPECT_EQ(sandbox().prompts.texts(),
              QStringList("The section [ODD] is unrecognized.\r\nThe load process is terminating."));
    // Named as the warning names it.
    EXPECT_EQ(fromFile.unreadSection(), "ODD");
    EXPECT_EQ(CVoranCfg(fromFile).unreadSection(), "ODD");

    const prompts::Silence silence;
    CVoranCfg fromRecord;
    EXPECT_EQ(fromRecord.ReadCfgFile(QByteArrayView(bytes), true), eFilerError::None);
    EXPECT_EQ(fromRecord.identification.comments, "kept");
    EXPECT_EQ(fromRecord.limits.inputChatterCount, 1);
    EXPECT_EQ(sandbox().prompts.texts().size(), 1);
    EXPECT_TRUE(fromRecord.isReadInPart());
    EXPECT_TRUE(CVoranCfg(QStringList{"[ID]", "", "[]x", "[LIMITS]"}).isReadInPart());

    // A read that is whole, or that fails, leaves no mark from the read before.
    EXPECT_EQ(fromRecord.ReadCfgFile(QByteArrayView(uncheckedFile("[ID]|COMMENTS=all")), true), eFilerError::None);
    EXPECT_FALSE(fromRecord.isReadInPart());
    CVoranCfg failed = load(bytes);
    EXPECT_EQ(failed.ReadCfgFile(sandbox().path("missing.vrs"), false), eFilerError::CannotOpen);
    EXPECT_FALSE(failed.isReadInPart());
}

// Wherever the unknown section stands, and however many follow, the first one is the one that every message names.
TEST(FileFormat, TheFirstUnknownSectionIsTheOneNamedWhereverItStands)
{
    struct Case {
        QByteArray text;
        QString unread;
        QString comments;
    };
    for (const Case& c : {Case{"[ODD]|A=1||[ID]|COMMENTS=lost||[LIMITS]", "ODD", "None"},
                          Case{"[ID]|COMMENTS=kept||[ODD1-1]|A=1||[STRANGER]|B=2||[LIMITS]", "ODD", "kept"},
                          Case{"[ID]|COMMENTS=kept||[LIMITS]|EI_CHATTER_TIME=9||[ODD]|A=1||[END]", "ODD", "kept"}}) {
        sandbox().prompts.messages.clear();
        const CVoranCfg cfg = load(uncheckedFile(c.text));
        EXPECT_EQ(cfg.readResult(), eFilerError::None) << c.text.toStdString();
        EXPECT_EQ(cfg.unreadSection(), c.unread) << c.text.toStdString();
        EXPECT_EQ(cfg.identification.comments, c.comments) << c.text.toStdString();
        EXPECT_EQ(sandbox().prompts.texts(),
                  QStringList("The section [" + c.unread + "] is unrecognized.\r\nThe load process is terminating."));
        EXPECT_EQ(cfg.readInPartNote(), "Read in part: stopped at [" + c.unread + "]");
    }
    // After the end nothing is read, so nothing there is unknown.
    EXPECT_FALSE(load(uncheckedFile("[ID]|COMMENTS=kept||[END]||[ODD]|A=1")).isReadInPart());
}

TEST(FileFormat, EveryWriteOrSendOfAConfigurationReadInPartIsAskedFirst)
{
    const CVoranCfg partial = loadText("[ID]|COMMENTS=kept||[NEWER_THING3]|A=1||[LIMITS]|EI_CHATTER_TIME=9");
    sandbox().prompts.messages.clear();

    sandbox().prompts.answers = {prompts::Answer::No, prompts::Answer::Yes, prompts::Answer::No, prompts::Answer::Yes};
    EXPECT_FALSE(partial.confirmWrite());
    EXPECT_TRUE(partial.confirmWrite());
    EXPECT_FALSE(partial.confirmSend());
    EXPECT_TRUE(partial.confirmSend());
    ASSERT_EQ(sandbox().prompts.messages.size(), 4u);
    const prompts::Message& question = sandbox().prompts.messages[0];
    EXPECT_EQ(question.text, "This configuration was read only in part: the reading stopped at the section "
                             "[NEWER_THING], which this program does not know.\n\nSaving it now writes default values "
                             "in place of [NEWER_THING] and of every section after it.\n\nSave it all the same?");
    EXPECT_EQ(question.caption, "Save Configuration");
    EXPECT_EQ(question.buttons, prompts::Buttons::YesNo);
    EXPECT_EQ(question.defaultAnswer, prompts::Answer::No);
    const prompts::Message& send = sandbox().prompts.messages[2];
    EXPECT_EQ(send.caption, "Send Configuration");
    EXPECT_THAT(send.text.toStdString(), testing::HasSubstr("Sending it now gives the recorder default values"));
    EXPECT_THAT(send.text.toStdString(), testing::HasSubstr("Send it all the same?"));
    EXPECT_EQ(send.defaultAnswer, prompts::Answer::No);

    // A configuration read whole is written and sent without a question.
    const CVoranCfg whole = loadText("[ID]|COMMENTS=all");
    EXPECT_TRUE(whole.confirmWrite());
    EXPECT_TRUE(whole.confirmSend());
    EXPECT_EQ(whole.readInPartNote(), "");
    EXPECT_EQ(sandbox().prompts.messages.size(), 4u);
}

// Recorders put an empty line after each section; a file that leaves it out loses nothing, and a section that the
// reader does not know is told and stops the read there, wherever it stands.
TEST(FileFormat, AHeaderRightAfterKeyLinesIsReadLikeAnyOther)
{
    const CVoranCfg loaded = loadText("[ID]|COMMENTS=kept|[LIMITS]|EI_CHATTER_WINDOW=960|EI_CHATTER_TIME=9|"
                                      "DET_CHATTER_TIME=7|[END]");
    EXPECT_EQ(loaded.readResult(), eFilerError::None);
    EXPECT_EQ(loaded.identification.comments, "kept");
    EXPECT_EQ(loaded.limits.inputChatterWindow.seconds, 2);
    EXPECT_EQ(loaded.limits.inputChatterCount, 9);
    EXPECT_EQ(loaded.limits.detectorChatterCount, 7);
    EXPECT_FALSE(loaded.isReadInPart());
    EXPECT_TRUE(sandbox().prompts.texts().isEmpty());
    const WrittenFile written(loaded, 203);
    EXPECT_EQ(written.value("LIMITS", "EI_CHATTER_WINDOW"), "960");
    EXPECT_EQ(written.value("LIMITS", "EI_CHATTER_TIME"), "9");

    const CVoranCfg unknown = loadText("[ID]|COMMENTS=kept|[ODD]|A=1||[LIMITS]|EI_CHATTER_TIME=9");
    EXPECT_EQ(unknown.unreadSection(), "ODD");
    EXPECT_EQ(unknown.limits.inputChatterCount, 1);
    EXPECT_EQ(sandbox().prompts.texts(),
              QStringList("The section [ODD] is unrecognized.\r\nThe load process is terminating."));
}

// A value is read whole or not at all: it never becomes 0 or its leading digits without a word.
TEST(FileFormat, AValueThatDoesNotReadWholeIsToldByKeyAndLineAndNotTaken)
{
    struct Case {
        QByteArray line;
        bool taken;
    };
    const Case cases[] = {
        {"EI_CHATTER_TIME=9z", false},         {"EI_CHATTER_TIME=", false},     {"EI_CHATTER_TIME=abc", false},
        {"EI_CHATTER_TIME=2147483648", false}, {"EI_CHATTER_TIME=1.5", false},  {"EI_CHATTER_TIME= 9 ", true},
        {"EI_CHATTER_TIME=+9", true},          {"EI_CHATTER_TIME=9.0", true},   {"EI_CHATTER_TIME=9,0", false},
        {"EI_CHATTER_WINDOW=960s", false},     {"EI_CHATTER_WINDOW=960", true},
    };
    for (const auto& [line, taken] : cases) {
        sandbox().prompts.messages.clear();
        const CVoranCfg loaded = loadText("[ID]|COMMENTS=x||[LIMITS]|" + line);
        const bool window = line.startsWith("EI_CHATTER_WINDOW");
        EXPECT_EQ(window ? loaded.limits.inputChatterWindow.seconds == 2 : loaded.limits.inputChatterCount == 9, taken)
            << line.toStdString();
        EXPECT_EQ(loaded.isReadInPart(), !taken) << line.toStdString();
        if (taken) {
            EXPECT_TRUE(sandbox().prompts.texts().isEmpty()) << line.toStdString();
            continue;
        }
        // The default stays.
        EXPECT_EQ(window ? loaded.limits.inputChatterWindow.seconds : float(loaded.limits.inputChatterCount), 1)
            << line.toStdString();
        const QByteArray key = line.left(line.indexOf('='));
        EXPECT_EQ(sandbox().prompts.texts(),
                  QStringList(QString("The parameter \"%1\" of [LIMITS] on line 7 holds \"%2\", which is no value of "
                                      "its kind; it is not read.")
                                  .arg(key, line.mid(line.indexOf('=') + 1))))
            << line.toStdString();
        EXPECT_EQ(loaded.readInPartNote(), QString("Read in part: \"%1\" of [LIMITS] on line 7 (\"%2\") not read")
                                               .arg(key, line.mid(line.indexOf('=') + 1)));
        // A write asks first, No being the default.
        sandbox().prompts.answers = {prompts::Answer::No};
        EXPECT_FALSE(loaded.confirmWrite()) << line.toStdString();
    }
}

TEST(FileFormat, AnAddressIsFourOctetsOrIsNotRead)
{
    const std::pair<QString, std::optional<std::uint32_t>> cases[] = {
        {"10.1.2.3", 0x0A010203},     {"255.255.255.255", 0xFFFFFFFF}, {"10.1.2", std::nullopt},
        {"10.1.2.3.4", std::nullopt}, {"10.1.2.256", std::nullopt},    {"10.1..3", std::nullopt},
        {"10.1.2.3x", std::nullopt},
    };
    for (const auto& [text, address] : cases) {
        const std::optional<uIPAddress> read = parsedValue<uIPAddress>(text);
        EXPECT_EQ(read ? std::optional(read->value) : std::nullopt, address) << text.toStdString();
    }
}

TEST(FileFormat, ANewFileIsDeletedAndAWrongFrequencyRepairedBeforeDelaysAreRead)
{
    const QByteArray body = "[ID]|NEWFILE=1|SYSTEM_FREQUENCY=55||[LIMITS]|DET_CHATTER_WINDOW=600";

    const CVoranCfg loaded = loadText(body);
    EXPECT_FALSE(QFile::exists(loaded.fileName()));
    EXPECT_EQ(loaded.identification.systemFrequency, 60);
    EXPECT_EQ(loaded.limits.detectorChatterWindow.seconds, 5);

    ASSERT_TRUE(RegistryKey::user("SOFTWARE\\ZEK\\VORAN Bridgedeck").setNumber("DefaultSysFreq", 50));
    EXPECT_EQ(loadText(body).limits.detectorChatterWindow.seconds, 6);
}

TEST(FileFormat, AFailedWriteLeavesTheOldFileAndTheModel)
{
    ConfigurationBuilder builder({.generation = generation::r2TwoGroups});
    addEveryClass(builder.group(2));
    CVoranCfg& configuration = builder.configuration();
    const QString path = sandbox().path("unit.vrs");
    configuration.identification.comments = "two\r\nlines";
    ASSERT_TRUE(configuration.WriteCfgFile(path));
    const QByteArray before = test::contentsOf(path);
    EXPECT_EQ(load(before).identification.comments, "two  lines");

    configuration.identification.comments = QString(247, 'x');
    const Status written = configuration.WriteCfgFile(path, 203);
    EXPECT_FALSE(written);
    EXPECT_EQ(test::contentsOf(path), before);
    ASSERT_EQ(sandbox().prompts.texts().size(), 2);
    // The system's text, then the file and why it was not written.
    EXPECT_EQ(sandbox().prompts.texts().last(),
              "Unable to open the file - no permission to open the file for writing\n" + path +
                  ": a line is longer than the 255 bytes that a configuration "
                  "line holds");
    EXPECT_EQ(written.error, path + ": a line is longer than the 255 bytes that a configuration line holds");

    configuration.identification.comments = "two  lines";
    EXPECT_EQ(builder.bytes(), before);
}

TEST(FileFormat, OnlyAWriteAtAChosenVersionStampsTheTime)
{
    const auto setDateAfterWriting = [](const QByteArray& text) {
        return WrittenFile(loadText("[ID]|LOAD_DATE=86400|SET_DATE=" + text), 203).value("ID", "SET_DATE");
    };
    EXPECT_EQ(setDateAfterWriting("99 DEC 31 23:59:58"), "99 Dec 31 23:59:58");
    EXPECT_EQ(setDateAfterWriting("2024 Feb 29 01:02:03"), "24 Feb 29 01:02:03");
    EXPECT_EQ(setDateAfterWriting("24 Foo 01 01:02:03"), "70 Jan 02 00:00:00");

    const QString path = sandbox().path("stamped.vrs");
    ASSERT_TRUE(ConfigurationBuilder().configuration().WriteCfgFile(path, 7));
    const auto stamp = CCfgTime::parse(CVoranCfg(path, false).identification.setDateText);
    EXPECT_NEAR(stamp.value_or(0), QDateTime::currentSecsSinceEpoch(), 60);
}

struct Port : CFiler {
    int GetClass() const override { return 0; }

    uIPAddress address;
    float gain = 0;
};

class PortFile : public cFilerContainer {
public:
    PortFile()
    {
        static const CFilerSection schema =
            CFilerSection("PORT", 0).LoadCfgType(&Port::address, "IP").LoadCfgType(&Port::gain, "GAIN");
        AddFilerSection(schema);
        AddFilerSection(CFilerSection::end());
    }

protected:
    std::unique_ptr<CFiler> ConstructChild(int) override { return std::make_unique<Port>(); }
};

TEST(FileFormat, ServesContainersWithSchemasOfTheirOwn)
{
    PortFile file;
    file.sections().ReadCfgFile(
        QStringList{"[PORT]", "IP=192.168.1.20", "GAIN=0.123456789", "", "[PORT]", "IP=10.1.2"});

    EXPECT_EQ(static_cast<Port&>(*file.instances(0).at(0)).address.value, 0xC0A80114);
    EXPECT_EQ(file.sections().lines(0, 0).join('|'),
              "[PORT]|IP=192.168.1.20|GAIN=0.1234568||[PORT]|IP=0.0.0.0|GAIN=0||[END]");
}

} // namespace
} // namespace zek::voran
