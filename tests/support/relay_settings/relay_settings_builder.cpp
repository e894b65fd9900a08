#include "support/relay_settings/relay_settings_builder.h"

#include "platform/core/crc.h"
#include "platform/core/text.h"

#include <array>
#include <stdexcept>

namespace zek::test {

RelaySettingsBuilder::RelaySettingsBuilder(int version) : m_version(version)
{
    set("ID", "SETTINGS_VERS", QString::number(version));
    set("ID", "STATIONNAME", "North Ridge");
    set("ID", "LINE", "Line 12");
    if (version >= 3) {
        set("ID", "CT_FORMAT", "2");
        set("ID", "FREQ", "60");
    }
    set("KDRVSYS", "BASE_MVA", "100.00");
    addLine();
    addZones("D21P");
    addZones("D21N");

    int number = 0;
    for (double blinder : {-20, -10, 10, 20})
        setInAllGroups("D68", format("R%d", ++number), blinder);
    if (version >= 2) {
        setInAllGroups("D21LOADIMP", "RESISTANCE", 20);
        setInAllGroups("D21LOADIMP", "REACTANCE", 15);
    }
}

RelaySettingsBuilder RelaySettingsBuilder::bare(int version)
{
    RelaySettingsBuilder builder(version);
    builder.m_profile = {};
    return builder.set("ID", "SETTINGS_VERS", QString::number(version));
}

void RelaySettingsBuilder::addLine()
{
    set("LINE", "VOLTAGE", "230.00");
    set("LINE", "CT_RATIO", "400.00");
    set("LINE", "PT_RATIO", "2000.00");
    const std::pair<const char*, double> values[] = {{"LENGTH", 100},  {"Z1_MAG", 14.4},   {"Z1_ANGLE", 80},
                                                     {"Z0_MAG", 36},   {"Z0_ANGLE", 70},   {"K0_OVERRIDE", 0},
                                                     {"K0_MAG", 0.51}, {"K0_ANGLE", -16.5}};
    for (const auto& [key, value] : values)
        setInAllGroups("LINE", key, value);
    setInAllGroups("SCHEME", "SELECT", 1);
}

void RelaySettingsBuilder::addZones(const QString& family)
{
    constexpr std::array forwardReaches{12, 18, 24, 2};
    constexpr std::array reverseReaches{0, 0, 3, 6};
    for (std::size_t zone = 0; zone < forwardReaches.size(); ++zone) {
        const QString section = family + QString::number(zone + 1);
        setInAllGroups(section, "ENAB", 1);
        setInAllGroups(section, "FWD_REACH", forwardReaches[zone]);
        setInAllGroups(section, "CHAR_ANGLE", 90);
        if (reverseReaches[zone] > 0)
            setInAllGroups(section, "REV_REACH", reverseReaches[zone]);
        if (family == "D21N" && m_version >= 7) {
            setInAllGroups(section, "R1", 4);
            setInAllGroups(section, "R2", 6);
        }
    }
}

int RelaySettingsBuilder::groupCount() const
{
    return m_version >= 6 ? 8 : 1;
}

RelaySettingsBuilder& RelaySettingsBuilder::set(const QString& section, const QString& key, const QString& value)
{
    m_profile.set(section, key, value);
    return *this;
}

RelaySettingsBuilder& RelaySettingsBuilder::setInAllGroups(const QString& section, const QString& key, double value)
{
    return set(section, key, QStringList(groupCount(), QString::number(value)).join(';'));
}

RelaySettingsBuilder& RelaySettingsBuilder::setInGroup(int group, const QString& section, const QString& key,
                                                       double value)
{
    if (group < 1 || group > groupCount())
        throw std::out_of_range("No such setting group");
    QStringList values = m_profile.text(section, key, "0").split(';');
    values.resize(groupCount(), "0");
    values[group - 1] = QString::number(value);
    return set(section, key, values.join(';'));
}

RelaySettingsBuilder& RelaySettingsBuilder::remove(const QString& section, const QString& key)
{
    m_profile.removeKey(section, key);
    return *this;
}

QByteArray RelaySettingsBuilder::bytes() const
{
    const QByteArray body = '\n' + m_profile.toBytes();
    return format("%04X\n", crc16(body)).toLatin1() + body;
}

QString RelaySettingsBuilder::save(const QString& path) const
{
    if (const Status status = replaceFile(path, bytes()); !status)
        throw std::runtime_error(status.error.toStdString());
    return path;
}

} // namespace zek::test
