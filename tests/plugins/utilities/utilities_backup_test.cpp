#include "plugins/utilities/utilities_file.h"
#include "plugins/utilities/utility_frame.h"

#include "config_model/filer/filer_lines.h"
#include "device_comms/services/ied_config.h"
#include "support/sandbox.h"
#include "utility_fixture.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

namespace zek::toolhall {
namespace {

using test::ReplyFault;
using test::sandbox;

struct UtilitiesBackup : testing::TestWithParam<int>, test_support::ConnectedRecorder {
    UtilitiesBackup() : ConnectedRecorder({.commVersion = GetParam()}) {}

    QString path() const { return cUtilitiesFile::path(document); }
    QString fileText() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
    linkwell::cIEDconfig service{"Bay 4"};
};

TEST_P(UtilitiesBackup, RestoresWhatWasSavedAndLeavesWhatTheFileDoesNotKeep)
{
    ASSERT_TRUE(cUtilityMgrFrame::SaveUtilities(nullptr, &document));
    const QString text = fileText();
    QStringList headers;
    for (const QString& line : text.split('\n'))
        if (line.trimmed().startsWith('['))
            headers << line.trimmed();
    EXPECT_EQ(headers, QStringList({"[IDENTIFICATION]", "[RECTREND]", "[COMMPORT]", "[TIME]", "[NOTIFY]", "[END]"}));
    EXPECT_TRUE(text.contains("STNNAME=Northfield"));

    // Someone changes the recorder meanwhile.
    keelson::sUnitIdent unit;
    ASSERT_EQ(service.GetUnitID(unit), 0);
    unit.stationName = "Southgate";
    ASSERT_EQ(service.SetUnitID(unit), 0);
    linkwell::sCommParams ports;
    ASSERT_EQ(service.GetCommSettings(ports, GetParam()), 0);
    const std::uint32_t savedBaud = ports.port1Baud;
    ports.port1Baud = 1200;
    ports.pmuId = 77;
    ASSERT_EQ(service.SetCommSettings(ports), 0);
    linkwell::sICRecTrendParams recording;
    ASSERT_EQ(service.GetRecTrendSettings(recording), 0);
    recording.trend.reserved = 15; // the trend sample interval
    ASSERT_EQ(service.SetRecTrendSettings(recording), 0);
    recorder.forgetTraffic();

    ASSERT_TRUE(cUtilityMgrFrame::RestoreUtilities(nullptr, &document));
    EXPECT_TRUE(sandbox().prompts.messages.empty());
    ASSERT_EQ(service.GetUnitID(unit), 0);
    EXPECT_EQ(unit.stationName, "Northfield");
    ASSERT_EQ(service.GetCommSettings(ports, GetParam()), 0);
    EXPECT_EQ(ports.port1Baud, savedBaud);
    if (GetParam() >= 7) {
        EXPECT_EQ(ports.pmuId, 77u);
    }
    ASSERT_EQ(service.GetRecTrendSettings(recording), 0);
    if (GetParam() >= 8) {
        EXPECT_EQ(recording.trend.reserved, 15);
    }
    EXPECT_EQ(recording.highSpeed.normalLength, 1440u); // the recorder's own quarter of a second
}

TEST_P(UtilitiesBackup, AGroupThatCannotBeReadWritesNoFile)
{
    recorder.planFault("CNFGGNFI", ReplyFault::Refuse);
    EXPECT_FALSE(cUtilityMgrFrame::SaveUtilities(nullptr, &document));
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].text, "Unable to Save");
    EXPECT_EQ(sandbox().prompts.messages[0].caption, "Save Utilities");
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_P(UtilitiesBackup, AMissingOrAlteredFileRestoresNothing)
{
    EXPECT_FALSE(cUtilityMgrFrame::RestoreUtilities(nullptr, &document));
    ASSERT_TRUE(cUtilityMgrFrame::SaveUtilities(nullptr, &document));
    QString text = fileText();
    text.replace("Northfield", "Eastfield"); // the check word no longer matches
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toLatin1());
    file.close();
    recorder.forgetTraffic();
    sandbox().prompts.messages.clear();

    EXPECT_FALSE(cUtilityMgrFrame::RestoreUtilities(nullptr, &document));
    ASSERT_FALSE(sandbox().prompts.messages.empty());
    EXPECT_EQ(sandbox().prompts.messages.back().text, "Unable to Restore");
    for (const QString& code : recorder.requestCodes())
        EXPECT_FALSE(code.startsWith("CNFGS") || code.startsWith("TIMES")) << code.toStdString();
}

INSTANTIATE_TEST_SUITE_P(CommVersions, UtilitiesBackup, testing::Values(204, 9, 7, 6));

TEST(UtilitiesFile, AFileOfOnlyTheIdentificationSendsOnlyIt)
{
    test_support::ConnectedRecorder connected;
    const QString path = cUtilitiesFile::path(connected.document);
    {
        cUtilitiesFile file;
        file.ident = std::make_unique<cIdent>(&file);
        file.ident->STNNAME = "A name of twenty-one!";
        file.ident->UNITID = "Recorder 9";
        ASSERT_TRUE(file.SaveToFile(path));
    }
    connected.recorder.forgetTraffic();
    ASSERT_TRUE(cUtilityMgrFrame::RestoreUtilities(nullptr, &connected.document));
    QStringList sets;
    for (const QString& code : connected.recorder.requestCodes())
        if (code.startsWith("CNFGS") || code.startsWith("TIMES"))
            sets << code;
    EXPECT_EQ(sets, QStringList{"CNFGSUID"});
    const QByteArray sent = connected.recorder.requestData("CNFGSUID").value(0);
    EXPECT_EQ(sent.mid(21, 21), QByteArray("A name of twenty-one") + '\0');
}

TEST(UtilitiesFile, ARestoreKeepsWhatTheRecorderSaysOfItsOwnModemNetworkPortAndAddress)
{
    // The file's network address would move the recorder away from the link that the restore runs on.
    test_support::ConnectedRecorder connected;
    linkwell::cIEDconfig service("Bay 4");
    linkwell::sCommParams before;
    ASSERT_EQ(service.GetCommSettings(before, connected.commVersion), 0);
    const QString path = cUtilitiesFile::path(connected.document);
    {
        cUtilitiesFile file;
        file.commPort = std::make_unique<cCommPort>(&file);
        file.commPort->FromCommParams(before);
        file.commPort->PORT1BAUD = 9600;
        file.commPort->LANIPADDRESS.value = before.lanAddress ^ 0x00FF00FFu;
        file.commPort->MODEMINSTALLED = before.modemInstalled == 0;
        file.commPort->LANINSTALLED = before.lanInstalled == 0;
        file.time = std::make_unique<cTimeSettings>(&file);
        file.time->UTCOFFSET = 5.75f;
        ASSERT_TRUE(file.SaveToFile(path));
    }
    ASSERT_TRUE(cUtilityMgrFrame::RestoreUtilities(nullptr, &connected.document));
    linkwell::sCommParams after;
    ASSERT_EQ(service.GetCommSettings(after, connected.commVersion), 0);
    EXPECT_EQ(after.port1Baud, 9600u);
    EXPECT_EQ(after.lanAddress, before.lanAddress);
    EXPECT_EQ(after.modemInstalled, before.modemInstalled);
    EXPECT_EQ(after.lanInstalled, before.lanInstalled);
    const QByteArray sent = connected.recorder.requestData("TIMESTCS").value(0);
    ASSERT_GE(sent.size(), 14);
    float offset = 0;
    std::memcpy(&offset, sent.constData(), 4);
    EXPECT_EQ(offset, 5.75f);
}

TEST(UtilitiesFile, AKeyTheReaderCannotTakeOrThatIsMissingRestoresNothingAndIsToldInTheOneMessage)
{
    test_support::ConnectedRecorder connected;
    const QString path = cUtilitiesFile::path(connected.document);
    ASSERT_TRUE(cUtilityMgrFrame::SaveUtilities(nullptr, &connected.document));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList written = QString::fromLatin1(file.readAll()).split("\r\n");
    file.close();
    written.remove(0, 2); // the check word and the empty line
    while (!written.isEmpty() && written.back().isEmpty())
        written.removeLast();
    // Sealed again, so that only the key is wrong: the field would go to the recorder as 0.
    const auto restoreFrom = [&](const QStringList& lines) {
        const std::optional<QByteArray> sealed = voran::sealLines(lines);
        EXPECT_TRUE(sealed);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(sealed.value_or(QByteArray()));
        file.close();
        connected.recorder.forgetTraffic();
        sandbox().prompts.messages.clear();
        return cUtilityMgrFrame::RestoreUtilities(nullptr, &connected.document);
    };
    struct Case {
        const char* key;
        const char* damage; ///< what the key becomes; nothing: the line goes
        const char* told;
        const char* value = nullptr; ///< what the value becomes, if anything
    };
    for (const Case& each :
         {Case{"PORT1BAUD=", "PORT1BAUX=", "\"PORT1BAUX\" is unrecognized"},
          Case{"STNNAME=", nullptr, "\"STNNAME\" is missing from [IDENTIFICATION]"},
          Case{"TRENDALMLIM=", nullptr, "\"TRENDALMLIM\" is missing from [RECTREND]"},
          // A value that does not read whole, or that no page would let the user enter, is named with its line.
          Case{"UTCOFFSET=", "UTCOFFSET=", "\"UTCOFFSET\" of [TIME] on line ", "abc"},
          Case{"UTCOFFSET=", "UTCOFFSET=", "\"UTCOFFSET\" of [TIME] on line ", "-5h"},
          Case{"UTCOFFSET=", "UTCOFFSET=", "\"UTCOFFSET\" of [TIME] on line ", ""},
          Case{"UTCOFFSET=", "UTCOFFSET=", "holds 99, outside the range from -12 to 14", "99"},
          Case{"UTCOFFSET=", "UTCOFFSET=", "holds -12.5, outside the range from -12 to 14", "-12.5"},
          Case{"HASDST=", "HASDST=", "\"HASDST\" of [TIME] on line ", "2"},
          Case{"SCADA_TIMEOUT=", "SCADA_TIMEOUT=", "\"SCADA_TIMEOUT\" of [COMMPORT] on line ", "1O"}}) {
        QStringList lines;
        for (const QString& line : written) {
            if (!line.startsWith(each.key))
                lines << line;
            else if (each.damage)
                lines << each.damage + (each.value ? QString(each.value) : line.mid(int(qstrlen(each.key))));
        }
        // The file's lines open with the check word's and an empty one.
        QString expected = each.told;
        if (expected.endsWith("on line "))
            expected += QString::number(
                std::ranges::find_if(lines, [&](const QString& line) { return line.startsWith(each.key); }) -
                lines.begin() + 3);
        ASSERT_NE(lines, written) << each.key;
        EXPECT_FALSE(restoreFrom(lines)) << each.key;
        ASSERT_EQ(sandbox().prompts.messages.size(), 1u) << each.key;
        const prompts::Message& told = sandbox().prompts.messages[0];
        EXPECT_EQ(told.text, "Unable to Restore");
        EXPECT_EQ(told.caption, "Restore Utilities");
        EXPECT_TRUE(told.details.contains(expected)) << told.details.toStdString();
        for (const QString& code : connected.recorder.requestCodes())
            EXPECT_FALSE(code.startsWith("CNFGS") || code.startsWith("TIMES")) << code.toStdString();
    }

    // The file as it was written restores, and says nothing.
    EXPECT_TRUE(restoreFrom(written));
    EXPECT_TRUE(sandbox().prompts.messages.empty());
}

} // namespace
} // namespace zek::toolhall
