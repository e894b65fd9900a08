#include "plugins/config_editor/cells/value/grid_b_frequency_present.h"

#include "config_model/group/voran_dsp_cfg.h"

namespace zek::cfgedit {

using namespace voran;

cGridbFrequencyPresent::cGridbFrequencyPresent(unsigned groupCaption, int columnCaption, QString style, QString key,
                                               int controlId, unsigned flags, int place)
    : cGridEntry(groupCaption, columnCaption, std::move(style), MemberRef(std::move(key)), controlId,
                 flags | unsigned(ReadOnlyCell), GE_TYPE_BOOL),
      m_place(place)
{
}

int cGridbFrequencyPresent::GetText(CFiler& model, QString& text, unsigned& /*state*/)
{
    const auto* group = dynamic_cast<const cVoranDspCfg*>(&model);
    if (!group) {
        text.clear();
        return 0;
    }
    text = group->GetIndexedPhasorAddress(FrequencyClass, m_place) ? "1" : "0";
    return 0;
}

} // namespace zek::cfgedit
