#include "console_framework/core/folders.h"
#include "console_framework/core/ied_def.h"
#include "console_framework/core/registry_names.h"
#include "platform/core/files.h"
#include "platform/core/registry/registry.h"
#include "support/sandbox.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

namespace zek::keelson {
namespace {

using test::sandbox;

sIEDDef everyFieldSet()
{
    return {QString(60, 'N'),
            "comment",
            QString(30, 'L'),
            "SN1",
            7,
            true,
            CooperativeGroup,
            50,
            CooperativeEnabled | Member3InUse,
            {1, 2, 3},
            true,
            ConnectThroughLink,
            0x0A010203,
            4,
            "555",
            "Master",
            "/r",
            "/c"};
}

TEST(DeviceDefinition, IsStoredInItsFixedLayout)
{
    cIEDDef device;
    static_cast<sIEDDef&>(device) = everyFieldSet();
    ASSERT_TRUE(device.WriteToRegistry());

    const RegistryKey key = RegistryKey::user(registry_names::devicesKey);
    const QByteArray record = *key.bytes(device.name);
    EXPECT_EQ(record.size(), 892);
    EXPECT_EQ(record.left(42), QByteArray::fromHex("00000000 01000000 0302010a 07000000 0500 0400 3200 0300"
                                                   "000000a0 01000000 02000000 03000000 0100"));
    const std::pair<int, const char*> texts[] = {{50, "SN1"}, {92, "comment"}, {218, "555"},
                                                 {269, "/r"}, {530, "/c"},     {791, "Master"}};
    for (const auto& [offset, text] : texts)
        EXPECT_STREQ(record.constData() + offset, text);

    cIEDDef read;
    ASSERT_TRUE(read.ReadFromRegistry(device.name));
    device.location.truncate(20);
    EXPECT_TRUE(read == device);
    EXPECT_EQ(read.GetIPAddressText(), "10.1.2.3");

    for (const RegistryValue& bad :
         {RegistryValue(record.left(891)), RegistryValue('\1' + record.mid(1)), RegistryValue(QString("text"))}) {
        key.setValue("Bad", bad);
        EXPECT_FALSE(read.ReadFromRegistry("Bad"));
        EXPECT_TRUE(read == device);
    }

    EXPECT_TRUE(cIEDDef::DeleteFromRegistry(device.name));
    EXPECT_FALSE(device.Exist());
    EXPECT_FALSE(cIEDDef::DeleteFromRegistry(device.name));
}

TEST(DeviceDefinition, ListsTheNamesThatFitTheList)
{
    QStringList names;
    EXPECT_FALSE(cIEDDef::GetDevicesFromRegistry(names));
    EXPECT_FALSE(cIEDDef::DevicesKeyExists());

    for (const QString& name : {QString("A"), QString(49, 'B'), QString(50, 'C')}) {
        cIEDDef device;
        device.name = name;
        ASSERT_TRUE(device.WriteToRegistry());
    }
    EXPECT_FALSE(cIEDDef::GetDevicesFromRegistry(names));
    EXPECT_EQ(names, (QStringList{"A", QString(49, 'B')}));

    ASSERT_TRUE(cIEDDef::DeleteFromRegistry(QString(50, 'C')));
    names.clear();
    EXPECT_TRUE(cIEDDef::GetDevicesFromRegistry(names));
    EXPECT_EQ(names.size(), 2);
}

TEST(DeviceDefinition, ANewDefinitionKeepsOnlyItsPmuFlagAndConnectThroughName)
{
    cIEDDef device;
    static_cast<sIEDDef&>(device) = everyFieldSet();
    device.InitializeForAdd();

    cIEDDef expected;
    expected.hasPmuModule = true;
    expected.connectThrough = "Master";
    EXPECT_TRUE(device == expected);
    EXPECT_EQ(device.generation, R2With36Channels);
}

TEST(DeviceDefinition, KeepsFoldersInAnyAlphabet)
{
    cIEDDef device;
    device.name = "Bay 4";
    device.recordsFolder = "/home/ира/Документы/Records";
    device.configsFolder = "/home/rené/Configs";
    ASSERT_TRUE(device.WriteToRegistry());
    cIEDDef stored;
    ASSERT_TRUE(stored.ReadFromRegistry(device.name));
    EXPECT_EQ(stored.recordsFolder, device.recordsFolder);
    EXPECT_EQ(stored.configsFolder, device.configsFolder);
}

TEST(DeviceDefinition, ImportsAnOldSetupFile)
{
    EXPECT_TRUE(cIEDDef::GetDataSourceDir()->startsWith(documentsFolder()));
    cIEDDef::SetDataSourceDir(sandbox().path("data"));
    cIEDDef device;
    EXPECT_FALSE(device.Import("North"));
    ASSERT_EQ(MKDIR_EX(" " + sandbox().path("data/North") + "\t"), 0);

    // Without a setup file every key takes its default, and what the file does not hold stays.
    static_cast<sIEDDef&>(device) = everyFieldSet();
    ASSERT_TRUE(device.Import("North"));
    sIEDDef defaults = everyFieldSet();
    defaults.name = "North";
    defaults.comments = defaults.location = defaults.serialNumber = defaults.phoneNumber = "";
    defaults.recordsFolder = defaults.configsFolder = "";
    defaults.deviceType = 0;
    defaults.verified = false;
    defaults.generation = R2With36Channels;
    defaults.systemFrequency = 0;
    defaults.linkType = UnknownLink;
    defaults.ipAddress = 0;
    defaults.dialUpEntry = -1;
    EXPECT_TRUE(device == defaults);

    // An address is read whole, or the device is not taken: none of these leads to another recorder.
    const std::pair<const char*, std::optional<std::uint32_t>> addresses[] = {
        {"10.1.2.3", 0x0A010203},           {"", 0},
        {"10.1.2", std::nullopt},           {"10.1.2.259", std::nullopt},
        {"192.168.100.1005", std::nullopt}, {"10.0.0.12x", std::nullopt},
        {"10.1.2.3.4", std::nullopt},       {"10.1.2.-3", std::nullopt},
        {"10.1. 2.3", std::nullopt},        {"10.1.2.0x3", std::nullopt},
    };
    for (const auto& [text, address] : addresses) {
        sandbox().write("data/North/Setup.ini",
                        QByteArray("[ID]\nNUM_BANKS=1\n[COMMU_INFO]\nCONNECTION_MODE=2\nIP_ADDRESS=") + text);
        device.ipAddress = 0x7F000001;
        QString fault;
        EXPECT_EQ(device.Import("North", &fault), address.has_value()) << text;
        EXPECT_EQ(device.ipAddress, address.value_or(0x7F000001)) << text;
        EXPECT_EQ(fault.isEmpty(), address.has_value()) << text;
        if (!address) {
            EXPECT_EQ(fault, QString("North: the IP address \"%1\" is not four numbers from 0 to 255, so the "
                                     "recorder is not connected to")
                                 .arg(text));
        }
    }
    sandbox().write("data/North/Setup.ini", "[ID]\nNUM_BANKS=1\n[COMMU_INFO]\nCONNECTION_MODE=2\nIP_ADDRESS=10.1.2.3");
    ASSERT_TRUE(device.Import("North"));
    EXPECT_EQ(device.generation, 1);
    EXPECT_EQ(device.linkType, NetworkLink);
    EXPECT_EQ(device.GetDefaultDirNames()->records, sandbox().path("data/North/Records"));
}

TEST(DeviceDefinition, NamesMustMakeGoodFolderNames)
{
    EXPECT_TRUE(cIEDDef::IsValidIEDName("Sub 12-b"));
    for (const char* name : {"", "1st", "a_b", "a\tb", "a\n", "a/b"})
        EXPECT_FALSE(cIEDDef::IsValidIEDName(name)) << name;
}

TEST(DeviceDefinition, ListsItsRecordsNewestFirst)
{
    cIEDDef device;
    device.recordsFolder = sandbox().path("records");
    EXPECT_FALSE(device.GetRecFilesList());

    const auto add = [](const QString& name, int time) {
        QFile file(sandbox().write("records/" + name, "x"));
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime::fromSecsSinceEpoch(time), QFile::FileModificationTime);
        return file.fileName();
    };
    const QStringList newestFirst = {add("b.vrr", 3000), add("c.VRR", 2000), add("a.vrr", 1000)};
    const QString continuous = add("d.vrc", 4000);
    EXPECT_EQ(device.GetSortedRecFilesList(SortOrder::Descending, SortKey::Time), newestFirst);
    EXPECT_EQ(device.GetCDRFilesList(), QStringList{continuous});
}

TEST(DeviceDefinition, RenamesOnlyInsideItsFolderAndAsksBeforeReplacing)
{
    cIEDDef device;
    device.recordsFolder = sandbox().path("records");
    const QString first = sandbox().write("records/a.vrr", "first");
    const QString second = sandbox().write("records/b.vrr", "second");
    const int inRecords = FromRecordsFolder | ToRecordsFolder;

    EXPECT_EQ(device.RenameFile("a.vrr", "../a.vrr", inRecords), RenameBadName);
    EXPECT_EQ(device.RenameFile("a.vrr", QString(250, 'x'), inRecords), RenameBadName);
    EXPECT_EQ(device.RenameFile("missing.vrr", "b.vrr", inRecords), RenameFailed);
    EXPECT_EQ(device.RenameFile("a.vrr", "b.vrr", inRecords), RenameDeclined);
    EXPECT_EQ(test::contentsOf(second), "second");

    sandbox().prompts.answers = {prompts::Answer::Yes};
    EXPECT_EQ(device.RenameFile(first, "b.vrr", ToRecordsFolder), RenameDone);
    EXPECT_EQ(test::contentsOf(second), "first");
}

} // namespace
} // namespace zek::keelson
