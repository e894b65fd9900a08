#include "config_model/functions/base/voran_section.h"

namespace zek::voran {

cVoranSection::cVoranSection(QString name, eVoranCfgClass cfgClass) : CFilerSection(std::move(name), cfgClass) {}

cVoranSection& cVoranSection::LoadMeterDefinition(const QString& name, TypeFlags typeMask)
{
    m_meters.push_back({name, typeMask, static_cast<int>(m_meters.size())});
    return *this;
}

cVoranSection& cVoranSection::LoadStateDefinition(const QString& name, TypeFlags typeMask,
                                                  sStateChoice::ActionOf onEntering, sStateChoice::ActionOf onLeaving)
{
    if (!onLeaving)
        onLeaving = onEntering;
    m_states.push_back(
        {name, typeMask, static_cast<int>(m_states.size()), std::move(onEntering), std::move(onLeaving)});
    return *this;
}

} // namespace zek::voran
