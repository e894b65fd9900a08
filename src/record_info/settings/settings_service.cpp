#include "record_info/settings/settings_service.h"

namespace zek::brevet {

CSettingsService::CSettingsService(const QString& text)
{
    QHash<QString, QString>* section = nullptr;
    for (const QStringView rawLine : QStringView(text).split('\n')) {
        const QStringView line = rawLine.trimmed();
        if (const qsizetype close = line.indexOf(']'); line.startsWith('[') && close > 0) {
            const QString name = line.sliced(1, close - 1).trimmed().toString();
            section = m_sections.contains(name) ? nullptr : &m_sections[name];
        } else if (const qsizetype equals = line.indexOf('='); section && equals > 0 && !line.startsWith(';')) {
            section->insert(line.first(equals).trimmed().toString(), line.sliced(equals + 1).trimmed().toString());
        }
    }
}

QString CSettingsService::getProperty(const QString& section, const QString& key) const
{
    return m_sections.value(section).value(key);
}

} // namespace zek::brevet
