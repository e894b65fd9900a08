#include "plugins/config_editor/cells/value/grid_i1_har_number.h"

#include "config_model/voran_cfg.h"
#include "plugins/config_editor/cells/captions.h"
#include "plugins/config_editor/cells/cell_numbers.h"

namespace zek::cfgedit {

using namespace voran;

namespace {
constexpr int lowestHarmonic = 2;
constexpr int highestOlderHarmonic = 25;
constexpr int newerVersionsFrom = 201;
} // namespace

int cGridi1HarNumber::highestHarmonic(const CFiler& model)
{
    const CVoranCfg* configuration = configurationOf(model);
    if (configuration && settingsVersionOf(model) >= newerVersionsFrom)
        return configuration->GetMaxHarmonicSupported();
    return highestOlderHarmonic;
}

int cGridi1HarNumber::GetText(CFiler& model, QString& text, unsigned& state)
{
    if (rangeTest(model, AcInputsOnly) & NotApplicable) {
        text.clear();
        state = NotApplicable;
        return 0;
    }
    const int* number = memberIn<int>(model);
    if (!number) {
        text.clear();
        return 1;
    }
    const bool inRange = *number >= lowestHarmonic && *number <= highestHarmonic(model);
    text = QString::number(inRange ? *number : defaultHarmonic);
    return 1;
}

unsigned cGridi1HarNumber::SetText(CFiler& model, QString& text, CFiler* /*context*/)
{
    int* number = memberIn<int>(model);
    if (!number)
        return 0;
    if (rangeTest(model, AcInputsOnly) & NotApplicable) {
        *number = 0;
        return NotApplicable | Accepted;
    }
    const std::optional<long long> typed = wholeInt(text);
    if (!typed || *typed < lowestHarmonic || *typed > highestHarmonic(model))
        return 0;
    const auto wanted = static_cast<int>(*typed);
    unsigned bits = Accepted | Normalised;
    if (wanted != *number) {
        *number = wanted;
        bits |= Changed;
    }
    text = QString::number(wanted);
    return bits;
}

std::optional<QStringList> cGridi1HarNumber::GetChoiceList(CFiler& model, CFiler* /*context*/)
{
    if (settingsVersionOf(model) < newerVersionsFrom)
        return editorText(harmonicChoices).split("\r\n", Qt::SkipEmptyParts);
    QStringList choices;
    // The cell refuses the first harmonic, so the list does not offer it.
    for (int harmonic = lowestHarmonic; harmonic <= highestHarmonic(model); ++harmonic)
        choices.append(QString::number(harmonic));
    return choices;
}

int cGridi1HarNumber::Refresh(CFiler& model, QString& text, unsigned& state)
{
    int* number = memberIn<int>(model);
    if (number && (*number < lowestHarmonic || *number > highestHarmonic(model)) &&
        !(rangeTest(model, AcInputsOnly) & NotApplicable)) {
        *number = defaultHarmonic;
        state |= Changed;
    }
    return GetText(model, text, state);
}

} // namespace zek::cfgedit
