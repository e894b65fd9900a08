#include "console/console_fixture.h"
#include "console/devices/device_database.h"
#include "platform/core/files.h"
#include "support/window_looks.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>

namespace zek::bridgedeck {
namespace {

using namespace keelson;
using prompts::Answer;
using testing::ElementsAre;
using testing::IsEmpty;

QString dataFolder(const QString& name)
{
    return joinPath(*cIEDDef::GetDataSourceDir(), name);
}

TEST_F(Console, ANewDeviceIsReadFromTheRecorderAndSelectedAfterARestart)
{
    test::SimRecorder recorder({.commVersion = 201});
    sUnitIdent unit{.serialNumber = "S-77",
                    .location = "Bay 4",
                    .unitId = "SUB12",
                    .comments = "Spare",
                    .generation = 1,
                    .systemFrequency = 50};
    recorder.planReply("CNFGGUID", unit.toBytes());
    defineDevice("Alpha");
    start();

    inNextDialog([&](QDialog& dialog) {
        EXPECT_TRUE(test::keepsItsSize(dialog));
        choose(dialog, "model", "VORAN R2 - 18 Channels");
        click(dialog, "networkLink");
        EXPECT_FALSE(isEnabled(dialog, "getInformation"));
        type(dialog, "ipAddress", "127.0.0.1");
        click(dialog, "getInformation");
        EXPECT_EQ(textOf(dialog, "model"), "VORAN R3 - 36 Channels");
        click(dialog, "ok");
    });
    click(window(), "add");
    EXPECT_THAT(takeMessages(), IsEmpty());
    EXPECT_EQ(connectionStatus(), "Not Connected");
    EXPECT_TRUE(runUntil([&] { return recorder.connectionCount() == 0; }));

    const cIEDDef added = storedDevice("SUB12");
    EXPECT_EQ(QStringList({added.serialNumber, added.location, added.comments}),
              QStringList({"S-77", "Bay 4", "Spare"}));
    EXPECT_EQ(added.systemFrequency, 50);
    EXPECT_THAT(QDir(dataFolder("SUB12")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                ElementsAre("Configs", "Records"));
    start();
    EXPECT_EQ(deviceStatus(), "Current IED:  SUB12");
}

TEST_F(Console, TheFoldersFollowTheNameButNeverSettleOnAnotherDevices)
{
    QDir().mkpath(defineDevice("SUB1").recordsFolder);
    start();
    inNextDialog([&](QDialog& dialog) {
        type(dialog, "configsFolder", sandbox().path());
        type(dialog, "name", "1 SUB1/2");
        EXPECT_EQ(textOf(dialog, "name"), "SUB12");
        EXPECT_EQ(sandbox().prompts.beeps, 2);
        EXPECT_EQ(textOf(dialog, "recordsFolder"), dataFolder("SUB12/Records"));
        EXPECT_EQ(textOf(dialog, "configsFolder"), sandbox().path());

        type(dialog, "name", "");
        click(dialog, "ok");
        type(dialog, "name", "sub1");
        click(dialog, "ok");
        type(dialog, "recordsFolder", sandbox().write("file", "") + "/records");
        click(dialog, "ok");
        EXPECT_TRUE(dialog.isVisible());
    });
    click(window(), "add");

    const QStringList messages = takeMessages();
    EXPECT_TRUE(messages.value(0).startsWith("Invalid IEDName entry"));
    EXPECT_TRUE(messages.value(1).startsWith("This IED entry 'sub1' already exists."));
    EXPECT_EQ(messages.value(2), "Bridgedeck is unable to create the\nspecified records directory for this IED");
    EXPECT_THAT(deviceNames(), ElementsAre("SUB1"));
}

TEST_F(Console, TheModelDecidesWhichLinksCanBeChosen)
{
    defineDevice("Edited");
    defineDevice("Lan");
    defineDevice("Modem", [](cIEDDef& device) { device.linkType = ModemLink; });
    defineDevice("Old", [](cIEDDef& device) { device.generation = R2With36Channels; });
    start();
    inNextDialog([&](QDialog& dialog) {
        const auto& through = control<QComboBox>(dialog, "connectThrough");
        EXPECT_EQ(through.count(), 1);
        choose(dialog, "model", "VORAN R3 - Cooperative Mode");
        EXPECT_EQ(through.count(), 2);
        EXPECT_TRUE(through.isEnabled());
        for (const char* name : {"networkLink", "ipAddress", "configsFolder", "getInformation", "pmuModule"})
            EXPECT_FALSE(isEnabled(dialog, name)) << name;

        choose(dialog, "model", "VORAN R2 - 18 Channels");
        EXPECT_FALSE(isEnabled(dialog, "connectThroughLink"));
        // A part of an address is refused, naming the field, and stays to be mended.
        type(dialog, "ipAddress", "10.1.2");
        click(dialog, "ok");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(textOf(dialog, "ipAddress"), "10.1.2");
        type(dialog, "ipAddress", "10.1.2.3");
        click(dialog, "ok");
        EXPECT_FALSE(dialog.isVisible());
    });
    click(window(), "edit");
    EXPECT_TRUE(takeMessages().value(0).startsWith("Invalid IP Address entry"));
    EXPECT_EQ(storedDevice("Edited").linkType, SerialLink);
    EXPECT_EQ(storedDevice("Edited").GetIPAddressText(), "10.1.2.3");
}

TEST_F(Console, OnlyAnEditThatChangesTheLinkClosesTheFrames)
{
    const test::SimRecorder recorder({.address = "127.0.0.2"});
    defineDevice("North");
    start();
    const auto edit = [&](const QString& field, const QString& text) {
        inNextDialog([&](QDialog& dialog) {
            type(dialog, field, text);
            click(dialog, "ok");
        });
        click(window(), "edit");
    };
    openManager("Records");
    edit("recordsFolder", sandbox().path("elsewhere"));
    EXPECT_TRUE(frameOf(PlugIn::RecordMgr));
    EXPECT_EQ(document().deviceFolder(), sandbox().path("elsewhere"));
    edit("ipAddress", "127.0.0.2");
    EXPECT_FALSE(frameOf(PlugIn::RecordMgr));

    edit("name", "NORTH");
    EXPECT_EQ(deviceNames().size(), 1);
    edit("name", "South");
    EXPECT_THAT(deviceNames(), ElementsAre("South"));
    toggleLink();
    EXPECT_TRUE(document().ReadIED_Identification());
}

TEST_F(Console, DeletingADeviceSelectsTheNextOrNone)
{
    for (const char* name : {"c", "A", "b"})
        defineDevice(name);
    cIEDDef::SetActiveIED("B");
    start();
    sandbox().prompts.answers = {Answer::Cancel, Answer::Ok, Answer::Ok, Answer::Ok};
    for (const char* left : {"b", "c", "A", ""}) {
        click(window(), "delete");
        EXPECT_EQ(document().GetCurrentIED(), left);
    }
    EXPECT_EQ(deviceStatus(), "No IED Selected");
    EXPECT_FALSE(isEnabled(window(), "delete"));
}

TEST_F(Console, OldDeviceFoldersAreConvertedOnce)
{
    cIEDDef::SetDataSourceDir(sandbox().path("data"));
    cIEDDef::SetActiveIED("c:\\data\\West");
    sandbox().write("data/East/SETUP.INI", "[ID]\r\nLOCATION=Bay 1\r\n");
    sandbox().write("data/West/setup.ini", "[ID]\r\nLOCATION=Bay 2\r\n");
    sandbox().write("data/Bare/readme.txt", "");
    sandbox().write("data/No\\path/readme.txt", "");
    start();
    EXPECT_TRUE(takeMessages().value(0).contains("\r\n1 IED definitions could not be converted."));
    EXPECT_EQ(deviceStatus(), "No IED Selected");

    start();
    EXPECT_THAT(takeMessages(), IsEmpty());
    EXPECT_THAT(deviceNames(), ElementsAre("Bare", "East", "West"));
    EXPECT_EQ(document().GetcIEDDef().location, "Bay 2");
    cIEDDef bare;
    ASSERT_TRUE(bare.ReadFromRegistry("Bare"));
    EXPECT_EQ(bare.linkType, keelson::UnknownLink);
}

} // namespace
} // namespace zek::bridgedeck
