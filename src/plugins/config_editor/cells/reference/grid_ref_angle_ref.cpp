#include "plugins/config_editor/cells/reference/grid_ref_angle_ref.h"

#include "config_model/functions/base/phasor.h"
#include "config_model/group/voran_dsp_cfg.h"
#include "plugins/config_editor/cells/reference/function_scan.h"

namespace zek::cfgedit {

using namespace voran;

namespace {
constexpr int chosenReferenceFrom = 5;
constexpr int firstBankSlots = 18;
constexpr TypeFlags acInputs = 0x08000FF0;
constexpr char fixedUnassigned[] = "<Unassigned>";
} // namespace

CPhasor* cGridrefAngleRef::defaultReference(const cVoranDspCfg& group)
{
    CPhasor* lastAcInSlots = nullptr;
    const int places = std::min(firstBankSlots, group.GetDspFunctionCount(AnalogInputClass));
    for (int place = 0; place < places; ++place) {
        CPhasor* input = group.GetIndexedPhasorAddress(AnalogInputClass, place);
        if (!input)
            continue;
        if (input->hasType(type_mask::voltage))
            return input;
        if (input->hasType(acInputs))
            lastAcInSlots = input;
    }
    const std::vector<CPhasor*> acInputsOfGroup = scanGroup(group, acInputs);
    for (CPhasor* input : acInputsOfGroup) {
        if (input->functionClass() == AnalogInputClass && input->hasType(type_mask::voltage))
            return input;
    }
    if (lastAcInSlots)
        return lastAcInSlots;
    for (CPhasor* input : acInputsOfGroup) {
        if (input->functionClass() == AnalogInputClass)
            return input;
    }
    return nullptr;
}

std::vector<CPhasor*> cGridrefAngleRef::allowed(CFiler& model, const CrefPhasor& /*reference*/, bool /*forList*/) const
{
    const cVoranDspCfg* group = groupOf(model);
    if (!group)
        return {};
    std::vector<CPhasor*> inputs = scanGroup(*group, acInputs);
    std::erase_if(inputs, [](const CPhasor* input) { return input->functionClass() != AnalogInputClass; });
    return inputs;
}

int cGridrefAngleRef::GetText(CFiler& model, QString& text, unsigned& state)
{
    const CrefPhasor* reference = referenceIn(model);
    const cVoranDspCfg* group = groupOf(model);
    if (!reference || !group) {
        text = cell_text::unassigned;
        return 0;
    }
    if (settingsVersionOf(model) < chosenReferenceFrom) {
        text = reference->function ? reference->function->GetName() : QString(fixedUnassigned);
        state |= NotApplicable;
        return 0;
    }
    const CPhasor* shown = reference->function ? reference->function : defaultReference(*group);
    text = shown ? shown->GetName() : QString(cell_text::unassigned);
    return 0;
}

unsigned cGridrefAngleRef::SetText(CFiler& model, QString& text, CFiler* context)
{
    if (settingsVersionOf(model) < chosenReferenceFrom)
        return NotApplicable | Accepted;
    return cGridrefPhasor::SetText(model, text, context);
}

std::optional<QStringList> cGridrefAngleRef::GetChoiceList(CFiler& model, CFiler* context)
{
    if (settingsVersionOf(model) < chosenReferenceFrom) {
        QString text;
        unsigned state = 0;
        GetText(model, text, state);
        return QStringList{text};
    }
    return cGridrefPhasor::GetChoiceList(model, context);
}

} // namespace zek::cfgedit
