#include "platform/core/crc.h"
#include "platform/core/text.h"
#include "relay_settings/documents/doc6.h"
#include "relay_settings/documents/doc7.h"
#include "relay_settings/documents/doc_base.h"
#include "relay_settings/file/settings_file.h"
#include "relay_settings/file/value_lists.h"
#include "relay_settings/kdrv_doc.h"
#include "support/relay_settings/relay_settings_builder.h"
#include "support/sandbox.h"

#include <QFile>

#include <gtest/gtest.h>

namespace zek::kdrv {
namespace {

using test::contentsOf;
using test::RelaySettingsBuilder;
using test::sandbox;

QString file()
{
    return sandbox().path("line.kqs");
}

Profile saved()
{
    return Profile::load(file()).value();
}

TEST(SettingsFile, CheckLineIsTestedAndAMismatchIsPutToTheUser)
{
    const QByteArray behindCrLf = format("%04X", crc16("\r\nbody")).toLatin1() + "\r\nbody";
    for (const QByteArray& good : QByteArrayList{"BB3D\n123456789", "bb3d\n123456789", "noch\r\n[ID]", behindCrLf})
        EXPECT_TRUE(cDoc7::IsValidCRC(sandbox().write("good.kqs", good))) << good.data();
    EXPECT_TRUE(sandbox().prompts.messages.empty());

    const QString bad = sandbox().write("bad.kqs", "BB3D\n123456780");
    sandbox().prompts.answers = {prompts::Answer::No, prompts::Answer::Yes};
    EXPECT_FALSE(cDoc7::IsValidCRC(bad));
    EXPECT_EQ(cDoc7().WMIs(0, toWord(bad.toUtf8().constData())), 1);
    EXPECT_EQ(sandbox().prompts.texts().first(),
              "The file " + bad + " has a bad CRC.  Do you want to open it any way?");

    EXPECT_FALSE(cDoc7::IsValidCRC(sandbox().write("short.kqs", "B")));
    EXPECT_FALSE(cDoc7::IsValidCRC(file()));
    EXPECT_TRUE(sandbox().prompts.texts().last().startsWith("Unable to open the file"));
}

TEST(SettingsFile, SavedVersion7FileHasItsLayout)
{
    cDoc7 document;
    ASSERT_TRUE(document.ReadFromINIFile(RelaySettingsBuilder(9).set("OTHER", "KEY", "1").save(file())));
    ASSERT_TRUE(document.OnSaveDocument(file()));

    const QByteArray bytes = contentsOf(file());
    EXPECT_EQ(bytes.left(22), format("%04X\n\n[ID]\r\nLOAD_DATE=", crc16(bytes.mid(5))).toLatin1());
    const Profile profile = saved();
    EXPECT_EQ(profile.sections().last(), "ACTIONS");
    EXPECT_EQ(profile.keys("ACTIONS").size(), 98);
    EXPECT_FALSE(profile.hasSection("OTHER"));
    EXPECT_EQ(profile.text("ID", "SETTINGS_VERS"), "9");
    EXPECT_EQ(profile.text("ID", "SETTINGS_DATE").size(), 19);
    EXPECT_EQ(profile.keys("D21N1").join(' '), "ENAB CHAR_TYPE FWD_REACH CHAR_ANGLE IDELTA_SUPERV 3I0_SUPERV R1 R2");
    EXPECT_EQ(profile.text("D50N_67F", "PICKUP_DELAY"), "0.020;0.000;0.000;0.000;0.000;0.000;0.000;0.000");
    EXPECT_EQ(profile.text("VINAMES", "VIN30"), "Virtual Input 30");
}

// Two keys bound to one field, or a key that is written but not read, would lose their number.
TEST(SettingsFile, EveryKeyOfEveryVersionKeepsItsOwnValue)
{
    for (int version = 1; version <= 7; ++version) {
        Profile distinct;
        createDocument(version)->write(distinct);
        int number = 0;
        for (const QString& section : distinct.sections()) {
            for (const QString& key : distinct.keys(section)) {
                QStringList values = distinct.text(section, key).split(';');
                for (QString& value : values)
                    value = QString::number(++number) + (value.contains('.') ? value.mid(value.indexOf('.')) : "");
                if (key != "SETTINGS_VERS")
                    distinct.set(section, key, values.join(';'));
            }
        }

        const auto document = createDocument(version);
        ASSERT_TRUE(document->read(distinct));
        Profile written;
        document->write(written);
        EXPECT_TRUE(written.toText() == distinct.toText()) << "version " << version;
    }
}

TEST(SettingsFile, EarlyVersionsHaveTheirOwnKeysAndASaveDropsUnknownOnes)
{
    for (int version = 1; version <= 6; ++version) {
        SCOPED_TRACE(version);
        RelaySettingsBuilder(version)
            .set("D5150", "CURVE", "3")
            .set("D60", "X", "a;b")
            .set("EXTRA", "Y", "2")
            .save(file());
        const auto document = createDocument(version);
        ASSERT_TRUE(document->loadFromFile(file()));
        EXPECT_EQ(document->groups()[0].overcurrent[PhaseOvercurrent].curve, 4);
        EXPECT_EQ(document->relay().externalInputNames[2], "Spare 3");
        EXPECT_EQ(document->WMIs(IsFiveAmpereCt), 1);
        ASSERT_TRUE(document->OnSaveDocument(file()));

        const Profile profile = saved();
        EXPECT_FALSE(profile.value("D60", "X"));
        EXPECT_FALSE(profile.hasSection("EXTRA"));
        EXPECT_EQ(profile.integer("D5150", "CURVE"), 3);
        EXPECT_EQ(profile.text("LINE", "K0_MAG").section(';', 0, 0), version < 6 ? "0.510000" : "0.5100");
        EXPECT_EQ(profile.hasSection("D21LOADIMP"), version >= 2);
        EXPECT_EQ(profile.value("ID", "FREQ").has_value(), version >= 3);
        EXPECT_EQ(profile.value("KDRVSYS", "PHASE_ROTATION").has_value(), version >= 5);
        EXPECT_EQ(profile.text("ID", "LOAD_DATE").isEmpty(), version < 6);
        EXPECT_FALSE(profile.value("ID", "IGNORE_SERNUM"));
    }
}

TEST(SettingsFile, ListsFillMissingGroupsWithZero)
{
    Profile profile = Profile::fromText("[S]\nA=1.5;2;;4\nB=1;2;3;4;5;6;7;8;9\nC=\n");
    EXPECT_EQ(ReadFloatList("S", "A", "9", profile), (GroupValues<float>{1.5, 2, 0, 4}));
    EXPECT_EQ(ReadIntList("S", "B", "9", profile), (GroupValues<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // An empty list holds one value, which is no number.
    EXPECT_EQ(ReadIntList("S", "C", "9", profile), GroupValues<int>{9});
    EXPECT_EQ(ReadFloatList("S", "D", "20", profile), GroupValues<float>{20});
    WriteFloatList("S", "A", {-1.7F, 2.5F}, profile, 0);
    EXPECT_EQ(profile.text("S", "A"), "-1;2;0;0;0;0;0;0");
}

// A number of the file is read whole or not at all, and the file says where one is not.
TEST(SettingsFile, ANumberThatDoesNotReadWholeIsToldAndNotRead)
{
    const Profile profile = Profile::fromText("[S]\nA=1.5;2x;abc; 4 \nB=7;7.5;1e3\n");
    EXPECT_EQ(ReadFloatList("S", "A", "9;9;9;9;9;9;9;9", profile), (GroupValues<float>{1.5, 9, 9, 4}));
    EXPECT_EQ(ReadIntList("S", "B", "5;5;5", profile), (GroupValues<int>{7, 5, 5}));
    EXPECT_EQ(
        sandbox().prompts.texts(),
        QStringList({"The setting \"A\" of [S] holds \"1.5;2x;abc; 4\", which gives no number for setting group 2; "
                     "it is not read.",
                     "The setting \"A\" of [S] holds \"1.5;2x;abc; 4\", which gives no number for setting group 3; "
                     "it is not read.",
                     "The setting \"B\" of [S] holds \"7;7.5;1e3\", which gives no number for setting group 2; it "
                     "is not read.",
                     "The setting \"B\" of [S] holds \"7;7.5;1e3\", which gives no number for setting group 3; it "
                     "is not read."}));

    sandbox().prompts.messages.clear();
    cDoc7 document;
    ASSERT_TRUE(document.ReadFromINIFile(
        RelaySettingsBuilder(9).set("ID", "FREQ", "50Hz").set("D50N_67F", "PICKUP_DELAY", "0.5;0.25s").save(file())));
    EXPECT_EQ(document.relay().identification.frequency, 60);
    EXPECT_FLOAT_EQ(document.groups()[0].directionalGround[0].pickupDelay, 0.5F);
    EXPECT_TRUE(sandbox().prompts.texts().contains(
        "The setting \"FREQ\" of [ID] holds \"50Hz\", which gives no number; it is not read."))
        << sandbox().prompts.texts().join('|').toStdString();
    EXPECT_TRUE(sandbox().prompts.texts().contains("The setting \"PICKUP_DELAY\" of [D50N_67F] holds \"0.5;0.25s\", "
                                                   "which gives no number for setting group 2; it is not read."))
        << sandbox().prompts.texts().join('|').toStdString();
}

// A list gives each group its value or says why not: nothing is cut off, beyond single precision or after the eighth.
TEST(SettingsFile, NoValueOfAListIsLostWithoutAWord)
{
    const Profile profile =
        Profile::fromText("[S]\nA=1;2;3;4;5;6;7;8;9\nB=1;2;\nC=1;2;3;4;5;6;7;8;\nD=1.00;1.5;-2.0;1e10\nE=1e39;2\n");
    std::vector<int> unread;
    EXPECT_EQ(ReadIntList("S", "A", "0", profile, &unread), (GroupValues<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(unread, std::vector<int>{GroupCount + 1});
    EXPECT_EQ(sandbox().prompts.texts(),
              QStringList{"The setting \"A\" of [S] holds \"1;2;3;4;5;6;7;8;9\", more values than the eight setting "
                          "groups; those after the eighth are not read."});

    // A ';' at the very end adds no value.
    sandbox().prompts.messages.clear();
    unread.clear();
    EXPECT_EQ(ReadIntList("S", "B", "0", profile, &unread), (GroupValues<int>{1, 2}));
    EXPECT_EQ(ReadIntList("S", "C", "0", profile, &unread), (GroupValues<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(unread.empty());
    EXPECT_TRUE(sandbox().prompts.messages.empty()) << sandbox().prompts.texts().join('|').toStdString();

    EXPECT_EQ(ReadIntFromRealList("S", "D", "0;7;0;7", profile, &unread), (GroupValues<int>{1, 7, -2, 7}));
    EXPECT_EQ(ReadFloatList("S", "E", "5", profile, &unread), (GroupValues<float>{5, 2}));
    EXPECT_EQ(unread, (std::vector<int>{2, 4, 1}));
    EXPECT_EQ(sandbox().prompts.texts(),
              (QStringList{"The setting \"D\" of [S] holds \"1.00;1.5;-2.0;1e10\", which gives no integer for setting "
                           "group 2; it is not read.",
                           "The setting \"D\" of [S] holds \"1.00;1.5;-2.0;1e10\", which gives no integer for setting "
                           "group 4; it is not read.",
                           "The setting \"E\" of [S] holds \"1e39;2\", which gives no number for setting group 1; it "
                           "is not read."}));
}

// However long its text, a number is read whole: cut to the format's lengths, it would become its leading digits.
TEST(SettingsFile, ALongNumberIsReadWhole)
{
    const QString padded = QString(60, '0') + "12345.5";
    EXPECT_EQ(ReadFloatList("S", "A", "0", Profile::fromText("[S]\nA=" + QStringList(8, padded).join(';') + "\n")),
              (GroupValues<float>{12345.5F, 12345.5F, 12345.5F, 12345.5F, 12345.5F, 12345.5F, 12345.5F, 12345.5F}));
    cDoc7 document;
    ASSERT_TRUE(document.ReadFromINIFile(RelaySettingsBuilder(7).set("KDRVSYS", "BASE_MVA", padded).save(file())));
    EXPECT_FLOAT_EQ(document.relay().system.baseMva, 12345.5F);
    EXPECT_FALSE(document.isReadInPart());
    EXPECT_TRUE(sandbox().prompts.messages.empty()) << sandbox().prompts.texts().join('|').toStdString();
}

TEST(SettingsFile, SeparatorsInTextsDoNotDisturbOtherValues)
{
    cDoc7 document;
    document.groups()[0].drvLogic[0].name = "trip;close";
    document.groups()[1].drvLogic[0].name = QString(40, 'n');
    document.relay().identification.location = "yard\nSTATION_END=X";
    ASSERT_TRUE(document.OnSaveDocument(file()));

    cDoc7 again;
    ASSERT_TRUE(again.ReadFromINIFile(file()));
    EXPECT_EQ(again.groups()[0].drvLogic[0].name, "trip,close");
    EXPECT_EQ(again.groups()[1].drvLogic[0].name, QString(32, 'n'));
    EXPECT_EQ(again.relay().identification.location, "yard STATION_END=X");
}

TEST(SettingsFile, AFailedSaveIsReportedAndKeepsTheFile)
{
    cDoc6 document;
    EXPECT_FALSE(document.OnSaveDocument(sandbox().path("missing/line.kqs")));
    for (const QByteArray& contents : QByteArrayList{"", "old"}) {
        const QString path = sandbox().write("locked" + contents, contents);
        QFile::setPermissions(path, QFile::ReadOwner);
        EXPECT_FALSE(document.OnSaveDocument(path));
        EXPECT_FALSE(document.FileConversion(path, 7));
        EXPECT_EQ(contentsOf(path), contents);
    }
    EXPECT_EQ(sandbox().prompts.texts(), QStringList({"The file '" + sandbox().path("locked") + "' is read-only",
                                                      "The file '" + sandbox().path("lockedold") + "' is read-only"}));
}

TEST(SettingsFile, StoringKeepsTheBodyAndGivesItOneCheckLine)
{
    sandbox().write("line.kqs", "[MINE]\r\nKEY=1\r\n");
    cDoc7 document;
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(document.storeInFile(file()));
        EXPECT_TRUE(hasValidCheckLine(contentsOf(file())));
        EXPECT_TRUE(contentsOf(file()).mid(4).startsWith("\n\n[MINE]\r\nKEY=1\r\n[ID]"));
    }
}

TEST(SettingsFile, AnArchiveBringsBackTheDocumentOfItsVersion)
{
    cDoc4 document;
    ASSERT_TRUE(document.ReadFromINIFile(RelaySettingsBuilder(4).save(file())));
    Archive stored;
    stored.writeObject(&document);
    EXPECT_EQ(Archive(stored.data()).readObject<cDoc4>()->relay().system.ptRatio, 2000);
}

TEST(SettingsFile, VersionRule)
{
    struct Case {
        int document;
        int file;
        QStringList messages;
    };
    const Case cases[] = {
        {3, 3, {}},
        {6, 9, {}},
        {7, 15, {}},
        {7, 16, {"K-DRV Draftwell Settings can only support up to version 15\n"}},
        {3, 9, {"Expected compatible setting version 3"}},
        {6, 7, {"Expected compatible setting version 6"}},
    };
    for (const Case& c : cases) {
        sandbox().prompts.messages.clear();
        const auto document = createDocument(c.document);
        EXPECT_EQ(document->ReadFromINIFile(RelaySettingsBuilder(c.file).save(file())), c.messages.isEmpty());
        EXPECT_EQ(sandbox().prompts.texts(), c.messages);
        EXPECT_EQ(document->relay().identification.settingsVersion, QString::number(c.file));
    }
}

TEST(SettingsFile, PickerMakesTheDocumentOfTheVersionOrNone)
{
    cKDRVDoc picker(file(), 1);
    const std::pair<int, const char*> cases[] = {{1, "cDoc1"}, {3, "cDoc3"}, {6, "cDoc6"}, {9, "cDoc7"}};
    for (const auto& [version, name] : cases) {
        RelaySettingsBuilder(version).save(file());
        ASSERT_TRUE(picker.ReadSomething());
        EXPECT_EQ(picker.version(), version);
        EXPECT_STREQ(picker.document()->runtimeClass().name, name);
        EXPECT_TRUE(picker.document()->ReadFromINIFile(file()));
    }
    const QString versionless = RelaySettingsBuilder::bare(0).save(sandbox().path("zero.kqs"));
    for (const QString& path : {QString(), sandbox().path("*.kqs"), versionless}) {
        picker.setPath(file());
        ASSERT_TRUE(picker.ReadSomething());
        picker.setPath(path);
        EXPECT_FALSE(picker.ReadSomething());
        EXPECT_EQ(picker.document(), nullptr);
    }
}

TEST(SettingsFile, EveryVersionHasItsDefaultsFile)
{
    for (int version = 1; version <= 7; ++version) {
        const auto document = createDocument(version);
        ASSERT_TRUE(document->OnNewDocument()) << version;
        EXPECT_EQ(document->groups().back().loadImpedance.resistance, version > 1 ? 20 : 0);
    }
    EXPECT_TRUE(sandbox().prompts.messages.empty());
}

TEST(SettingsFile, ConvertsVersion6To7)
{
    RelaySettingsBuilder(6)
        .set("DRVLOGIC2", "E", "19;48;65;72;20;67;68;0")
        .set("GROUPLOGIC01", "A", "48")
        .set("ACTIONS", "D68_TRIP", "3;1")
        .set("ACTIONS", "SCADA_POINT30", "5")
        .set("SCADAPTNAMES", "SP2", "Remote close")
        .save(file());
    const QByteArray before = contentsOf(file());
    cDoc6 old;
    ASSERT_TRUE(old.ReadFromINIFile(file()));
    EXPECT_FALSE(old.FileConversion(file(), 8));
    EXPECT_EQ(contentsOf(file()), before);

    ASSERT_TRUE(old.FileConversion(file(), 7));
    EXPECT_EQ(old.relay().identification.settingsVersion, "6");
    const Profile profile = saved();
    EXPECT_EQ(profile.text("DRVLOGIC2", "E"), "19;50;67;75;22;69;71;0");
    EXPECT_EQ(profile.integer("GROUPLOGIC01", "A"), 48);
    EXPECT_EQ(profile.text("ACTIONS", "D68_OUT_OF_STEP"), "3;1;0;0;0;0;0;0");
    EXPECT_EQ(profile.integer("ACTIONS", "VI30"), 5);
    EXPECT_EQ(profile.keys("ACTIONS").size(), 98);
    EXPECT_FALSE(profile.hasSection("SCADAPTNAMES"));

    cDoc7 converted;
    ASSERT_TRUE(converted.loadFromFile(file()));
    EXPECT_EQ(converted.relay().virtualInputNames[1], "Remote close");
    const CZEKData& last = converted.groups().back();
    EXPECT_EQ(
        (std::array{last.groundZones[0].r1, last.groundZones[1].r1, last.groundZones[2].r2, last.groundZones[3].r1}),
        (std::array<float, 4>{4, 6, 8, 4}));
    EXPECT_EQ(last.directionalGround[Reverse].direction, 2);
}

} // namespace
} // namespace zek::kdrv
