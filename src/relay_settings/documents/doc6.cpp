#include "relay_settings/documents/doc6.h"

#include "relay_settings/file/logic_tables.h"
#include "relay_settings/file/relay_tables.h"
#include "relay_settings/file/settings_file.h"
#include "relay_settings/file/value_lists.h"
#include "relay_settings/model/file_version.h"
#include "relay_settings/rules/logic_signals.h"

#include <algorithm>

namespace zek::kdrv {
namespace {

void setAllGroups(Profile& profile, const QString& section, const QString& key, const QString& value)
{
    profile.set(section, key, QStringList(GroupCount, value).join(';'));
}

void addDirectionalGroundElement(Profile& profile, const QString& section, const QString& direction)
{
    setAllGroups(profile, section, "ACTIONS", "0");
    setAllGroups(profile, section, "DIRECTION", direction);
    setAllGroups(profile, section, "3I0_PICKUP", "1.0");
    setAllGroups(profile, section, "PICKUP_DELAY", "0.020");
}

void addResistiveReaches(Profile& profile)
{
    static constexpr std::array<const char*, ZoneCount> reaches{"4.00", "6.00", "8.00", "4.00"};
    for (int zone = 0; zone < ZoneCount; ++zone) {
        const QString section = QString("D21N%1").arg(zone + 1);
        setAllGroups(profile, section, "CHAR_TYPE", "0");
        setAllGroups(profile, section, "R1", reaches[zone]);
        setAllGroups(profile, section, "R2", reaches[zone]);
    }
}

void renumberOperands(Profile& profile)
{
    for (int number = 1; number <= DrvLogicCount; ++number) {
        const QString section = QString("DRVLOGIC%1").arg(number);
        for (const char* key : {"A", "B", "C", "D", "E"}) {
            GroupValues<int> operands = ReadIntList(section, key, "0", profile);
            std::ranges::transform(operands, operands.begin(), operandFromVersion6);
            WriteIntList(section, key, operands, profile);
        }
    }
}

void renameOutputMatrixRows(Profile& profile)
{
    const QStringList oldKeys = outputMatrixKeys(FirstEightGroupVersion);
    const QStringList newKeys = outputMatrixKeys(CurrentVersion);
    for (int row = 0; row < OutputMatrixRowCount; ++row) {
        if (oldKeys[row] == newKeys[row])
            continue;
        profile.set(OutputMatrixSection, newKeys[row], profile.text(OutputMatrixSection, oldKeys[row]));
        profile.removeKey(OutputMatrixSection, oldKeys[row]);
    }
}

} // namespace

ZEK_DEFINE_CLASS(cDoc6, 0);

cDoc6::cDoc6() : CSettingGroupDocBase(FirstEightGroupVersion) {}

bool cDoc6::FileConversion(const QString& path, int targetVersion)
{
    if (targetVersion != CurrentVersion || !confirmWrite())
        return false;
    stampSettingsDate();
    Profile profile;
    SixToSeven(profile);
    profile.set("ID", "SETTINGS_VERS", QString::number(CurrentVersion));
    if (!writeSettingsFile(path, withCheckLine(std::move(profile))))
        return false;
    written(path);
    return true;
}

void cDoc6::SixToSeven(Profile& profile)
{
    write(profile);
    profile.set("ID", "IGNORE_SERNUM", "0");
    profile.removeSection("SCADAPTNAMES");
    relayTable(Section::VirtualInputNames, CurrentVersion, relay(), groups()).write(profile);
    addDirectionalGroundElement(profile, "D50N_67F", "1");
    addDirectionalGroundElement(profile, "D50N_67R", "2");
    addResistiveReaches(profile);
    renumberOperands(profile);
    renameOutputMatrixRows(profile);
}

} // namespace zek::kdrv
