// A fixed number of lamps, each lit by one bit of a bit set.
#pragma once

#include "toolkit/components/widgets/indicators/y_lamps.h"

namespace zek {

/// The states come from an archive.
class YLightSet : public YLamps {
    Y_OBJECT(YLightSet, YLamps)

public:
    explicit YLightSet(int count = 0);

    void paint(YGraphics& g) override;

    void copy(const YObject& other) override;
    /// Leaves out the orientation.
    void Serialize(Archive& archive) override;

private:
    int m_count;
    YBitSet m_states;
};

} // namespace zek
