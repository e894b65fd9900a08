#include "plugins/config_editor/cells/reference/grid_ref_pmu.h"

#include "config_model/functions/base/voran_section.h"
#include "config_model/voran_cfg.h"
#include "plugins/config_editor/cells/reference/function_scan.h"

namespace zek::cfgedit {

using namespace voran;

namespace {

constexpr TypeFlags reportedFunctions = 0xBFFFFFF0;
constexpr char magnitude[] = "Mag";

/// The suffix and input type of a sequence function's magnitudes.
struct SequenceMeter {
    const char* meter;
    const char* suffix;
    CPMU::InputType type;
};
constexpr std::array<SequenceMeter, 3> sequenceMeters{
    {{"1Mag", "1", CPMU::PositiveSequence}, {"2Mag", "2", CPMU::NegativeSequence}, {"0Mag", "0", CPMU::ZeroSequence}}};

QString sequenceName(const CPhasor& function, const SequenceMeter& meter)
{
    const bool currents = function.hasType(type_mask::currentSequence);
    return function.GetName() + (currents ? ":I" : ":V") + meter.suffix;
}

/// The channel group whose functions PMU phasors and continuous-recording channels name.
const cVoranDspCfg* firstGroupOf(CFiler& model)
{
    const CVoranCfg* configuration = cGridEntry::configurationOf(model);
    if (configuration)
        return &configuration->channelGroup(0);
    return groupOf(model);
}

} // namespace

std::vector<cGridrefPMU::Candidate> cGridrefPMU::candidates(CFiler& model) const
{
    std::vector<Candidate> found;
    const cVoranDspCfg* group = firstGroupOf(model);
    if (!group)
        return found;
    for (CPhasor* function : scanGroup(*group, reportedFunctions)) {
        const eVoranCfgClass functionClass = function->functionClass();
        if (!function->IsValidChannel())
            continue;
        for (const sMeterChoice& meter : function->schema().meters()) {
            if (!function->hasType(meter.typeMask))
                continue;
            if ((functionClass == AnalogInputClass || functionClass == SummationClass) && meter.name == magnitude) {
                found.push_back({function, meter.index, function->GetName()});
            } else if (functionClass == SequenceClass) {
                for (const SequenceMeter& sequence : sequenceMeters) {
                    if (meter.name == sequence.meter)
                        found.push_back({function, meter.index, sequenceName(*function, sequence)});
                }
            }
        }
    }
    return found;
}

cGridrefPMU::Selection cGridrefPMU::selected(CFiler& model) const
{
    const CVoranCfg* configuration = configurationOf(model);
    if (const CPMU* phasor = memberIn<CPMU>(model); phasor && phasor->hasInput() && configuration) {
        CPhasor* function = configuration->GetPMUPhasor(phasor->inputIndex, phasor->inputType);
        if (!function)
            return {};
        for (const SequenceMeter& sequence : sequenceMeters) {
            if (function->functionClass() == SequenceClass && sequence.type == phasor->inputType)
                return {function, sequenceName(*function, sequence)};
        }
        return {function, function->GetName()};
    }
    if (const CCDR* channel = memberIn<CCDR>(model); channel && channel->hasInput()) {
        const cVoranDspCfg* group = firstGroupOf(model);
        CPhasor* input = group ? group->GetIndexedPhasorAddress(AnalogInputClass, channel->inputIndex) : nullptr;
        return input ? Selection{input, input->GetName()} : Selection{};
    }
    return {};
}

bool cGridrefPMU::select(CFiler& model, const Candidate* candidate) const
{
    if (CPMU* phasor = memberIn<CPMU>(model)) {
        phasor->inputIndex = candidate ? candidate->function->GetChannelIndex() : CPMU::noInput;
        phasor->inputType = CPMU::AnalogInput;
        if (candidate && candidate->function->functionClass() == SummationClass)
            phasor->inputType = CPMU::Summation;
        for (const SequenceMeter& sequence : sequenceMeters) {
            if (candidate && candidate->name == sequenceName(*candidate->function, sequence))
                phasor->inputType = sequence.type;
        }
        return true;
    }
    if (CCDR* channel = memberIn<CCDR>(model)) {
        channel->inputIndex = candidate ? candidate->function->GetChannelIndex() : CCDR::noInput;
        return true;
    }
    return false;
}

int cGridrefPMU::GetText(CFiler& model, QString& text, unsigned& state)
{
    if (!memberIn<CPMU>(model) && !memberIn<CCDR>(model)) {
        text = cell_text::unassigned;
        state |= NotApplicable;
        m_shown = nullptr;
        return 0;
    }
    const Selection now = selected(model);
    m_shown = now.function;
    text = now.function ? now.name : QString(cell_text::unassigned);
    return 0;
}

unsigned cGridrefPMU::SetText(CFiler& model, QString& text, CFiler* /*context*/)
{
    const Selection before = selected(model);
    if (text.isEmpty() || text.compare(cell_text::unassigned, Qt::CaseInsensitive) == 0) {
        if (!select(model, nullptr))
            return 0;
        text = cell_text::unassigned;
        m_shown = nullptr;
        return Accepted | Normalised | (before.function ? unsigned(Changed) : 0u);
    }
    for (const Candidate& candidate : candidates(model)) {
        if (candidate.name.compare(text, Qt::CaseInsensitive) != 0)
            continue;
        if (!select(model, &candidate))
            return 0;
        text = candidate.name;
        m_shown = candidate.function;
        const bool changed = before.function != candidate.function || before.name != candidate.name;
        return Accepted | Normalised | (changed ? unsigned(Changed) : 0u);
    }
    return 0;
}

std::optional<QStringList> cGridrefPMU::GetChoiceList(CFiler& model, CFiler* /*context*/)
{
    return choicesOf(candidates(model));
}

} // namespace zek::cfgedit
