// The calculators of the one positive-sequence trajectory, a point for each sample of their channels.
#pragma once

#include "viewer/impedance/calculators/impedance_calculator.h"

namespace zek::sarvex {

/// From the phasors of the positive-sequence voltage and current.
class PosSeqCalculator : public ImpedanceCalculator {
public:
    PosSeqCalculator() : ImpedanceCalculator({ImpedanceInput::PosSeqVoltage, ImpedanceInput::PosSeqCurrent}) {}

    std::optional<ImpedanceInput> inputFor(const CChannelRecInfo& channel) const override;

private:
    std::optional<Results> calculate() override;
};

/// The speed of the channels makes no difference.
using CHSPosSeqImpedance = PosSeqCalculator;
using CLSPosSeqImpedance = PosSeqCalculator;

/// Whether the name of a power channel says that it is the sum of three phases.
bool isNamedThreePhase(const CChannelRecInfo& channel);

/// From watts, vars and the magnitude of the positive-sequence voltage.
class CLSWattVarImpedance : public ImpedanceCalculator {
public:
    CLSWattVarImpedance() : ImpedanceCalculator({ImpedanceInput::Volt, ImpedanceInput::Watt, ImpedanceInput::Var}) {}

    std::optional<ImpedanceInput> inputFor(const CChannelRecInfo& channel) const override;

private:
    std::optional<Results> calculate() override;
};

/// From an impedance channel of the record.
class CImpedance : public ImpedanceCalculator {
public:
    CImpedance() : ImpedanceCalculator({ImpedanceInput::Impedance}) {}

    std::optional<ImpedanceInput> inputFor(const CChannelRecInfo& channel) const override;

private:
    std::optional<Results> calculate() override;
};

} // namespace zek::sarvex
