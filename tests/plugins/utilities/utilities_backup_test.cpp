#include "plugins/utilities/utilities_file.h"
#include "plugins/utilities/utility_frame.h"

#include "config_model/filer/filer_lines.h"
#include "device_comms/blocks/wire_layouts.h"
#include "device_comms/services/ied_config.h"
#include "support/sandbox.h"
#include "utility_fixture.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <map>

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

// A notify address of the recorder's that does not read whole is written as the recorder's text, and a restore of
// the backup tells so and sends nothing, rather than 0.0.0.0 or a part of the address.
TEST_P(UtilitiesBackup, ANotifyAddressThatDidNotReadIsWrittenAsTheRecordersTextAndNeverRestoredAsAnother)
{
    linkwell::sNotifyInfo info;
    ASSERT_EQ(service.GetNotifyInfo(info), 0);
    info.ipAddress = "10.0.0.300";
    ASSERT_EQ(service.SetNotifyInfo(info), 0);
    ASSERT_EQ(service.GetNotifyInfo(info), 0);
    if (info.ipAddress.isEmpty())
        GTEST_SKIP() << "a recorder of this version keeps no notify address";
    ASSERT_TRUE(cUtilityMgrFrame::SaveUtilities(nullptr, &document));
    const QStringList lines = fileText().remove(QChar(13)).split('\n');
    EXPECT_TRUE(lines.contains("IPADDRESS=10.0.0.300")) << fileText().toStdString();

    recorder.forgetTraffic();
    sandbox().prompts.messages.clear();
    EXPECT_FALSE(cUtilityMgrFrame::RestoreUtilities(nullptr, &document));
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].text, "Unable to Restore");
    EXPECT_TRUE(sandbox().prompts.messages[0].details.contains("\"IPADDRESS\" of [NOTIFY]"))
        << sandbox().prompts.messages[0].details.toStdString();
    for (const QString& code : recorder.requestCodes())
        EXPECT_FALSE(code.startsWith("CNFGS") || code.startsWith("TIMES")) << code.toStdString();
    ASSERT_EQ(service.GetNotifyInfo(info), 0);
    EXPECT_EQ(info.ipAddress, "10.0.0.300");

    // An address that reads whole is written and restored as before.
    info.ipAddress = "10.0.0.30";
    ASSERT_EQ(service.SetNotifyInfo(info), 0);
    ASSERT_TRUE(cUtilityMgrFrame::SaveUtilities(nullptr, &document));
    EXPECT_TRUE(fileText().remove(QChar(13)).split('\n').contains("IPADDRESS=10.0.0.30"));
    info.ipAddress = "10.0.0.31";
    ASSERT_EQ(service.SetNotifyInfo(info), 0);
    ASSERT_TRUE(cUtilityMgrFrame::RestoreUtilities(nullptr, &document));
    ASSERT_EQ(service.GetNotifyInfo(info), 0);
    EXPECT_EQ(info.ipAddress, "10.0.0.30");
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
    // A name that fills its field goes whole, without a terminating zero.
    EXPECT_EQ(sent.mid(21, 22), QByteArray("A name of twenty-one!") + '\0');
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

/// A backup that this program made from the simulated recorder, as its lines after the check word's, restored with
/// some of its lines changed and sealed again, so that only those are wrong.
struct SealedBackup : test_support::ConnectedRecorder {
    explicit SealedBackup(const test::RecorderOptions& options = {}) : ConnectedRecorder(options) {}

    /// Backs the recorder up and keeps the file's lines.
    void save()
    {
        ASSERT_TRUE(cUtilityMgrFrame::SaveUtilities(nullptr, &document));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        written = QString::fromLatin1(file.readAll()).split("\r\n");
        written.remove(0, 2); // the check word and the empty line
        while (!written.isEmpty() && written.back().isEmpty())
            written.removeLast();
    }
    bool restoreFrom(const QStringList& lines)
    {
        const std::optional<QByteArray> sealed = voran::sealLines(lines);
        EXPECT_TRUE(sealed);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(sealed.value_or(QByteArray()));
        file.close();
        recorder.forgetTraffic();
        sandbox().prompts.messages.clear();
        return cUtilityMgrFrame::RestoreUtilities(nullptr, &document);
    }
    /// The line of the file that holds the key; the file's lines open with the check word's and an empty one.
    static qsizetype lineOf(const QStringList& lines, const QString& key)
    {
        return std::ranges::find_if(lines, [&](const QString& line) { return line.startsWith(key + '='); }) -
               lines.begin() + 3;
    }
    /// The lines with each key's value replaced.
    QStringList withValues(const std::vector<std::pair<QString, QString>>& values) const
    {
        QStringList lines = written;
        for (const auto& [key, value] : values) {
            const qsizetype line = lineOf(lines, key) - 3;
            EXPECT_LT(line, lines.size()) << key.toStdString();
            if (line < lines.size())
                lines[line] = key + '=' + value;
        }
        return lines;
    }
    /// The requests that changed a setting of the recorder.
    QStringList sets()
    {
        QStringList changes;
        for (const QString& code : recorder.requestCodes())
            if (code.startsWith("CNFGS") || code.startsWith("TIMES"))
                changes << code;
        return changes;
    }

    QString path = cUtilitiesFile::path(document);
    QStringList written;
};

TEST(RestoredBackup, AKeyTheReaderCannotTakeOrThatIsMissingRestoresNothingAndIsToldInTheOneMessage)
{
    SealedBackup backup;
    ASSERT_NO_FATAL_FAILURE(backup.save());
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
        for (const QString& line : backup.written) {
            if (!line.startsWith(each.key))
                lines << line;
            else if (each.damage)
                lines << each.damage + (each.value ? QString(each.value) : line.mid(int(qstrlen(each.key))));
        }
        QString expected = each.told;
        if (expected.endsWith("on line "))
            expected += QString::number(SealedBackup::lineOf(lines, QString(each.key).chopped(1)));
        ASSERT_NE(lines, backup.written) << each.key;
        EXPECT_FALSE(backup.restoreFrom(lines)) << each.key;
        ASSERT_EQ(sandbox().prompts.messages.size(), 1u) << each.key;
        const prompts::Message& told = sandbox().prompts.messages[0];
        EXPECT_EQ(told.text, "Unable to Restore");
        EXPECT_EQ(told.caption, "Restore Utilities");
        EXPECT_TRUE(told.details.contains(expected)) << told.details.toStdString();
        EXPECT_EQ(backup.sets(), QStringList()) << each.key;
    }

    // The file as it was written restores, and says nothing.
    EXPECT_TRUE(backup.restoreFrom(backup.written));
    EXPECT_TRUE(sandbox().prompts.messages.empty());
}

// Blanks around a key are no part of it, as in a configuration: the restore sends what the file as written sends.
TEST(RestoredBackup, BlanksAroundAKeyRestoreAsTheKeyWithoutThem)
{
    SealedBackup backup;
    ASSERT_NO_FATAL_FAILURE(backup.save());
    const auto sent = [&backup] {
        std::map<QString, QByteArrayList> data;
        for (const QString& code : backup.sets())
            data[code] = backup.recorder.requestData(code);
        return data;
    };
    ASSERT_TRUE(backup.restoreFrom(backup.written));
    const std::map<QString, QByteArrayList> asWritten = sent();
    ASSERT_FALSE(asWritten.empty());

    QStringList spaced;
    for (const QString& line : backup.written) {
        if (line.startsWith("STNNAME=") || line.startsWith("UTCOFFSET=") || line.startsWith("PORT1BAUD="))
            spaced << ' ' + line.section('=', 0, 0) + " \t=" + line.section('=', 1);
        else
            spaced << line;
    }
    ASSERT_NE(spaced, backup.written);
    EXPECT_TRUE(backup.restoreFrom(spaced));
    EXPECT_TRUE(sandbox().prompts.messages.empty());
    EXPECT_EQ(sent(), asWritten);
}

// A key line past the end of a section's keys, or before the first header, belongs to no section: the reader takes
// nothing of it, so the restore sends nothing and names the line, as it does for a key that it does not know.
TEST(RestoredBackup, AKeyLineInNoSectionRestoresNothingAndIsToldWithItsLine)
{
    SealedBackup backup;
    ASSERT_NO_FATAL_FAILURE(backup.save());
    const qsizetype time = backup.written.indexOf("[TIME]");
    ASSERT_GE(time, 0);
    const qsizetype end = backup.written.indexOf(QString(), time);
    ASSERT_GT(end, time);
    const qsizetype offset = SealedBackup::lineOf(backup.written, "UTCOFFSET") - 3;
    ASSERT_GT(offset, time);
    ASSERT_LT(offset, end);
    struct Case {
        const char* name;
        qsizetype at; ///< where the line goes among those written
        QString line;
        QString told; ///< with the file's line number of the key line to follow
        qsizetype keyAt;
    };
    for (const Case& each :
         {Case{"another value of a key past its section", end + 1, "UTCOFFSET=3",
               "\"UTCOFFSET\" past the end of [TIME]", end + 1},
          Case{"a key that no section has past a section", end + 1, "FOO=1", "\"FOO\" past the end of [TIME]", end + 1},
          Case{"a key before the first header", 0, "STNNAME=x", "\"STNNAME\" before the first section", 0},
          Case{"a blank line before a key", offset, "", "\"UTCOFFSET\" past the end of [TIME]", offset + 1}}) {
        SCOPED_TRACE(each.name);
        QStringList lines = backup.written;
        lines.insert(each.at, each.line);
        EXPECT_FALSE(backup.restoreFrom(lines));
        ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
        const prompts::Message& told = sandbox().prompts.messages[0];
        EXPECT_EQ(told.text, "Unable to Restore");
        const QString expected = QStringLiteral("The parameter %1 on line %2 stands in no section; it is not read.")
                                     .arg(each.told)
                                     .arg(each.keyAt + 3);
        EXPECT_TRUE(told.details.contains(expected)) << told.details.toStdString();
        EXPECT_EQ(backup.sets(), QStringList());
    }
}

// Each value that a restore sends is refused where its page could not hold it as it stands or the recorder's field
// could not carry it; every refusal is named with its key, section and line, all in the one message, and nothing is
// sent.
TEST(RestoredBackup, AValueOutsideWhatItsPageOrItsFieldTakesIsRefusedWithItsKeyAndLineAndNothingIsSent)
{
    SealedBackup backup;
    ASSERT_NO_FATAL_FAILURE(backup.save());
    struct Told {
        const char* key;
        const char* section;
        QString what; ///< what follows the line
    };
    struct Case {
        std::vector<std::pair<QString, QString>> values;
        std::vector<Told> told;
    };
    const QString page = "that its page allows.";
    const QString field = "that the recorder's field can carry.";
    const auto outside = [](const char* value, const char* range, const QString& bound) {
        return QString(" holds %1, outside the range from %2 %3").arg(value, range, bound);
    };
    const auto tooLong = [](int length, int width) {
        return QString(" holds %1 characters, more than the %2 that the recorder's field can carry.")
            .arg(length)
            .arg(width);
    };
    const std::vector<Case> cases{
        {{{"SYSFREQ", "-60"}}, {{"SYSFREQ", "IDENTIFICATION", outside("-60", "0 to 65535", field)}}},
        {{{"NUMCG", "65536"}}, {{"NUMCG", "IDENTIFICATION", outside("65536", "0 to 65535", field)}}},
        {{{"STNNAME", QString(22, 'N')}}, {{"STNNAME", "IDENTIFICATION", tooLong(22, 21)}}},
        {{{"UNITID", QString(30, 'U')}}, {{"UNITID", "IDENTIFICATION", tooLong(30, 21)}}},
        {{{"SERNUM", QString(22, 'S')}}, {{"SERNUM", "IDENTIFICATION", tooLong(22, 21)}}},
        {{{"COMMENT", QString(22, 'C')}}, {{"COMMENT", "IDENTIFICATION", tooLong(22, 21)}}},
        {{{"RECHSTRIGMODE", "2"}}, {{"RECHSTRIGMODE", "RECTREND", outside("2", "0 to 1", page)}}},
        // A 16-bit field carries its bits written signed, as the backup writes them, or unsigned.
        {{{"RECHSSAMPLERATE", "65536"}}, {{"RECHSSAMPLERATE", "RECTREND", outside("65536", "-32768 to 65535", field)}}},
        {{{"RECLSENB", "-32769"}}, {{"RECLSENB", "RECTREND", outside("-32769", "-32768 to 65535", field)}}},
        // The recorder's trend part is live and its alarm on: the page sets its limit and its mode.
        {{{"TRENDALMLIM", "95"}}, {{"TRENDALMLIM", "RECTREND", outside("95", "10 to 90", page)}}},
        {{{"TRENDSTOPRECYCLE", "2"}}, {{"TRENDSTOPRECYCLE", "RECTREND", outside("2", "0 to 1", page)}}},
        {{{"RECRECACTION", "1"}, {"RECALMLIM", "50"}}, {{"RECALMLIM", "RECTREND", outside("50", "60 to 99", page)}}},
        {{{"SCADA_MODE", "6"}}, {{"SCADA_MODE", "COMMPORT", outside("6", "0 to 5", page)}}},
        {{{"SCADA_PARITY", "0"}}, {{"SCADA_PARITY", "COMMPORT", outside("0", "1 to 3", page)}}},
        {{{"SCADA_SLAVEADDR", "0"}}, {{"SCADA_SLAVEADDR", "COMMPORT", outside("0", "1 to 247", page)}}},
        {{{"SCADA_MODE", "3"}, {"SCADA_SLAVEADDR", "65520"}},
         {{"SCADA_SLAVEADDR", "COMMPORT", outside("65520", "0 to 65519", page)}}},
        {{{"SCADA_MODE", "3"}, {"SCADA_TIMEOUT", "2001"}},
         {{"SCADA_TIMEOUT", "COMMPORT", outside("2001", "0 to 2000", page)}}},
        {{{"SCADA_MODE", "4"}, {"SCADA_TCPIPPORT", "80"}},
         {{"SCADA_TCPIPPORT", "COMMPORT", outside("80", "1025 to 32767", page)}}},
        {{{"MODEM", "2"}}, {{"MODEM", "COMMPORT", outside("2", "0 to 1", page)}}},
        {{{"MODEMINIT", QString(102, 'M')}}, {{"MODEMINIT", "COMMPORT", tooLong(102, 101)}}},
        {{{"SCADA_MASTERIPADDR", "300.1.2.3"}},
         {{"SCADA_MASTERIPADDR", "COMMPORT", " holds \"300.1.2.3\", which is no value of its kind"}}},
        {{{"CONNECTIONMODE", "4"}}, {{"CONNECTIONMODE", "NOTIFY", outside("4", "0 to 3", page)}}},
        // The recorder notifies over the network: the page sets how often and how long it tries.
        {{{"REDIALINTERVAL", "4"}}, {{"REDIALINTERVAL", "NOTIFY", outside("4", "5 to 600", page)}}},
        {{{"MAXATTEMPTS", "21"}}, {{"MAXATTEMPTS", "NOTIFY", outside("21", "1 to 20", page)}}},
        {{{"NEWRCDNOTIFYFLAG", "2"}}, {{"NEWRCDNOTIFYFLAG", "NOTIFY", outside("2", "0 to 1", page)}}},
        {{{"MINPRIORITY", "4"}}, {{"MINPRIORITY", "NOTIFY", outside("4", "0 to 3", page)}}},
        {{{"PHONENUMBER", QString(33, '5')}}, {{"PHONENUMBER", "NOTIFY", tooLong(33, 32)}}},
        {{{"IPADDRESS", "192.0.2"}}, {{"IPADDRESS", "NOTIFY", " holds \"192.0.2\", which is no value of its kind"}}},
        // Every refusal is told, in the one message, in the order of the file.
        {{{"SYSFREQ", "-1"}, {"MODEM", "2"}, {"MAXATTEMPTS", "0"}, {"UTCOFFSET", "15"}, {"STNNAME", QString(22, 'N')}},
         {{"STNNAME", "IDENTIFICATION", tooLong(22, 21)},
          {"SYSFREQ", "IDENTIFICATION", outside("-1", "0 to 65535", field)},
          {"MODEM", "COMMPORT", outside("2", "0 to 1", page)},
          {"UTCOFFSET", "TIME", outside("15", "-12 to 14", page)},
          {"MAXATTEMPTS", "NOTIFY", outside("0", "1 to 20", page)}}},
    };
    for (const Case& each : cases) {
        const QStringList lines = backup.withValues(each.values);
        const std::string name = each.values.front().first.toStdString();
        EXPECT_FALSE(backup.restoreFrom(lines)) << name;
        EXPECT_EQ(backup.sets(), QStringList()) << name;
        if (sandbox().prompts.messages.size() != 1u) {
            ADD_FAILURE() << name << ": told " << sandbox().prompts.messages.size() << " messages";
            continue;
        }
        const prompts::Message& told = sandbox().prompts.messages[0];
        EXPECT_EQ(told.text, "Unable to Restore") << name;
        QStringList expected{QString("Nothing was sent. %1 holds what cannot be read:").arg(backup.path)};
        for (const Told& one : each.told)
            expected << QString("The parameter \"%1\" of [%2] on line %3")
                                .arg(one.key, one.section)
                                .arg(SealedBackup::lineOf(lines, one.key)) +
                            one.what;
        const QStringList details = told.details.split('\n');
        if (details.size() != expected.size()) {
            ADD_FAILURE() << told.details.toStdString();
            continue;
        }
        for (qsizetype line = 0; line < expected.size(); ++line)
            EXPECT_TRUE(details[line].startsWith(expected[line]))
                << details[line].toStdString() << "\n  not " << expected[line].toStdString();
    }
}

// The pages take some of the recorder's values as they stand, beyond what they let the user enter: a backup of a
// recorder that holds such values restores as it was made.
struct RecordersOwnValues : testing::TestWithParam<int>, SealedBackup {
    RecordersOwnValues() : SealedBackup({.commVersion = GetParam()}) {}
};

TEST_P(RecordersOwnValues, ABackupOfThemRestoresWithoutARefusal)
{
    linkwell::cIEDconfig service("Bay 4");
    linkwell::sICRecTrendParams recording;
    ASSERT_EQ(service.GetRecTrendSettings(recording), 0);
    const std::uint32_t perSecond = recording.highSpeed.sampleRate;
    // Beyond the page's 1 s of pre-trigger, 30 s of record, 900 s of low-speed record and 1800 s at most.
    recording.highSpeed.preTrigger = 2 * perSecond;
    recording.highSpeed.maximumLength = 60 * perSecond;
    recording.lowSpeed.normalLength = 1000 * perSecond;
    recording.lowSpeed.maximumLength = 2000 * perSecond;
    // A trend alarm that is off keeps a limit that the page would not take.
    recording.trend.alarm.enabled = 0;
    recording.trend.alarm.limit = 0;
    recording.storage.alarm.limit = 0;
    ASSERT_EQ(service.SetRecTrendSettings(recording), 0);
    // An unused notification.
    linkwell::sNotifyInfo unused;
    ASSERT_EQ(service.SetNotifyInfo(unused), 0);
    // DNP3 on the serial port from slave 0, and a rate of the recorder's own.
    linkwell::sCommParams ports;
    ASSERT_EQ(service.GetCommSettings(ports, GetParam()), 0);
    ports.scadaMode = cCommPort::Dnp3Serial;
    ports.scadaSlaveAddress = 0;
    ports.scadaTimeout = 0;
    ports.port2Baud = 4800;
    ASSERT_EQ(service.SetCommSettings(ports), 0);
    ASSERT_NO_FATAL_FAILURE(save());
    for (const char* line : {"REDIALINTERVAL=0", "MAXATTEMPTS=0", "TRENDALMLIM=0", "SCADA_SLAVEADDR=0"})
        EXPECT_TRUE(written.contains(line)) << line;

    const bool restored = restoreFrom(written);
    for (const prompts::Message& told : sandbox().prompts.messages)
        ADD_FAILURE() << told.text.toStdString() << ": " << told.details.toStdString();
    ASSERT_TRUE(restored);
    const QStringList sent = sets();
    for (const char* code : {"CNFGSUID", "CNFGSSPS", GetParam() >= 8 ? "CNFGSRTP" : "CNFGSPAR", "TIMESTCS", "CNFGSNFI"})
        EXPECT_TRUE(sent.contains(code)) << code;
    linkwell::sICRecTrendParams after;
    ASSERT_EQ(service.GetRecTrendSettings(after), 0);
    EXPECT_EQ(after.highSpeed.maximumLength, 60 * perSecond);
    EXPECT_EQ(after.lowSpeed.maximumLength, 2000 * perSecond);
}

// The backup writes a 16- or 32-bit word with its top bit set as a negative number, and names of the whole width of
// their field as they are: a restore puts back exactly what the recorder held.
TEST_P(RecordersOwnValues, WordsWithTheirTopBitSetAndTextsThatFillTheirFieldsComeBackAsTheyWere)
{
    linkwell::cIEDconfig service("Bay 4");
    keelson::sUnitIdent unit;
    ASSERT_EQ(service.GetUnitID(unit), 0);
    unit.serialNumber = "SN-0123456789-ABCDEFG"; // 21 characters
    unit.stationName = "Northfield 400kV West";
    ASSERT_EQ(service.SetUnitID(unit), 0);
    linkwell::sICRecTrendParams recording;
    ASSERT_EQ(service.GetRecTrendSettings(recording), 0);
    recording.lowSpeed.sampleRate = 40000;
    recording.highSpeed.ringBufferLength = 0xFFFFFFF0;
    ASSERT_EQ(service.SetRecTrendSettings(recording), 0);
    linkwell::sCommParams ports;
    ASSERT_EQ(service.GetCommSettings(ports, GetParam()), 0);
    ports.scadaBaud = 3'000'000'000u;
    ports.modemInit = QString(cCommPort::modemInitLength, 'M');
    ASSERT_EQ(service.SetCommSettings(ports), 0);
    // A notification that does not call, as erased memory holds it, with a number of the field's whole width.
    // Before the network's notification a recorder with a number calls: then the page sets how it retries.
    const bool calls = GetParam() < linkwell::since_version::networkNotification;
    linkwell::sNotifyInfo unused;
    unused.phoneNumber = "00441234567890123456789012345678"; // 32
    unused.redialInterval = calls ? 30 : 0xFFFFFFFF;
    unused.maxAttempts = calls ? 3 : 0xFFFFFFFF;
    ASSERT_EQ(service.SetNotifyInfo(unused), 0);
    ASSERT_NO_FATAL_FAILURE(save());
    for (const char* line : {"RECLSSAMPLERATE=-25536", "RECHSRBLEN=-16", "SCADA_BAUD=-1294967296"})
        EXPECT_TRUE(written.contains(line)) << line;

    // Someone changes the recorder meanwhile.
    keelson::sUnitIdent changedUnit = unit;
    changedUnit.serialNumber = changedUnit.stationName = "Other";
    ASSERT_EQ(service.SetUnitID(changedUnit), 0);
    linkwell::sICRecTrendParams changed = recording;
    changed.lowSpeed.sampleRate = 1440;
    changed.highSpeed.ringBufferLength = 1440;
    ASSERT_EQ(service.SetRecTrendSettings(changed), 0);
    linkwell::sCommParams changedPorts = ports;
    changedPorts.scadaBaud = 9600;
    ASSERT_EQ(service.SetCommSettings(changedPorts), 0);
    ASSERT_EQ(service.SetNotifyInfo(linkwell::sNotifyInfo{}), 0);

    const bool restored = restoreFrom(written);
    for (const prompts::Message& told : sandbox().prompts.messages)
        ADD_FAILURE() << told.text.toStdString() << ": " << told.details.toStdString();
    ASSERT_TRUE(restored);
    keelson::sUnitIdent unitAfter;
    ASSERT_EQ(service.GetUnitID(unitAfter), 0);
    EXPECT_EQ(unitAfter.serialNumber, unit.serialNumber);
    EXPECT_EQ(unitAfter.stationName, unit.stationName);
    linkwell::sICRecTrendParams after;
    ASSERT_EQ(service.GetRecTrendSettings(after), 0);
    EXPECT_EQ(after.lowSpeed.sampleRate, 40000);
    EXPECT_EQ(after.highSpeed.ringBufferLength, 0xFFFFFFF0u);
    linkwell::sCommParams portsAfter;
    ASSERT_EQ(service.GetCommSettings(portsAfter, GetParam()), 0);
    EXPECT_EQ(portsAfter.scadaBaud, 3'000'000'000u);
    EXPECT_EQ(portsAfter.modemInit, ports.modemInit);
    linkwell::sNotifyInfo notifyAfter;
    ASSERT_EQ(service.GetNotifyInfo(notifyAfter), 0);
    EXPECT_EQ(notifyAfter.phoneNumber, unused.phoneNumber);
    EXPECT_EQ(notifyAfter.redialInterval, unused.redialInterval);
    EXPECT_EQ(notifyAfter.maxAttempts, unused.maxAttempts);
}

INSTANTIATE_TEST_SUITE_P(CommVersions, RecordersOwnValues, testing::Values(204, 9, 7, 6, 0));

} // namespace
} // namespace zek::toolhall
