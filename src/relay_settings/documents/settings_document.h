// What the settings documents of all file versions have in common: reading, saving and the numbered data access.
#pragma once

#include "platform/core/archive.h"
#include "platform/core/profile.h"
#include "relay_settings/documents/data_ids.h"
#include "relay_settings/file/section.h"
#include "relay_settings/file/setting_table.h"
#include "relay_settings/model/relay_settings.h"
#include "relay_settings/model/zek_data.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace zek::kdrv {

/// Thrown by storing a document in an archive when the user declines to send one that was read in part: nothing of
/// it has been stored.
class SendDeclined : public std::runtime_error {
public:
    SendDeclined() : std::runtime_error("The settings were read only in part, and were not sent.") {}
};

class SettingsDocument : public Serializable {
public:
    /// The document's own file version, 1 to 7, whatever the file that it has read says.
    int version() const { return m_version; }

    RelaySettings& relay() { return m_relay; }
    const RelaySettings& relay() const { return m_relay; }
    /// One setting group in versions 1 to 5, else eight.
    std::span<CZEKData> groups() { return m_groups; }
    std::span<const CZEKData> groups() const { return m_groups; }
    /// The only group, or the selected one of eight; null while none is selected.
    virtual const CZEKData* workingGroup() const = 0;
    /// That of the working group; a version-1 file has none.
    std::optional<LoadImpedance> loadImpedance() const;

    /// Reads a file without looking at its check line. False, after a message, for one of another version.
    bool ReadFromINIFile(const QString& path);
    /// Writes every key into the file, leaving its other lines, the check line too, as they are.
    bool WriteToINIFile(const QString& path);

    /// The values of the last file read that did not read whole and that have not been set since, each named with
    /// its key, section, group and line: a write gives them the defaults that they took.
    QStringList unreadValues() const;
    bool isReadInPart() const { return !unreadValues().isEmpty(); }
    /// Every write of a document read in part asks first, No the default; true to go on.
    bool confirmWrite() const;
    /// The same for a send.
    bool confirmSend() const;
    /// The same on INI text that is already parsed.
    bool read(const Profile& profile);
    void write(Profile& profile);
    /// One part of the file. Only the identification can be refused.
    bool readSection(Section section, const Profile& profile);
    void writeSection(Section section, Profile& profile);

    /// Fills the document from its version's defaults file in the program's folder.
    bool OnNewDocument();
    bool OnOpenDocument(const QString&) { return true; }
    /// Stamps the date and replaces the file, with a new check line: keys that the document does not know are gone.
    /// A read-only file, empty or not, is reported and stays. Like every write of the document to a file, it asks
    /// first when the document was read in part, and writes nothing on No.
    bool OnSaveDocument(const QString& path);

    /// Tests the check line, reads the file and calculates the limits.
    bool loadFromFile(const QString& path);
    /// Like a save, but what the file has besides the document's keys stays.
    bool storeInFile(const QString& path);
    /// The archive holds the bytes of a settings file. Storing one read in part asks first, and throws
    /// `SendDeclined` on No.
    void Serialize(Archive& archive) override;

    /// Whether to go on and read the file: its check line agrees, or the user wants it all the same.
    static bool IsValidCRC(const QString& path);

    /// Calculates the limits of the settings.
    virtual void CalculateMinMax();

    /// `id` is a `DataId`; 0 for one that the document does not have.
    virtual DataWord WMGetData(unsigned id, DataWord arg = 0);
    /// `kind` is a `Query`.
    DataWord WMIs(unsigned kind, DataWord arg = 0) const;

    /// `text` cut to so many characters after its first point.
    static QString DecimalPlace(const QString& text, int decimals);
    /// Cuts the QString at `text` in place and gives 0; one without a point stays, and `text` is given back.
    static DataWord DecimalPlace(unsigned decimals, DataWord text);

    void SetValid(bool valid) { m_valid = valid; }
    bool IsValidDocument() const { return m_valid; }
    virtual void SetFlag(short flag) { m_flag = flag; }
    short GetFlag() const { return m_flag; }
    void SetFontSizeFlag(int flag) { m_fontSizeFlag = flag; }

protected:
    SettingsDocument(int version, int groupCount);

    /// In the order of a saved file.
    virtual std::vector<Section> sections() const = 0;
    /// The blocks of `group` that every version hands out.
    static DataWord commonGroupData(unsigned id, CZEKData& group);
    void stampSettingsDate();
    /// After a write to `path` that the user allowed: the document's own file now holds what the document holds.
    void written(const QString& path);

private:
    struct Unread {
        Section part;
        UnreadSetting value;
        /// In the file, from 1; 0 when not known.
        int line = 0;
    };

    bool isStillUnread(const Unread& unread) const;
    void noteGivenValues();
    void findLines(QByteArrayView contents);

    SettingTable table(Section section);
    bool acceptVersion(const Profile& profile);
    bool load(const Profile& profile);
    QByteArray stampedFile(Profile base);
    bool writeFile(const QString& path, QByteArrayView contents);

    int m_version;
    RelaySettings m_relay;
    std::vector<CZEKData> m_groups;
    SystemLimits m_systemLimits;
    RecordLimits m_recordLimits;
    bool m_valid = true;
    int m_fontSizeFlag = 1;
    short m_flag = 0;
    std::vector<Unread> m_unread;
    QString m_path;
};

} // namespace zek::kdrv
