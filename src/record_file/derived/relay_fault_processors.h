// The sums of currents that are added to the relays' fault records.
#pragma once

#include "record_file/derived/relay_processor.h"

#include <array>

namespace zek::orsel {

class RelayFaultProcessor : public RelayProcessor {
public:
    using RelayProcessor::RelayProcessor;

protected:
    using ThreePhase = std::array<Values, 3>;

    /// Where a summation takes its header from; without a phase it keeps the template's.
    struct Template {
        std::size_t position;
        std::optional<Phase> phase;
    };

    ThreePhase fetchInput(int firstNumber) const;
    Channel summation(int number, const QString& name, Template from, Values values) const;
    /// The residual currents of the main and the auxiliary input and of both, then their three phase sums.
    std::vector<Channel> mainAndAuxiliarySums(const std::array<Template, 6>& templates) const;
};

/// The line relay.
class cKDRVFaultProcessor : public RelayFaultProcessor {
    using RelayFaultProcessor::RelayFaultProcessor;
    std::vector<Channel> ComputeChannels() override;
};

/// The feeder relay.
class cGDRVFaultProcessor : public RelayFaultProcessor {
    using RelayFaultProcessor::RelayFaultProcessor;
    std::vector<Channel> ComputeChannels() override;
};

/// The bus relay: the residual current of each of its six inputs.
class cHDRVFaultProcessor : public RelayFaultProcessor {
    using RelayFaultProcessor::RelayFaultProcessor;
    std::vector<Channel> ComputeChannels() override;
};

/// The transformer relay: each winding's phase currents, compensated for the vector group and referred to one input.
class cSDRVFaultProcessor : public RelayFaultProcessor {
    using RelayFaultProcessor::RelayFaultProcessor;
    std::vector<Channel> ComputeChannels() override;
};

} // namespace zek::orsel
