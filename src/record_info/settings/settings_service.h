// The settings text that a record carries, by section and key.
#pragma once

#include "record_info/settings/voran_service.h"

#include <QHash>
#include <QString>

namespace zek::brevet {

/// Unlike in a profile file, names are case-sensitive, and of two equal keys the later counts.
class CSettingsService {
public:
    explicit CSettingsService(const QString& text);
    CSettingsService(const CSettingsService&) = delete;

    /// Empty when there is no such key.
    QString getProperty(const QString& section, const QString& key) const;
    bool isMainKeyPresent(const QString& section) const { return m_sections.contains(section); }
    /// Reads the settings as a recorder's configuration.
    CVoranService voranService() const { return CVoranService(*this); }

private:
    QHash<QString, QHash<QString, QString>> m_sections;
};

} // namespace zek::brevet
