// One saved configuration of the recorder, as the list shows it and as Edit and Load judge it.
#pragma once

#include "plugins/config_manager/core/settings_date.h"

#include "platform/core/files.h"

#include <QString>

#include <functional>

namespace zek::setkeeper {

/// What a converted file is for: to keep, or to be sent to a recorder at once.
enum class ConvertPurpose { Keep, Send };

/// What a conversion ends with. Every value but `Done` and `Declined` means the file could not be converted.
enum class ConvertResult {
    Done = 0,
    Failed = 1,
    Declined = 131,
    CannotOpen = 132,
    CannotRead = 133,
    CannotWrite = 134,
    BadCheckWord = 135,
    /// The configuration cannot be written at that version at all.
    Refused = 136,
};

/// Runs a write of the configuration model without showing its own reports; the caller reports the failure once.
bool writeUnreported(const std::function<bool()>& write);

/// Where a conversion put the converted settings, or why it could not.
struct ConvertedFile {
    QString path;
    /// After `CannotWrite`: the file that could not be written and the system's reason, when they are known.
    QString failure;
};

/// Shows what a conversion will lose; true to go on.
using ConfirmLosses = std::function<bool(const QStringList& losses)>;

class cConfigMgrLocalConfig {
public:
    /// Reads the file's [ID] section.
    explicit cConfigMgrLocalConfig(QString path);

    const QString& path() const { return m_path; }
    QString displayName() const;
    const cSettingsDate& settingsDate() const { return m_date; }
    const QString& comment() const { return m_comment; }
    int settingsVersion() const { return m_version; }
    /// The channel-group count of the older recorders, or 3 and 4 for the 18- and 36-channel ones.
    int generation() const { return m_generation; }
    int systemFrequency() const { return m_frequency; }

    /// Reads the [ID] section again when the file has changed since it was read; true when it had.
    bool refresh();
    /// False once the file is gone.
    bool exists() const;
    /// Points the entry at the file after a rename, which leaves the contents as they were.
    void moved(QString path);

    /// SAMPLE_RATE through the configuration model; the default rate when the file cannot be read.
    int ReadSampleRate() const;
    /// True when the first channel group records continuously on at least one input.
    bool IsCDRDefined() const;
    /// Before the file goes to a recorder as its own bytes: asks about each value that does not read whole, which
    /// the recorder would get as it stands. A file that cannot be read asks nothing here.
    bool confirmSendAsItStands() const;
    /// Rewrites the file for a recorder of that version and generation. The new file is written beside the old one
    /// and renamed over it, so a failure leaves the old file whole.
    /// A file read in part is converted only if the user agrees, asked in the words of what the conversion is for.
    /// For a send it is never written over, since the question spoke only of the send: the converted settings go to
    /// `sendCopy` instead, and without one nothing is written (`CannotWrite`). `converted` tells which file holds
    /// them, or why it could not be written.
    ConvertResult ConvertToVersion(int version, int generation, const ConfirmLosses& confirm,
                                   ConvertPurpose purpose = ConvertPurpose::Keep, const QString& sendCopy = {},
                                   ConvertedFile* converted = nullptr);

private:
    void read();

    QString m_path;
    FileStamp m_stamp;
    cSettingsDate m_date;
    QString m_comment;
    int m_version = 0;
    int m_generation = 0;
    int m_frequency = 60;
};

} // namespace zek::setkeeper
