// The math server's harmonics object.
#pragma once

#include "math_server/aa_filter_table.h"
#include "math_server/math_interfaces.h"

namespace zek::calcbay {

class CMathHarmonics : public IMathHarmonics {
public:
    explicit CMathHarmonics(AAFilters filters = {});

    short getHarmonics(Samples samples, int first, int last, int samplesPerCycle, short count,
                       HarmonicValues& magnitudes) override;
    short getPhase(HarmonicValues& degrees) const override;
    double getTHD() const override { return m_thd; }
    void setTHDLimit(double fundamentalMagnitude) override { m_thdLimit = fundamentalMagnitude; }
    short setFundametalFrequency(double hertz) override;
    short EnableCorrection(bool enable) override;
    short setAAFilterType(short type) override;

private:
    void addMethods();
    FilterResponse responseAt(int order, int samplesPerCycle) const;

    AAFilters m_filters;
    short m_filterType = filterByFrequency;
    bool m_correcting = false;
    double m_fundamentalHertz = 60;
    double m_thdLimit = 0;

    int m_highestOrder = 0;
    HarmonicValues m_degrees{};
    double m_thd = 0;
};

} // namespace zek::calcbay
