#include "toolkit/components/widgets/indicators/y_light_set.h"

#include "toolkit/components/widgets/widget_support.h"

namespace zek {

namespace {

constexpr int Schema = 1;
/// Far more than can be told apart; a higher count in an archive is damage.
constexpr int MostLamps = 1024;

} // namespace

YLightSet::YLightSet(int count) : YLamps("YLightSet", RoundLamps, Qt::green), m_count(count)
{
    setSize(gridSize(2 * count, 1));
}

void YLightSet::paint(YGraphics& g)
{
    // Every other slot is a gap.
    for (int lamp = 0; lamp < m_count; ++lamp)
        drawLamp(g, 2 * lamp, 2 * m_count, m_states[lamp]);
}

void YLightSet::copy(const YObject& other)
{
    YLamps::copy(other);
    if (const auto* set = dynamic_cast<const YLightSet*>(&other)) {
        m_count = set->m_count;
        m_states = set->m_states;
    }
}

void YLightSet::Serialize(Archive& archive)
{
    YLamps::Serialize(archive);
    archive.ioSchema(Schema);
    serializeShape(archive);
    ioChoice(archive, m_count, MostLamps);
    serializeColors(archive);
    m_states.serialize(archive);
}

} // namespace zek
