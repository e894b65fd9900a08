// Makes the texts and files of K-DRV line relay settings for tests, without the library that reads them.
#pragma once

#include "platform/core/profile.h"

#include <QByteArray>
#include <QString>

namespace zek::test {

/// Starts with a typical line, the same in every setting group:
///
/// - 230 kV, 60 Hz, 100 MVA, PT ratio 2000, CT ratio 400;
/// - Z1 14.4 ohms at 80 degrees, Z0 36 ohms at 70 degrees, K0 0.51 at -16.5 degrees and not overridden;
/// - phase and ground zones 1 to 4 enabled: circles with forward reaches 12, 18, 24 and 2, and reverse reaches 3 and 6
///   in zones 3 and 4; in version 7 the resistive reaches are R1 4 and R2 6;
/// - blinders at -20, -10, 10 and 20 ohms, and from version 2 a load of 20 + j15 ohms.
///
///     RelaySettingsBuilder(7).setInGroup(3, "D21P1", "FWD_REACH", 9.5).save(sandbox().path("line.kqs"));
class RelaySettingsBuilder {
public:
    explicit RelaySettingsBuilder(int version = 7);
    /// Nothing but [ID] SETTINGS_VERS.
    static RelaySettingsBuilder bare(int version);

    /// The key's text as it will stand in the file.
    RelaySettingsBuilder& set(const QString& section, const QString& key, const QString& value);
    /// A group setting: one value before version 6, else a list of eight.
    RelaySettingsBuilder& setInAllGroups(const QString& section, const QString& key, double value);
    /// `group` counts from 1; the other groups keep their values.
    RelaySettingsBuilder& setInGroup(int group, const QString& section, const QString& key, double value);
    RelaySettingsBuilder& remove(const QString& section, const QString& key);

    /// The file's bytes with a valid check line; also what a record keeps as its settings text.
    QByteArray bytes() const;
    /// Writes the file and gives `path`. Throws when it cannot.
    QString save(const QString& path) const;

private:
    void addLine();
    void addZones(const QString& family);
    int groupCount() const;

    int m_version;
    Profile m_profile;
};

} // namespace zek::test
