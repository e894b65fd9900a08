#include "config_model/filer/filer_container.h"

#include "config_model/rules/settings_version.h"

namespace zek::voran {

const CFilerSection* cFilerContainer::GetSection(int classNumber) const
{
    return m_sections.GetSection(classNumber);
}

QString cFilerContainer::ErrorString(eFilerError error)
{
    return strFilerError.at(static_cast<std::size_t>(error));
}

int cFilerContainer::GetMeterSize(int version)
{
    if (settings_version::isR2(version))
        return version < settings_version::withDC ? 235 : 244;
    return version < settings_version::withPMU ? 488 : 524;
}

std::unique_ptr<CFiler> cFilerContainer::ConstructChild(int /*classNumber*/)
{
    return nullptr;
}

void cFilerContainer::place(int classNumber, std::unique_ptr<CFiler> object)
{
    instances(classNumber).push_back(std::move(object));
}

std::vector<const CFiler*> cFilerContainer::objectsToWrite(int classNumber) const
{
    const auto found = m_instances.find(classNumber);
    return found == m_instances.end() ? std::vector<const CFiler*>() : addressesOf(found->second);
}

} // namespace zek::voran
