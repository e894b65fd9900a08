#include "record_info/settings/voran_service.h"

#include "config_model/module_table.h"
#include "platform/core/text.h"
#include "record_info/settings/settings_service.h"

#include <cmath>
#include <numbers>

namespace zek::brevet {
namespace {

constexpr int groupCount = 2;

double degreesOf(double resistance, double reactance)
{
    return std::atan2(reactance, resistance) * 180 / std::numbers::pi;
}

} // namespace

struct CVoranService::Family {
    const char* name;
    int perGroup;
};

const CVoranService::Family CVoranService::analogInputs{"ANALOG_INPUT", 18};
const CVoranService::Family CVoranService::digitalInputs{"DIGITAL_INPUT", 32};
const CVoranService::Family CVoranService::faultLocators{"FAULT_LOCATOR", 5};

/// Newer recorders keep everything in group 1; older ones count from 1 again in group 2.
QString CVoranService::sectionOf(const Family& family, int number) const
{
    const QString inFirstGroup = format("%s1-%d", family.name, number);
    return isChannelConfigured(inFirstGroup) ? inFirstGroup : format("%s2-%d", family.name, number - family.perGroup);
}

QString CVoranService::analogValue(int input, const char* key) const
{
    return m_settings.getProperty(sectionOf(analogInputs, input + 1), key);
}

QString CVoranService::digitalValue(int input, const char* key) const
{
    return m_settings.getProperty(sectionOf(digitalInputs, input + 1), key);
}

bool CVoranService::isChannelConfigured(const QString& section) const
{
    return m_settings.isMainKeyPresent(section);
}

int CVoranService::GetNoOfBanks() const
{
    return leadingInt(m_settings.getProperty("ID", "NUM_BANKS"));
}

CVoranService::DigitalStates CVoranService::getDigitalState(int input) const
{
    return {digitalValue(input, "ACTIVE_STR"), digitalValue(input, "INACTIVE_STR")};
}

CVoranService::InputName CVoranService::getDigitalEleDesc(int input) const
{
    return {digitalValue(input, "ELEMENT"), digitalValue(input, "DESC")};
}

std::optional<int> CVoranService::getDigChNo(const QString& element, const QString& description) const
{
    for (int input = 0; input < groupCount * digitalInputs.perGroup; ++input) {
        if (!isChannelConfigured(sectionOf(digitalInputs, input + 1)))
            continue;
        const InputName name = getDigitalEleDesc(input);
        if (equalsIgnoreCase(name.element, element) && equalsIgnoreCase(name.description, description))
            return input;
    }
    return std::nullopt;
}

CVoranService::ReferenceInput CVoranService::referenceOf(int group) const
{
    const int inputCount = (group == 1 ? groupCount : 1) * analogInputs.perGroup;
    int index = leadingInt(m_settings.getProperty(format("CH_GRP%d-1", group), "REF_ANA"));
    if (index < 0 || index >= inputCount)
        index = 0;

    const QString section = format("%s%d-%d", analogInputs.name, group, index + 1);
    QStringList parts;
    for (const char* key : {"ELEMENT", "TYPE", "DESC"})
        parts.append(m_settings.getProperty(section, key));
    return {parts.join('.'), index};
}

CVoranService::ReferenceInput CVoranService::GetGroup1RefAngle() const
{
    return referenceOf(1);
}

CVoranService::ReferenceInput CVoranService::GetGroup2RefAngle() const
{
    return GetNoOfBanks() > 1 || isChannelConfigured("CH_GRP2-1") ? referenceOf(2) : ReferenceInput{};
}

double CVoranService::GetAngleOffset(int input, orsel::ChannelType type) const
{
    return type == orsel::ChannelType::FaultAnalog ? leadingDouble(analogValue(input, "ANGLE_OFFSET")) : 0;
}

double CVoranService::GetPhaseError(int input, orsel::ChannelType type) const
{
    return type == orsel::ChannelType::FaultAnalog ? leadingDouble(analogValue(input, "PHASE_ERR")) : 0;
}

int CVoranService::GetAnalogCTModuleRating(int input) const
{
    const bool isCurrent = analogValue(input, "TYPE").contains('I');
    return isCurrent ? leadingInt(analogValue(input, "INPUT_MODULE")) : voran::standardCurrentModule;
}

std::optional<CVoranService::CFaultLoc> CVoranService::GetFaultLocatorData(int locator) const
{
    if (locator < 1 || locator > groupCount * faultLocators.perGroup)
        return std::nullopt;
    const QString section = sectionOf(faultLocators, locator);
    if (!isChannelConfigured(section))
        return std::nullopt;

    const auto number = [&](const char* key) { return leadingDouble(m_settings.getProperty(section, key)); };
    return CFaultLoc{number("LENGTH"), m_settings.getProperty(section, "UNIT"),
                     number("R1"),     number("X1"),
                     number("R0"),     number("X0")};
}

double CVoranService::CFaultLoc::GetZ1Mag() const
{
    return std::hypot(R1, X1);
}

double CVoranService::CFaultLoc::GetZ0Mag() const
{
    return std::hypot(R0, X0);
}

double CVoranService::CFaultLoc::GetZ1Ang() const
{
    return degreesOf(R1, X1);
}

double CVoranService::CFaultLoc::GetZ0Ang() const
{
    return degreesOf(R0, X0);
}

} // namespace zek::brevet
