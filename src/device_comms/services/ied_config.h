// The service that fetches and changes the recorder's settings.
#pragma once

#include "device_comms/link/comm_base.h"

namespace zek::keelson {
class cIEDDef;
}

namespace zek::linkwell {

class cIEDconfig : public cCommBase {
public:
    explicit cIEDconfig(const QString& deviceName);

    /// An empty path becomes the recorder's name for the file, in the definition's configurations folder.
    Result GetSettingsFile(const keelson::cIEDDef& definition, QString& localPath);
    /// Uploads the file and has the recorder use it. `NoFileAccess` when the user lacks the CHANGE level; a failed
    /// upload gives `PutFile`'s result, `Cancelled` only for the user's cancel: after the upload (`mSettingsSent`),
    /// the recorder may still take the file into use.
    Result PutSettingsFile(const QString& localPath);
    Result GetSettingsInfo(sICSettingsInfo& info);

    Result GetSerialPortSettings(sCommDef& settings);
    Result GetSerialPortSettings1_x(sSerialPortDef1_x& settings);
    // These three report a refusal to the user.
    Result PutSerialPortSettings(const sCommDef& settings);
    Result PutSerialPortSettings1_x(const sSerialPortDef1_x& settings);
    Result SetCommSettings(const sCommDef& settings);

    Result SetUnitID(const sUnitIdent& unit);
    Result SetNotifyInfo(const sNotifyInfo& settings, AccessCheck access = AccessCheck::Apply);
    /// Writes the result of each part back into `settings`.
    Result SetRecTrendSettings(sICRecTrendParams& settings);

    /// The last send's file has been uploaded, whether or not the recorder then took it.
    bool mSettingsSent = false;

private:
    Result UseNewSettings();
    Result writePorts(const QByteArray& block);
    Result writeRecording(int speed, int version, const sRecordingParams& recording);
    Result writeOldTrend(const sTrendParams& trend);
};

} // namespace zek::linkwell
