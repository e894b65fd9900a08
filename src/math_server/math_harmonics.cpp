#include "math_server/math_harmonics.h"

#include "math_server/cycle_windows.h"
#include "math_server/late_binding.h"

namespace zek::calcbay {
namespace {

using automation::Reply;
using automation::Type;

const automation::ClassRegistration registration(IMathHarmonics::progId, automation::make<CMathHarmonics>);

} // namespace

CMathHarmonics::CMathHarmonics(AAFilters filters) : m_filters(std::move(filters))
{
    addMethods();
}

void CMathHarmonics::addMethods()
{
    const auto computed = [this](const HarmonicValues& values) {
        return toVariant(Samples(values).first(m_highestOrder + 1));
    };
    addMethod(
        {1, "getHarmonics",
         aroundStretch({{"samples", Type::Doubles}}, {{"count", Type::Short}, {"magnitudes", Type::Doubles, true}}),
         [this, computed](const QVariantList& in) {
             HarmonicValues magnitudes{};
             const short status = getHarmonics(samplesOf(in[0]), in[1].toInt(), in[2].toInt(), in[3].toInt(),
                                               short(in[4].toInt()), magnitudes);
             return Reply{status, {computed(magnitudes)}};
         }});
    addMethod({2, "setTHDLimit", {{"limit", Type::Double}}, [this](const QVariantList& in) {
                   setTHDLimit(in[0].toDouble());
                   return Reply{};
               }});
    addMethod({4, "getTHD", {}, [this](const QVariantList&) { return Reply{getTHD()}; }});
    addMethod({6, "getPhase", {{"phases", Type::Doubles, true}}, [this, computed](const QVariantList&) {
                   return Reply{success, {computed(m_degrees)}};
               }});
    addMethod({8, "setFundametalFrequency", {{"frequency", Type::Double}}, [this](const QVariantList& in) {
                   return Reply{setFundametalFrequency(in[0].toDouble())};
               }});
    addMethod({9, "EnableCorrection", {{"enable", Type::Bool}}, [this](const QVariantList& in) {
                   return Reply{EnableCorrection(in[0].toBool())};
               }});
    addMethod({10, "setAAFilterType", {{"type", Type::Short}}, [this](const QVariantList& in) {
                   return Reply{setAAFilterType(short(in[0].toInt()))};
               }});
}

short CMathHarmonics::getHarmonics(Samples samples, int first, int last, int samplesPerCycle, short count,
                                   HarmonicValues& magnitudes)
{
    m_thd = 0;
    if (count < 0 || count > highestHarmonic || samplesPerCycle < 1)
        return refused;
    std::fill_n(magnitudes.begin(), count, 0.0);
    m_degrees = {};
    m_highestOrder = highestOrder(count, samplesPerCycle);

    const auto windows = CycleWindows::over(samples, first, last, samplesPerCycle);
    if (!windows)
        return success;

    const std::vector<WindowSummary> harmonics = windows->harmonics(m_highestOrder);
    double distortion = 0;
    for (int order = 0; order <= m_highestOrder; ++order) {
        const WindowSummary& harmonic = harmonics[order];
        const FilterResponse filter = responseAt(order, samplesPerCycle);
        magnitudes[order] = harmonic.mean * (2 - filter.gain);
        m_degrees[order] = std::remainder(harmonic.degrees + filter.lagDegrees, 360);
        if (order >= 2)
            distortion += magnitudes[order] * magnitudes[order];
    }
    // Written so that a NaN fundamental gives a NaN, not a distortion of zero.
    if (m_highestOrder >= 1 && !(magnitudes[1] <= std::max(m_thdLimit, 0.0)))
        m_thd = 100 * std::sqrt(distortion) / magnitudes[1];
    return success;
}

FilterResponse CMathHarmonics::responseAt(int order, int samplesPerCycle) const
{
    if (!m_correcting || order == 0)
        return {};
    const double hertz = order * m_fundamentalHertz;
    if (m_filterType != filterBySamplesPerCycle)
        return m_filters.byFrequency.at(hertz);
    const auto table = m_filters.bySamplesPerCycle.find(samplesPerCycle);
    return table == m_filters.bySamplesPerCycle.end() ? FilterResponse{} : table->second.at(hertz);
}

short CMathHarmonics::getPhase(HarmonicValues& degrees) const
{
    degrees = m_degrees;
    return success;
}

short CMathHarmonics::setFundametalFrequency(double hertz)
{
    if (!(hertz > 0))
        return refused;
    m_fundamentalHertz = hertz;
    return success;
}

short CMathHarmonics::EnableCorrection(bool enable)
{
    m_correcting = enable;
    return success;
}

short CMathHarmonics::setAAFilterType(short type)
{
    m_filterType = type;
    return success;
}

} // namespace zek::calcbay
