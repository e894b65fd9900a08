#include "device_comms/linked_recorder.h"
#include "device_comms/services/ied_config.h"
#include "device_comms/services/ied_password.h"
#include "platform/core/files.h"

#include <QDir>

namespace zek::linkwell {
namespace {

using testing::ElementsAre;

class SettingsOfVersion : public testing::TestWithParam<int> {
protected:
    const int version = GetParam();
    LinkedRecorder link{{.commVersion = version, .arguments = {"--status-flags=1"}}};
    cIEDconfig config{device};
};
INSTANTIATE_TEST_SUITE_P(Firmware, SettingsOfVersion, testing::Values(0, 3, 5, 7, 8, 204));

TEST_P(SettingsOfVersion, SurviveReadingChangingAndWriting)
{
    EXPECT_EQ(link.document.mIEDIdentification->statusFlags, version >= 9 ? 1 : 0);

    sCommParams ports;
    ASSERT_EQ(config.GetCommSettings(ports, version), 0);
    EXPECT_EQ(ports.port2Baud, 57600U);
    EXPECT_EQ(ports.modemInit, "M0S0=1");
    EXPECT_EQ(ports.scadaTimeout, version >= 1 ? 500U : 0U);
    EXPECT_EQ(ports.concentratorPort, version >= 7 ? 4712U : 0U);
    ports.modemInit = "ATZ";
    ASSERT_EQ(config.SetCommSettings(ports), 0);
    EXPECT_EQ(link.recorder.requestData("CNFGSSPS").first().size(), version >= 7 ? 284 : version >= 1 ? 134 : 130);
    sCommParams portsAgain;
    config.GetCommSettings(portsAgain, version);
    EXPECT_EQ(portsAgain, ports);

    sICRecTrendParams recording;
    ASSERT_EQ(config.GetRecTrendSettings(recording), 0);
    EXPECT_EQ(recording.trendResult, version < 4 ? 148 : 0);
    EXPECT_EQ(recording.trend.alarm.limit, version < 4 ? 0U : 85U);
    EXPECT_EQ(recording.storage.alarm.limit, version < 8 ? 80U : 90U);
    EXPECT_EQ(recording.highSpeed.preTrigger, 167U);
    EXPECT_EQ(recording.highSpeed.postTrigger, version < 6 ? 167U : 333U);
    EXPECT_EQ(recording.lowSpeed.ringBufferLength, 4000U);
    recording.highSpeed.sampleRate = 7680;
    ASSERT_EQ(config.SetRecTrendSettings(recording), 0);
    sICRecTrendParams recordingAgain;
    config.GetRecTrendSettings(recordingAgain);
    EXPECT_EQ(recordingAgain, recording);
    EXPECT_EQ(config.GetSampleRate(), 128);

    sNotifyInfo notify;
    ASSERT_EQ(config.GetNotifyInfo(notify), 0);
    EXPECT_EQ(notify.connectionMode, version >= 9 ? sNotifyInfo::Lan : sNotifyInfo::Modem);
    EXPECT_EQ(notify.minPriority, 2U);
    notify.maxAttempts = 9;
    ASSERT_EQ(config.SetNotifyInfo(notify), 0);
    sNotifyInfo notifyAgain;
    config.GetNotifyInfo(notifyAgain);
    EXPECT_EQ(notifyAgain, notify);
}

TEST(Settings, TheSmallBlocksAreReadAndWritten)
{
    LinkedRecorder link;
    cIEDconfig config(device);
    sUnitIdent unit;
    ASSERT_EQ(config.GetUnitID(unit), 0);
    unit.stationName = "Südfeld";
    EXPECT_EQ(config.SetUnitID(unit), 0);
    sUnitIdent unitAgain;
    config.GetUnitID(unitAgain);
    EXPECT_EQ(unitAgain, unit);

    sTimeCoord time;
    EXPECT_EQ(config.SetTimeCoord({.utcOffset = 5.5F, .showDst = 1}), 0);
    config.GetTimeCoord(time);
    EXPECT_EQ(time, (sTimeCoord{.utcOffset = 5.5F, .showDst = 1}));

    sICPmuModuleInfo pmu;
    QStringList channels;
    config.GetPMUInfo(pmu);
    config.GetPMUChannelsCfg(channels);
    EXPECT_EQ(pmu.minorVersion, 3);
    EXPECT_THAT(channels, ElementsAre("Line 2 V1", "", "Feeder I1"));

    sICRecTrendParams recording;
    link.recorder.planFault("CNFGSRTP", ReplyFault::Short, 0);
    EXPECT_EQ(config.SetRecTrendSettings(recording), 144);
    link.recorder.planFault("CNFGSNFI", ReplyFault::Refuse);
    EXPECT_EQ(config.SetNotifyInfo({}), 135);
    link.recorder.planFault("CNFGSSPS", ReplyFault::Refuse);
    EXPECT_EQ(config.SetCommSettings({}), 0x0187);
    EXPECT_THAT(sandbox().prompts.texts(), ElementsAre("IED returned FALSE"));
}

TEST(Settings, AFileIsSentLoadedAndFetchedAgain)
{
    LinkedRecorder link({.changePassword = "c", .servicePassword = "s"});
    cIEDconfig config(device);
    const QString file = sandbox().write("new.vcs", "new\r\nsettings\n");
    PasswordTypist user;
    EXPECT_EQ(config.PutSettingsFile(file), 147);
    EXPECT_THAT(link.recorder.requestCodes(), ElementsAre("SYSTLGIN"));

    user.answers = {"c"};
    EXPECT_EQ(config.PutSettingsFile(file), 0);
    EXPECT_THAT(link.recorder.requestCodes(), ElementsAre("SYSTLGIN", "CNFGGNSF", "CNFGLDST"));
    EXPECT_TRUE(config.mSettingsSent);
    sICSettingsInfo info;
    config.GetSettingsInfo(info);
    EXPECT_EQ(info.comment, "Load 1");

    keelson::cIEDDef definition;
    definition.configsFolder = QFileInfo(file).path();
    QString path;
    EXPECT_EQ(config.GetSettingsFile(definition, path), 0);
    EXPECT_EQ(path, sandbox().path("active.vcs"));
    EXPECT_EQ(contentsOf(path), contentsOf(file));

    // A name with folders in it keeps only its last component here; one that is nothing but folders is refused.
    path.clear();
    link.recorder.planReply("CNFGGASF", QByteArray("/system").leftJustified(101, '\0') +
                                            QByteArray("sub/../active.vcs").leftJustified(53, '\0'));
    EXPECT_EQ(config.GetSettingsFile(definition, path), 0);
    EXPECT_EQ(path, sandbox().path("active.vcs"));
    path.clear();
    link.recorder.planReply("CNFGGASF", QByteArray("/system").leftJustified(101, '\0') +
                                            QByteArray("sub/..").leftJustified(53, '\0'));
    EXPECT_EQ(config.GetSettingsFile(definition, path), 147);
}

TEST(Settings, ARefusedUploadIsAFailureAndNotACancel)
{
    LinkedRecorder link;
    cIEDconfig config(device);
    const QString file = sandbox().write("new.vcs", "new\r\nsettings\n");
    link.recorder.planDownloadFault("new.vcs", DownloadFault::Refuse, 0);
    EXPECT_EQ(config.PutSettingsFile(file), result::FtpFailed);
    EXPECT_FALSE(config.mSettingsSent);
    EXPECT_THAT(config.lastTransfer().failed, ElementsAre(true));
    EXPECT_FALSE(config.lastTransfer().cancelled);
    EXPECT_THAT(link.recorder.requestCodes(), testing::Not(testing::Contains("CNFGLDST")));
}

TEST(Passwords, TheFileStaysPrivateAndIsAlwaysRemoved)
{
    LinkedRecorder link;
    auto passwords = std::make_unique<cIEDpassword>(device);
    QString name;
    QString path;
    EXPECT_EQ(passwords->GetPasswordFileName(name), 146);
    EXPECT_EQ(passwords->GetPasswordFile(path), 146);

    const QDir folder(cIEDpassword::privateFolder());
    const QByteArray contents = QByteArray(20, '\0').append('\n').repeated(3);
    ASSERT_TRUE(replaceFile(folder.filePath(name), contents));
    EXPECT_EQ(passwords->PutPasswordFile(), 0);
    EXPECT_TRUE(folder.isEmpty());

    EXPECT_EQ(passwords->GetPasswordFileName(name), 0);
    EXPECT_EQ(passwords->GetPasswordFile(path), 0);
    EXPECT_EQ(contentsOf(path), contents);
    EXPECT_FALSE((QFile::permissions(path) | QFile::permissions(folder.path())) &
                 (QFile::ReadGroup | QFile::ReadOther));
    passwords.reset();
    EXPECT_FALSE(QFile::exists(path));

    link.document.mIEDIdentification->commVersion = 200;
    link.document.mIEDVersion.emplace("1.6");
    EXPECT_EQ(cIEDpassword(device).GetPasswordFileName(name), 147);
    link.document.mIEDVersion.emplace("1.7");
    EXPECT_EQ(cIEDpassword(device).GetPasswordFileName(name), 0);
}

} // namespace
} // namespace zek::linkwell
