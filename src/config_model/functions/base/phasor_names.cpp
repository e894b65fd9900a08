// The names under which a function, its meters and its states are shown.
#include "config_model/functions/base/phasor.h"

#include "config_model/functions/base/voran_section.h"
#include "config_model/voran_cfg.h"

namespace zek::voran {

namespace {

/// An R3 recorder has two frequency functions in its one group; an R2 recorder has one in each group.
bool numbersItsFrequencies(const CVoranCfg* configuration)
{
    return configuration && configuration->iedGeneration() >= generation::r3With18Channels;
}

} // namespace

QString CPhasor::GetTypeDescText() const
{
    if (functionClass() == FrequencyClass)
        return QString("Frequency %1").arg(numbersItsFrequencies(configuration()) ? m_channel : 1);
    return type() ? type()->name + descriptionSuffix() : QString();
}

QString CPhasor::GetName() const
{
    if (functionClass() == FrequencyClass)
        return numbersItsFrequencies(configuration()) ? GetTypeDescText() : frequencyName();
    if (element() && type())
        return GetElementName() + ':' + GetTypeDescText();

    const QString singular = QString(classTable[functionClass()].displayName).chopped(1);
    return singular + ' ' + QString::number(GetUserChannelNumber());
}

QString CPhasor::GetMeterName(const sMeterChoice& meter) const
{
    if (functionClass() == FrequencyClass)
        return frequencyName();
    if (!element() || !type())
        return {};

    const QString prefix = functionClass() == WattsVarsClass ? "" : type()->shortName;
    return GetElementName() + ':' + prefix + meter.name + descriptionSuffix();
}

QString CPhasor::GetMeterName(int index) const
{
    const std::vector<sMeterChoice>& meters = schema().meters();
    return index >= 0 && index < std::ssize(meters) ? GetMeterName(meters[index]) : QString();
}

QString CPhasor::GetStateName(const sStateChoice& state) const
{
    const QString suffix = state.name.isEmpty() ? QString() : '[' + state.name + ']';
    if (functionClass() == FrequencyClass)
        return frequencyName() + suffix;
    if (!element() || !type())
        return {};
    return GetElementName() + ':' + type()->shortName + descriptionSuffix() + suffix;
}

QString CPhasor::GetStateName(int index) const
{
    const std::vector<sStateChoice>& states = schema().states();
    return index >= 0 && index < std::ssize(states) ? GetStateName(states[index]) : QString();
}

QString CPhasor::frequencyName() const
{
    return QString("Group %1 %2").arg(groupIndex() + 1).arg(GetTypeDescText());
}

QString CPhasor::descriptionSuffix() const
{
    return m_description.isEmpty() ? QString() : ':' + m_description;
}

} // namespace zek::voran
