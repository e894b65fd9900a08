#include "plugins/config_editor/cells/choice/grid_bool_ab_log.h"

#include "config_model/fields/action_block.h"
#include "plugins/config_editor/cells/cell_numbers.h"

namespace zek::cfgedit {

using namespace voran;

namespace {

/// The recorder logs whatever it notifies.
bool logIsForced(const CActionBlock& block)
{
    return block.enable && block.notify;
}

} // namespace

int cGridboolABLog::GetText(CFiler& model, QString& text, unsigned& state)
{
    const CActionBlock* block = memberIn<CActionBlock>(model);
    if (!block) {
        text.clear();
        return 0;
    }
    if (logIsForced(*block)) {
        text = "1";
        state |= NotApplicable;
    } else {
        text = block->log ? "1" : "0";
        state |= Applicable;
    }
    return 0;
}

unsigned cGridboolABLog::SetText(CFiler& model, QString& text, CFiler* /*context*/)
{
    CActionBlock* block = memberIn<CActionBlock>(model);
    if (!block)
        return 0;
    const std::optional<long long> typed = wholeInt(text);
    if (!typed)
        return 0;
    const bool wanted = *typed != 0;
    if (!wanted && logIsForced(*block))
        return 0;
    unsigned bits = Accepted | Normalised;
    if (wanted != block->log) {
        block->log = wanted;
        bits |= Changed;
    }
    text = block->log ? "1" : "0";
    return bits;
}

int cGridboolABLog::Refresh(CFiler& model, QString& text, unsigned& state)
{
    CActionBlock* block = memberIn<CActionBlock>(model);
    if (block && block->enable &&
        (block->faultRecording || block->swingRecording || block->notify || block->crossTrigger) && !block->log) {
        block->log = true;
        state |= Changed | Normalised;
    }
    return GetText(model, text, state);
}

} // namespace zek::cfgedit
