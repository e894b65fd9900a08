#include "relay_settings/rules/element_checks.h"

#include "relay_settings/model/file_version.h"
#include "relay_settings/rules/logic_signals.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace zek::kdrv {
namespace {

using Signals = std::vector<Signal>;

Signals pick(int index, const std::vector<Signals>& choices)
{
    return index >= 0 && index < std::ssize(choices) ? choices[index] : Signals();
}

Signals signalsOf(Element element, int subIndex, int version)
{
    using enum Signal;
    const Side side = subIndex == MainSide ? MainSide : AuxSide;
    switch (element) {
    case Element::CommunicationScheme:
        return {SchemeTrip, SchemeSend};
    case Element::PhaseZone:
        return pick(subIndex,
                    {{Phase1Trip}, {Phase2Trip, Phase2Alarm}, {Phase3Trip, Phase3Alarm}, {Phase4Trip, Phase4Alarm}});
    case Element::GroundZone:
        return pick(
            subIndex,
            {{Ground1Trip}, {Ground2Trip, Ground2Alarm}, {Ground3Trip, Ground3Alarm}, {Ground4Trip, Ground4Alarm}});
    case Element::SyncCheck:
        return {SyncCheck};
    case Element::Undervoltage:
        return {side == MainSide ? MainUndervoltage : AuxUndervoltage};
    case Element::BreakerFailure:
        return pick(side, {{MainBreakerFailure1, MainBreakerFailure2}, {AuxBreakerFailure1, AuxBreakerFailure2}});
    case Element::LowSet:
        return {subIndex <= MainSide ? MainLowSet : AuxLowSet};
    case Element::PhaseOvercurrent:
        return {Trip50, Trip51, Alarm51};
    case Element::NeutralOvercurrent:
        return {Trip50N, Trip51N, Alarm51N};
    case Element::NegativeSequenceOvercurrent:
        return {Trip4650, Trip4651, Alarm4651};
    case Element::Overvoltage:
        return {side == MainSide ? MainOvervoltage : AuxOvervoltage};
    case Element::LossOfPotential:
        return {Alarm60};
    case Element::PowerSwing:
        return {OutOfStep, OuterBlinderAlarm, InnerBlinderAlarm};
    case Element::PowerSwingTrip:
        return version < CurrentVersion ? Signals{OutOfStep} : Signals();
    case Element::Recloser:
        return {MainReclose, AuxReclose, LeadLockout, FollowLockout};
    case Element::Frequency:
        return pick(subIndex, {{OverFrequency1}, {OverFrequency2}, {UnderFrequency1}, {UnderFrequency2}});
    case Element::DeadLinePickup:
        return {DeadLinePickup};
    case Element::ImpedanceCircle:
        return {ImpedanceCircle};
    default:
        return {};
    }
}

bool uses(const LogicEquation& equation, int number)
{
    return equation.enabled && std::ranges::find(equation.operands, number) != equation.operands.end();
}

/// One line for each DrvLogic that uses any of `outputs`.
QString drvLogicLines(const CZEKData& group, const Signals& outputs, int version)
{
    QString lines;
    for (int i = 0; i < DrvLogicCount; ++i) {
        const auto isUsed = [&](Signal signal) {
            const auto number = signalNumber(signal, version);
            return number && uses(group.drvLogic[i], *number);
        };
        if (std::ranges::any_of(outputs, isUsed))
            lines += QString("\t- DrvLogic %1\n").arg(i + 1);
    }
    return lines;
}

/// One line that lists the equations from index `first` on that use `number`; empty when none does.
template <typename Equations>
QString usersLine(const char* kind, const Equations& equations, int first, int number)
{
    QStringList users;
    for (int i = first; i < std::ssize(equations); ++i) {
        if (uses(equations[i], number))
            users << QString::number(i + 1);
    }
    return users.isEmpty() ? QString() : QString("\t- %1 %2\n").arg(kind, users.join(", "));
}

QString usersOfDrvLogic(const CZEKData& group, int index, int version)
{
    if (index < 0 || index >= DrvLogicCount)
        return {};
    const int input = group_input::FirstDrvLogic + index;
    const SchemeSettings& scheme = group.scheme;
    const Recloser& recloser = group.recloser;

    QString lines;
    if (scheme.select != BasicScheme && (scheme.receiver1Input == input || scheme.receiver2Input == input))
        lines += "\t- Scheme Selector\n";
    if (recloser.enabled && (recloser.mainBreakerInput == input || recloser.auxBreakerInput == input))
        lines += "\t- Device 79\n";
    lines += usersLine("DrvLogic", group.drvLogic, index + 1, *signalNumber(Signal::FirstDrvLogic, version) + index);
    lines += usersLine("Group Logic", group.groupLogic, 0, input);
    return lines;
}

QString usersOfGroupLogic(const CZEKData& group, int index)
{
    if (index < 0 || index >= GroupLogicCount || group.groupLogic[index].enabled)
        return {};
    return usersLine("Group Logic", group.groupLogic, index + 1, group_input::FirstGroupLogic + index);
}

bool actsThroughScheme(const DirectionalGroundElement& element)
{
    constexpr int SchemeOnly = 1;
    constexpr int SchemeAndTrip = 3;
    return element.actions == SchemeOnly || element.actions == SchemeAndTrip;
}

ElementUse appendLines(SMsg& message, const QString& lines, ElementUse use = InUse)
{
    message.text += lines;
    return lines.isEmpty() ? NotInUse : use;
}

} // namespace

ElementUse checkElementUse(const CZEKData& group, int version, SMsg& message)
{
    const bool current = version >= CurrentVersion;
    const Signals outputs = signalsOf(message.element, message.subIndex, version);
    switch (message.element) {
    case Element::CommunicationScheme:
        if (current && std::ranges::any_of(group.directionalGround, actsThroughScheme))
            return InUse;
        return appendLines(message, drvLogicLines(group, outputs, version), SchemeUsedByLogic);
    case Element::WeakInfeedInUse:
        return current && group.weakInfeed.enabled ? InUse : NotInUse;
    case Element::DrvLogic:
        return appendLines(message, usersOfDrvLogic(group, message.subIndex, version));
    case Element::GroupLogic: {
        const QString line = usersOfGroupLogic(group, message.subIndex);
        if (line.isEmpty())
            return NotInUse;
        message.text = line;
        return InUse;
    }
    default:
        return appendLines(message, drvLogicLines(group, outputs, version));
    }
}

int checkAuxCtUse(std::span<const CZEKData> groups, int version)
{
    int use = 0;
    for (const CZEKData& group : groups) {
        if (group.recloser.mode != 0 && (version < CurrentVersion || group.recloser.enabled == 1))
            use |= UsedByRecloser;
        if (group.breakerFailure[AuxSide].enabled)
            use |= UsedByBreakerFailure;
    }
    return use;
}

} // namespace zek::kdrv
