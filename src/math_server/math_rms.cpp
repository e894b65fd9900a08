#include "math_server/cycle_windows.h"
#include "math_server/late_binding.h"

namespace zek::calcbay {
namespace {

using automation::Reply;
using automation::Type;

class CMathRMS : public IMathRMS {
public:
    CMathRMS()
    {
        const automation::Parameter samples{"samples", Type::Doubles};
        const automation::Parameter result{"result", Type::Double, true};
        const auto bound = [this](auto calculate) {
            return [this, calculate](const QVariantList& in) {
                double value = 0;
                const short status =
                    (this->*calculate)(samplesOf(in[0]), in[1].toInt(), in[2].toInt(), in[3].toInt(), value);
                return Reply{status, {value}};
            };
        };
        addMethod({1, "getFundamentalRMS", aroundStretch({samples}, {{"unused", Type::Short}, result}),
                   bound(&CMathRMS::getFundamentalRMS)});
        addMethod({2,
                   "getRMSMinMax",
                   {{"minimum", Type::Double, true}, {"maximum", Type::Double, true}},
                   [this](const QVariantList&) {
                       return Reply{success, {m_last.minimum, m_last.maximum}};
                   }});
        addMethod({3, "getTrueRMS", aroundStretch({samples}, {result}), bound(&CMathRMS::getTrueRMS)});
    }

    short getFundamentalRMS(Samples samples, int first, int last, int samplesPerCycle, double& result) override
    {
        const auto windows = CycleWindows::over(samples, first, last, samplesPerCycle);
        return windows ? keep(windows->fundamental(), result) : refuse();
    }

    short getTrueRMS(Samples samples, int first, int last, int samplesPerCycle, double& result) override
    {
        const auto windows = CycleWindows::over(samples, first, last, samplesPerCycle);
        return windows ? keep(windows->trueRms(), result) : refuse();
    }

    short getRMSMinMax(double& minimum, double& maximum) const override
    {
        minimum = m_last.minimum;
        maximum = m_last.maximum;
        return success;
    }

private:
    short keep(const WindowSummary& summary, double& result)
    {
        m_last = summary;
        result = summary.mean;
        return success;
    }

    short refuse()
    {
        m_last = {};
        return refused;
    }

    WindowSummary m_last;
};

const automation::ClassRegistration registration(IMathRMS::progId, automation::make<CMathRMS>);

} // namespace
} // namespace zek::calcbay
