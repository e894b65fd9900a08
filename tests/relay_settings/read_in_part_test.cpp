// A settings file with a value that does not read whole is read in part: nothing of it is written or sent unasked.
#include "platform/core/text.h"
#include "relay_settings/documents/doc6.h"
#include "relay_settings/documents/doc7.h"
#include "relay_settings/model/file_version.h"
#include "support/relay_settings/relay_settings_builder.h"
#include "support/sandbox.h"

#include <QFile>

#include <functional>

#include <gtest/gtest.h>

namespace zek::kdrv {
namespace {

using test::contentsOf;
using test::RelaySettingsBuilder;
using test::sandbox;

/// A value that does not read whole, the default that it takes, and how an editor would set it.
struct Damaged {
    const char* section;
    const char* key;
    QString text;
    /// How the question names it, without its line.
    QString named;
    /// The key's text in a file saved after Yes.
    QString savedAs;
    std::function<void(CSettingGroupDocBase&)> set;
    /// The key's text once the editor has set it.
    QString savedAfterSet;
    /// Where a version-6 file, as converted, takes another default.
    QString savedAsIn6 = {};
};

QStringList eight(const QString& first, const QString& others)
{
    return QStringList{first} + QStringList(GroupCount - 1, others);
}

std::vector<Damaged> damagedValues()
{
    return {
        {"ID", "FREQ", "480x", "\"FREQ\" of [ID]", "60",
         [](CSettingGroupDocBase& document) { document.relay().identification.frequency = 50; }, "50"},
        {"KDRVSYS", "BASE_MVA", "1,5", "\"BASE_MVA\" of [KDRVSYS]", "0.00",
         [](CSettingGroupDocBase& document) { document.relay().system.baseMva = 1.5F; }, "1.50"},
        {"RECORD", "SWING_LEN", "", "\"SWING_LEN\" of [RECORD]", "0",
         [](CSettingGroupDocBase& document) { document.relay().record.swingLength = 30; }, "30"},
        {"ID", "FREQ", "70000", "\"FREQ\" of [ID]", "60",
         [](CSettingGroupDocBase& document) { document.relay().identification.frequency = 50; }, "50"},
        {"D21N1", "FWD_REACH", eight("abc", "12.00").join(';'), "\"FWD_REACH\" of [D21N1] for setting group 1",
         eight("11.52", "12.00").join(';'),
         [](CSettingGroupDocBase& document) { document.groups()[0].groundZones[0].forwardReach = 9.5F; },
         eight("9.50", "12.00").join(';'), eight("0.00", "12.00").join(';')},
        // Its default, 0, lies below the limits, which move it to 0.05.
        {"LINE", "Z1_MAG", eight("14,4", "14.40").join(';'), "\"Z1_MAG\" of [LINE] for setting group 1",
         eight("0.05", "14.40").join(';'),
         [](CSettingGroupDocBase& document) { document.groups()[0].line.z1Magnitude = 12; },
         eight("12.00", "14.40").join(';'), eight("0.00", "14.40").join(';')},
        // An integer written as a real keeps no fraction: 1.5 is not taken for 1.
        {"D21P1", "ENAB", eight("1.5", "1").join(';'), "\"ENAB\" of [D21P1] for setting group 1",
         eight("0", "1").join(';'),
         [](CSettingGroupDocBase& document) { document.groups()[0].phaseZones[0].enabled = 1; },
         eight("1", "1").join(';')},
        // Beyond single precision.
        {"D21N1", "FWD_REACH", eight("1e39", "12.00").join(';'), "\"FWD_REACH\" of [D21N1] for setting group 1",
         eight("11.52", "12.00").join(';'),
         [](CSettingGroupDocBase& document) { document.groups()[0].groundZones[0].forwardReach = 9.5F; },
         eight("9.50", "12.00").join(';'), eight("0.00", "12.00").join(';')},
        // The limits give the groups that the list has no value for their least.
        {"D79", "T1", "", "\"T1\" of [D79] for setting group 1", eight("1.00", "0.10").join(';'),
         [](CSettingGroupDocBase& document) { document.groups()[0].recloser.t1 = 2; }, eight("2.00", "0.00").join(';'),
         eight("1.00", "0.00").join(';')},
    };
}

/// Every road by which the document leaves for a file or a peer.
struct Road {
    const char* name;
    /// Save, or Send.
    const char* verb;
    std::function<bool(CSettingGroupDocBase&, const QString& own, const QString& other)> take;
    /// Its own file rather than the other.
    bool writesOwnFile;
    /// Of the file and its document.
    int version = 7;

    std::unique_ptr<CSettingGroupDocBase> document() const
    {
        return version == 6 ? std::unique_ptr<CSettingGroupDocBase>(std::make_unique<cDoc6>())
                            : std::make_unique<cDoc7>();
    }
};

/// What the archive carries, put where the peer would keep it.
bool send(CSettingGroupDocBase& document, const QString& peer)
{
    Archive archive;
    try {
        document.Serialize(archive);
    } catch (const SendDeclined&) {
        EXPECT_TRUE(archive.data().isEmpty());
        return false;
    }
    QFile file(peer);
    return file.open(QIODevice::WriteOnly) && file.write(Archive(archive.data()).read<QByteArray>()) > 0;
}

const Road roads[] = {
    {"save over its own file", "Save", [](auto& document, auto& own, auto&) { return document.OnSaveDocument(own); },
     true},
    {"save as", "Save", [](auto& document, auto&, auto& other) { return document.OnSaveDocument(other); }, false},
    {"store in its own file", "Save", [](auto& document, auto& own, auto&) { return document.storeInFile(own); }, true},
    {"write keys into another file", "Save",
     [](auto& document, auto&, auto& other) { return document.WriteToINIFile(other); }, false},
    {"send", "Send", [](auto& document, auto&, auto& other) { return send(document, other); }, false},
    {"convert", "Save", [](auto& document, auto& own, auto&) { return document.FileConversion(own, CurrentVersion); },
     true, 6},
};

/// From 1, the check line being the first.
int lineOf(const QByteArray& bytes, const Damaged& value)
{
    const qsizetype section = bytes.indexOf("[" + QByteArray(value.section) + "]");
    const qsizetype key = bytes.indexOf("\n" + QByteArray(value.key) + "=", section);
    return int(bytes.left(key + 1).count('\n')) + 1;
}

QString savedText(const QString& path, const Damaged& value)
{
    // The check line stands before the first section.
    return Profile::fromBytes(contentsOf(path)).text(value.section, value.key);
}

TEST(RelaySettingsReadInPart, EveryWriteAndSendAsksFirstAndNoLeavesEverythingAsItWas)
{
    const QString own = sandbox().path("line.kqs");
    const QString other = sandbox().path("other.kqs");
    for (const Road& road : roads) {
        for (const Damaged& value : damagedValues()) {
            SCOPED_TRACE(std::string(road.name) + ": " + value.key + "=" + value.text.toStdString());
            RelaySettingsBuilder(road.version).set(value.section, value.key, value.text).save(own);
            sandbox().write("other.kqs", "XXXX\n\n[MINE]\r\nKEY=1\r\n");
            const QByteArray ownBefore = contentsOf(own);
            const QByteArray otherBefore = contentsOf(other);
            const auto document = road.document();
            ASSERT_TRUE(document->loadFromFile(own));
            ASSERT_TRUE(document->isReadInPart());
            sandbox().prompts.messages.clear();

            // No, and Esc, which is what a run without a screen answers.
            for (const prompts::Answer answer : {prompts::Answer::No, prompts::Answer::Cancel}) {
                sandbox().prompts.answers = {answer};
                EXPECT_FALSE(road.take(*document, own, other));
                EXPECT_EQ(contentsOf(own), ownBefore);
                EXPECT_EQ(contentsOf(other), otherBefore);
            }
            ASSERT_EQ(sandbox().prompts.messages.size(), 2U);
            const prompts::Message& question = sandbox().prompts.messages.front();
            EXPECT_EQ(question.buttons, prompts::Buttons::YesNo);
            EXPECT_EQ(question.defaultAnswer, prompts::Answer::No);
            EXPECT_EQ(question.caption, QString(road.verb) + " Settings");
            EXPECT_TRUE(question.text.contains(value.named + QString(" on line %1").arg(lineOf(ownBefore, value))))
                << question.text.toStdString();
            EXPECT_TRUE(question.text.endsWith(QString(road.verb) + " it all the same?"))
                << question.text.toStdString();

            // Yes writes as it always has: the default that the value took.
            sandbox().prompts.answers = {prompts::Answer::Yes};
            ASSERT_TRUE(road.take(*document, own, other));
            const bool converted = road.version == 6 && !value.savedAsIn6.isEmpty();
            EXPECT_EQ(savedText(road.writesOwnFile ? own : other, value), converted ? value.savedAsIn6 : value.savedAs);
        }
    }
}

TEST(RelaySettingsReadInPart, AValueThatTheEditorSetIsNoLongerAskedAbout)
{
    const QString own = sandbox().path("line.kqs");
    const QString other = sandbox().path("other.kqs");
    for (const Road& road : roads) {
        for (const Damaged& value : damagedValues()) {
            SCOPED_TRACE(std::string(road.name) + ": " + value.key + "=" + value.text.toStdString());
            RelaySettingsBuilder(road.version)
                .set(value.section, value.key, value.text)
                .set("ID", "STATIONNAME", "Ridge")
                .save(own);
            QFile::remove(other);
            const auto document = road.document();
            ASSERT_TRUE(document->ReadFromINIFile(own));
            value.set(*document);
            EXPECT_FALSE(document->isReadInPart());
            sandbox().prompts.messages.clear();
            ASSERT_TRUE(road.take(*document, own, other));
            EXPECT_TRUE(sandbox().prompts.messages.empty()) << sandbox().prompts.texts().join('|').toStdString();
            EXPECT_EQ(savedText(road.writesOwnFile ? own : other, value), value.savedAfterSet);
        }
    }
}

// The document's own file, saved after Yes, holds what the document holds: it is read whole from then on.
TEST(RelaySettingsReadInPart, OnceItsOwnFileIsSavedItIsAskedAboutNoMore)
{
    const QString own = RelaySettingsBuilder(7).set("ID", "FREQ", "480x").save(sandbox().path("line.kqs"));
    cDoc7 document;
    ASSERT_TRUE(document.loadFromFile(own));
    sandbox().prompts.answers = {prompts::Answer::Yes};
    ASSERT_TRUE(document.OnSaveDocument(sandbox().path("copy.kqs")));
    EXPECT_TRUE(document.isReadInPart());
    sandbox().prompts.answers = {prompts::Answer::Yes};
    ASSERT_TRUE(document.OnSaveDocument(own));
    EXPECT_FALSE(document.isReadInPart());
    sandbox().prompts.messages.clear();
    ASSERT_TRUE(document.OnSaveDocument(own));
    EXPECT_TRUE(sandbox().prompts.messages.empty());
}

// A list of more values than there are setting groups loses those past the eighth at a write, whatever is set.
TEST(RelaySettingsReadInPart, ValuesPastTheSettingGroupsAreAskedAboutUntilItsOwnFileIsSaved)
{
    const QString list = eight("1.00", "0.10").join(';') + ";0.30";
    const QString own = RelaySettingsBuilder(7).set("D79", "T1", list).save(sandbox().path("line.kqs"));
    const QByteArray before = contentsOf(own);
    cDoc7 document;
    ASSERT_TRUE(document.loadFromFile(own));
    EXPECT_TRUE(sandbox().prompts.texts().contains(
        "The setting \"T1\" of [D79] holds \"" + list +
        "\", more values than the eight setting groups; those after the eighth are not read."))
        << sandbox().prompts.texts().join('|').toStdString();
    for (CZEKData& group : document.groups())
        group.recloser.t1 = 2;
    sandbox().prompts.messages.clear();
    sandbox().prompts.answers = {prompts::Answer::No};
    EXPECT_FALSE(document.OnSaveDocument(own));
    EXPECT_EQ(contentsOf(own), before);
    ASSERT_EQ(sandbox().prompts.messages.size(), 1U);
    EXPECT_TRUE(sandbox().prompts.messages.front().text.contains(
        QString("\"T1\" of [D79] after its value for setting group 8 on line %1").arg(lineOf(before, {"D79", "T1"}))))
        << sandbox().prompts.messages.front().text.toStdString();

    sandbox().prompts.answers = {prompts::Answer::Yes};
    ASSERT_TRUE(document.OnSaveDocument(own));
    EXPECT_EQ(savedText(own, {"D79", "T1"}), eight("2.00", "2.00").join(';'));
    EXPECT_FALSE(document.isReadInPart());
}

// A script has nobody to ask: the answer is No, and standard error says what was asked.
TEST(RelaySettingsReadInPart, WithoutAnyoneToAskNothingIsWritten)
{
    const QString own = RelaySettingsBuilder(7).set("KDRVSYS", "BASE_MVA", "1,5").save(sandbox().path("line.kqs"));
    const QByteArray before = contentsOf(own);
    cDoc7 document;
    ASSERT_TRUE(document.loadFromFile(own));
    prompts::Backend* scripted = prompts::install(nullptr);
    testing::internal::CaptureStderr();
    const bool saved = document.OnSaveDocument(own);
    const std::string told = testing::internal::GetCapturedStderr();
    prompts::install(scripted);
    EXPECT_FALSE(saved);
    EXPECT_EQ(contentsOf(own), before);
    EXPECT_NE(told.find("Save Settings: This settings file was read only in part: the value of \"BASE_MVA\" of "
                        "[KDRVSYS]"),
              std::string::npos)
        << told;
}

} // namespace
} // namespace zek::kdrv
