#include "config_model/fields/module_type.h"

#include "config_model/module_table.h"
#include "config_model/rules/settings_version.h"

#include <QStringList>

namespace zek::voran {

namespace {

constexpr int partNumberLength = 6;

QString toText(std::string_view text)
{
    return QString::fromLatin1(text.data(), std::ssize(text));
}

} // namespace

cModuleType::cModuleType(int row)
{
    ReadResource(row);
}

bool cModuleType::ConvertIn(CFiler&, const QString& text, int)
{
    if (SetModuleType(text) || text.isEmpty())
        return true;
    m_foreign = true;
    m_typeMask = type_mask::analog;
    m_name = text;
    m_oldName = text;
    return true;
}

std::optional<QString> cModuleType::ConvertOut(const CFiler&, int version, int) const
{
    return m_foreign || version < settings_version::withDC ? m_oldName : m_name.left(partNumberLength);
}

void cModuleType::Initialize()
{
    *this = cModuleType();
}

bool cModuleType::ReadResource(int row)
{
    if (row < 1 || row > std::ssize(moduleTable))
        return false;

    const ModuleRow& entry = moduleTable[row - 1];
    m_name = QString::number(entry.partNumber) + ' ' + toText(entry.description);
    m_oldName = toText(entry.oldName);
    m_typeMask = entry.typeMask;
    m_nominal = entry.nominal;
    m_unit = toText(entry.unit);
    m_maximum = entry.maximum;
    m_minimum = entry.minimum;
    m_phaseError = entry.phaseError;
    m_foreign = false;
    return true;
}

bool cModuleType::DecodeString(const QString& text)
{
    enum Field { Name, OldName, Mask, Nominal, Unit, Maximum, Minimum, PhaseError, fieldCount };

    const QStringList fields = text.split(',');
    if (fields.size() < fieldCount || text.startsWith('\n'))
        return false;

    const auto textOf = [&](Field field) { return fields[field] == "*" ? QString() : fields[field]; };
    bool allConverted = false;
    const auto numberOf = [&](Field field) {
        bool converted = false;
        const float number = fields[field].toFloat(&converted);
        allConverted = allConverted && converted;
        return number;
    };

    cModuleType decoded;
    decoded.m_typeMask = fields[Mask].toUInt(&allConverted, 16);
    decoded.m_name = textOf(Name);
    decoded.m_oldName = textOf(OldName);
    decoded.m_unit = textOf(Unit);
    decoded.m_nominal = numberOf(Nominal);
    decoded.m_maximum = numberOf(Maximum);
    decoded.m_minimum = numberOf(Minimum);
    decoded.m_phaseError = numberOf(PhaseError);
    if (allConverted)
        *this = decoded;
    return allConverted;
}

bool cModuleType::SetModuleType(const QString& text)
{
    // `text` may be one of this module's own names.
    cModuleType candidate;
    for (int row = 1; !text.isEmpty() && candidate.ReadResource(row); ++row) {
        if (candidate.m_name.left(partNumberLength) == text.left(partNumberLength) || candidate.m_oldName == text) {
            *this = candidate;
            return true;
        }
    }
    Initialize();
    return false;
}

bool cModuleType::IsProgrammed() const
{
    return m_typeMask == programmableModuleMask;
}

} // namespace zek::voran
