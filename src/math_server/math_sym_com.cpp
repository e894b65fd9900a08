#include "math_server/cycle_windows.h"
#include "math_server/late_binding.h"

#include <numbers>

namespace zek::calcbay {
namespace {

using automation::Reply;
using automation::Type;
using Phasor = std::complex<double>;
using PhasorSet = std::array<Phasor, 3>;

constexpr double degree = std::numbers::pi / 180;

Phasor turned(double degrees)
{
    return {std::cos(degrees * degree), std::sin(degrees * degree)};
}

/// The balanced part of three phasors in which each phase lags the one before by that angle.
PhasorSet component(const PhasorSet& phases, double lagDegrees)
{
    const Phasor ofA = (phases[0] + phases[1] * turned(lagDegrees) + phases[2] * turned(2 * lagDegrees)) / 3.0;
    return {ofA, ofA * turned(-lagDegrees), ofA * turned(-2 * lagDegrees)};
}

short toPolar(const PhasorSet& set, PhaseValues& magnitudes, PhaseValues& angles)
{
    for (std::size_t phase = 0; phase < set.size(); ++phase) {
        magnitudes[phase] = std::abs(set[phase]);
        angles[phase] = std::arg(set[phase]) / degree;
    }
    return success;
}

class CMathSymCom : public IMathSymCom {
public:
    CMathSymCom()
    {
        addMethod({1, "CalculateSeqComponent",
                   aroundStretch({{"phaseA", Type::Doubles}, {"phaseB", Type::Doubles}, {"phaseC", Type::Doubles}}),
                   [this](const QVariantList& in) {
                       return Reply{CalculateSeqComponent(samplesOf(in[0]), samplesOf(in[1]), samplesOf(in[2]),
                                                          in[3].toInt(), in[4].toInt(), in[5].toInt())};
                   }});
        addGetter(2, "getPosSeq", m_positive);
        addGetter(3, "getNegSeq", m_negative);
        addGetter(4, "getZeroSeq", m_zero);
        addMethod({5, "setPhaseSequence", {{"sequence", Type::Short}}, [this](const QVariantList& in) {
                       return Reply{setPhaseSequence(short(in[0].toInt()))};
                   }});
    }

    short CalculateSeqComponent(Samples a, Samples b, Samples c, int first, int last, int samplesPerCycle) override
    {
        m_positive = m_negative = m_zero = {};
        const std::array inputs{a, b, c};
        PhasorSet phases;
        for (std::size_t phase = 0; phase < inputs.size(); ++phase) {
            const auto windows = CycleWindows::over(inputs[phase], first, last, samplesPerCycle);
            if (!windows)
                return refused;
            const WindowSummary fundamental = windows->fundamental();
            phases[phase] = fundamental.mean * turned(fundamental.degrees);
        }
        const double lag = m_sequence == sequenceABC ? 120 : -120;
        m_positive = component(phases, lag);
        m_negative = component(phases, -lag);
        m_zero = component(phases, 0);
        return success;
    }

    short getPosSeq(PhaseValues& magnitudes, PhaseValues& angles) const override
    {
        return toPolar(m_positive, magnitudes, angles);
    }

    short getNegSeq(PhaseValues& magnitudes, PhaseValues& angles) const override
    {
        return toPolar(m_negative, magnitudes, angles);
    }

    short getZeroSeq(PhaseValues& magnitudes, PhaseValues& angles) const override
    {
        return toPolar(m_zero, magnitudes, angles);
    }

    short setPhaseSequence(short sequence) override
    {
        if (sequence != sequenceABC && sequence != sequenceACB)
            return refused;
        m_sequence = sequence;
        return success;
    }

private:
    void addGetter(int dispid, const char* name, const PhasorSet& set)
    {
        const auto get = [&set](const QVariantList&) {
            PhaseValues magnitudes;
            PhaseValues angles;
            const short status = toPolar(set, magnitudes, angles);
            return Reply{status, {toVariant(magnitudes), toVariant(angles)}};
        };
        addMethod({dispid, name, {{"magnitudes", Type::Doubles, true}, {"angles", Type::Doubles, true}}, get});
    }

    short m_sequence = sequenceABC;
    PhasorSet m_positive;
    PhasorSet m_negative;
    PhasorSet m_zero;
};

const automation::ClassRegistration registration(IMathSymCom::progId, automation::make<CMathSymCom>);

} // namespace
} // namespace zek::calcbay
