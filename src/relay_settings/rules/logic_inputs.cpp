#include "relay_settings/rules/logic_inputs.h"

#include "relay_settings/model/file_version.h"
#include "relay_settings/rules/logic_signals.h"

#include <algorithm>
#include <span>

namespace zek::kdrv {
namespace {

constexpr int AlwaysThere = 1;

struct ElementSignal {
    const char* text;
    Signal signal;
    int state;
};

std::vector<ElementSignal> elementSignals(const CZEKData& group, int version)
{
    const bool current = version >= CurrentVersion;
    const PhaseZones& phase = group.phaseZones;
    const GroundZones& ground = group.groundZones;
    const SyncCheck& sync = group.syncCheck;
    const bool syncCheck = sync.enabled || sync.deadMainLiveAux || sync.liveMainDeadAux || sync.deadMainDeadAux;
    const bool powerSwing = group.powerSwing.mode != 0;
    const bool scheme = group.scheme.select != BasicScheme;
    return {
        {"21P1 Trip", Signal::Phase1Trip, phase[0].enabled},
        {"21P2 Trip", Signal::Phase2Trip, phase[1].enabled},
        {"21P2 Alarm", Signal::Phase2Alarm, phase[1].enabled},
        {"21P3 Trip", Signal::Phase3Trip, phase[2].enabled},
        {"21P3 Alarm", Signal::Phase3Alarm, phase[2].enabled},
        {"21P4 Trip", Signal::Phase4Trip, phase[3].enabled},
        {"21P4 Alarm", Signal::Phase4Alarm, phase[3].enabled},
        {"21N1 Trip", Signal::Ground1Trip, ground[0].enabled},
        {"21N2 Trip", Signal::Ground2Trip, ground[1].enabled},
        {"21N2 Alarm", Signal::Ground2Alarm, ground[1].enabled},
        {"21N3 Trip", Signal::Ground3Trip, ground[2].enabled},
        {"21N3 Alarm", Signal::Ground3Alarm, ground[2].enabled},
        {"21N4 Trip", Signal::Ground4Trip, ground[3].enabled},
        {"21N4 Alarm", Signal::Ground4Alarm, ground[3].enabled},
        {"25/27/59 Sync Check", Signal::SyncCheck, syncCheck},
        {"27 Main Undervoltage", Signal::MainUndervoltage, group.undervoltage[MainSide].enabled},
        {"27 Aux. Undervoltage", Signal::AuxUndervoltage, group.undervoltage[AuxSide].enabled},
        {"50BF Main-1 Trip", Signal::MainBreakerFailure1, group.breakerFailure[MainSide].enabled},
        {"50BF Main-2 Trip", Signal::MainBreakerFailure2, group.breakerFailure[MainSide].enabled},
        {"50BF Aux-1 Trip", Signal::AuxBreakerFailure1, group.breakerFailure[AuxSide].enabled},
        {"50BF Aux-2 Trip", Signal::AuxBreakerFailure2, group.breakerFailure[AuxSide].enabled},
        {"50LS Main", Signal::MainLowSet, group.lowSet[MainSide].enabled},
        {"50LS Aux.", Signal::AuxLowSet, group.lowSet[AuxSide].enabled},
        {"50 Trip", Signal::Trip50, group.overcurrent[PhaseOvercurrent].enabled},
        {"51 Trip", Signal::Trip51, group.overcurrent[PhaseOvercurrent].enabled},
        {"51 Alarm", Signal::Alarm51, group.overcurrent[PhaseOvercurrent].enabled},
        {"50N Trip", Signal::Trip50N, group.overcurrent[NeutralOvercurrent].enabled},
        {"51N Trip", Signal::Trip51N, group.overcurrent[NeutralOvercurrent].enabled},
        {"51N Alarm", Signal::Alarm51N, group.overcurrent[NeutralOvercurrent].enabled},
        {"46/50 Trip", Signal::Trip4650, group.overcurrent[NegativeSequenceOvercurrent].enabled},
        {"46/51 Trip", Signal::Trip4651, group.overcurrent[NegativeSequenceOvercurrent].enabled},
        {"46/51 Alarm", Signal::Alarm4651, group.overcurrent[NegativeSequenceOvercurrent].enabled},
        {"50N-67F", Signal::DirectionalGroundForward, group.directionalGround[Forward].actions != 0},
        {"50N-67R", Signal::DirectionalGroundReverse, group.directionalGround[Reverse].actions != 0},
        {"59 Main Overvoltage", Signal::MainOvervoltage, group.overvoltage[MainSide].enabled},
        {"59 Aux. Overvoltage", Signal::AuxOvervoltage, group.overvoltage[AuxSide].enabled},
        {"60 Alarm", Signal::Alarm60, group.lossOfPotential.enabled},
        {current ? "68 Out of Step" : "68 Trip", Signal::OutOfStep, powerSwing},
        {"68 OuterBlnd Alarm", Signal::OuterBlinderAlarm, powerSwing},
        {"68 InnerBlnd Alarm", Signal::InnerBlinderAlarm, powerSwing},
        {"79 Main Reclose", Signal::MainReclose, group.recloser.enabled},
        {"79 Aux. Reclose", Signal::AuxReclose, group.recloser.enabled},
        {current ? "79 Lead Lockout" : "79 Lockout", Signal::LeadLockout, group.recloser.enabled},
        {"79 Follow Lockout", Signal::FollowLockout, group.recloser.enabled},
        {"81 O/F-1 Trip", Signal::OverFrequency1, group.frequency[OverFrequency1].enabled},
        {"81 O/F-2 Trip", Signal::OverFrequency2, group.frequency[OverFrequency2].enabled},
        {"81 U/F-1 Trip", Signal::UnderFrequency1, group.frequency[UnderFrequency1].enabled},
        {"81 U/F-2 Trip", Signal::UnderFrequency2, group.frequency[UnderFrequency2].enabled},
        {"Dead Line Pickup", Signal::DeadLinePickup, group.deadLine.enabled},
        {"Impedance Circle Trig.", Signal::ImpedanceCircle, group.impedanceCircle.enabled},
        {"Aux. Failure Alarm", Signal::AuxFailureAlarm, AlwaysThere},
        {"Comm. Scheme Trip", Signal::SchemeTrip, scheme},
        {"Comm. Scheme Send", Signal::SchemeSend, scheme},
        {"Directional Element", Signal::DirectionalElement, AlwaysThere},
        {"Output Contact 14", Signal::OutputContact14, AlwaysThere},
    };
}

LogicInputList newList()
{
    return {{"--Not used--", LogicInputItem::NotUsedState, 0}};
}

QString numberedText(const char* prefix, int index, const QString& name)
{
    return QString("%1 %2 [%3]").arg(prefix, QString::number(index + 1), name);
}

void addInputs(LogicInputList& list, const char* prefix, std::span<const QString> names, int firstNumber)
{
    for (int i = 0; i < std::ssize(names); ++i)
        list.push_back({numberedText(prefix, i, names[i]), AlwaysThere, firstNumber + i});
}

template <typename Equations>
void addEquations(LogicInputList& list, const char* prefix, const Equations& equations, int firstNumber)
{
    for (int i = 0; i < std::ssize(equations); ++i) {
        const LogicEquation& equation = equations[i];
        list.push_back({numberedText(prefix, i, equation.name), static_cast<short>(equation.enabled), firstNumber + i});
    }
}

LogicInputs withMap(LogicInputList list)
{
    LogicInputs inputs{list, {}};
    std::ranges::stable_sort(list, {}, &LogicInputItem::number);
    for (int position = 0; position < std::ssize(list); ++position)
        inputs.map.emplace(position, list[position]);
    return inputs;
}

} // namespace

LogicInputs drvLogicInputsOf(const CZEKData& group, const RelaySettings& relay, int version)
{
    LogicInputList list = newList();
    for (const ElementSignal& element : elementSignals(group, version)) {
        if (const auto number = signalNumber(element.signal, version))
            list.push_back({element.text, static_cast<short>(element.state), *number});
    }
    addInputs(list, "EI", relay.externalInputNames, *signalNumber(Signal::FirstExternalInput, version));
    addInputs(list, "VI", relay.virtualInputNames, *signalNumber(Signal::FirstVirtualInput, version));
    addEquations(list, "PL", group.drvLogic, *signalNumber(Signal::FirstDrvLogic, version));
    return withMap(std::move(list));
}

LogicInputs groupLogicInputsOf(const CZEKData& group, const RelaySettings& relay)
{
    LogicInputList list = newList();
    addInputs(list, "EI", relay.externalInputNames, group_input::FirstExternalInput);
    addEquations(list, "PL", group.drvLogic, group_input::FirstDrvLogic);
    addInputs(list, "VI", relay.virtualInputNames, group_input::FirstVirtualInput);
    addEquations(list, "GL", group.groupLogic, group_input::FirstGroupLogic);
    return withMap(std::move(list));
}

} // namespace zek::kdrv
