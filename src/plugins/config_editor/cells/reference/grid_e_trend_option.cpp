#include "plugins/config_editor/cells/reference/grid_e_trend_option.h"

#include "config_model/functions/base/phasor.h"
#include "plugins/config_editor/cells/reference/trend_masks.h"

#include <bit>

namespace zek::cfgedit {

using namespace voran;

namespace {

QString optionName(int option)
{
    return ceTrendOption::GetChoice(option).value_or(QString());
}

/// The first option in the mask; -1 when it is empty.
int firstOption(unsigned mask)
{
    return mask ? std::countr_zero(mask) : -1;
}

int optionNamed(const QString& text)
{
    for (int option = 0; option < ceTrendOption::optionCount; ++option) {
        if (optionName(option).compare(text, Qt::CaseInsensitive) == 0)
            return option;
    }
    return -1;
}

} // namespace

ceTrendOption* cGrideTrendOption::slotIn(CFiler& model) const
{
    return memberIn<ceTrendOption>(model);
}

unsigned cGrideTrendOption::freeOptions(CFiler& model, const ceTrendOption& slot)
{
    const TrendUses* uses = slot.function ? trendUses(model) : nullptr;
    return uses ? uses->freeOptions(&slot, *slot.function, slot.meter) : 0;
}

int cGrideTrendOption::GetText(CFiler& model, QString& text, unsigned& /*state*/)
{
    const ceTrendOption* slot = slotIn(model);
    const unsigned free = slot ? freeOptions(model, *slot) : 0;
    if (!free) {
        text.clear();
        return 1;
    }
    text = optionName((free & slot->optionBit()) ? int(slot->option) : firstOption(free));
    return 0;
}

unsigned cGrideTrendOption::SetText(CFiler& model, QString& text, CFiler* context)
{
    ceTrendOption* slot = slotIn(model);
    if (!slot)
        return 0;
    const unsigned free = freeOptions(model, *slot);
    int option = optionNamed(text);
    // The trend storing its own definition takes the options it names: the other slots may not hold their new
    // values yet, and the definition was built from free options only.
    const bool fromTheTrend = context == &model;
    const bool keepsNamed = option >= 0 && fromTheTrend && slot->function;
    if (option < 0 && fromTheTrend)
        option = 0;
    if (option < 0 || (!keepsNamed && !(free & (1u << option)))) {
        if (!free) {
            text.clear();
            const bool changed = slot->option != Damped;
            slot->option = Damped;
            return Accepted | Normalised | (changed ? unsigned(Changed) : 0u);
        }
        option = firstOption(free);
    }
    unsigned bits = Accepted;
    if (slot->option != static_cast<eTrendOption>(option)) {
        slot->option = static_cast<eTrendOption>(option);
        bits |= Changed;
    }
    const QString canonical = optionName(option);
    if (canonical != text) {
        text = canonical;
        bits |= Normalised;
    }
    return bits;
}

std::optional<QStringList> cGrideTrendOption::GetChoiceList(CFiler& model, CFiler* /*context*/)
{
    const ceTrendOption* slot = slotIn(model);
    if (!slot)
        return std::nullopt;
    const unsigned free = freeOptions(model, *slot);
    QStringList names;
    for (int option = 0; option < ceTrendOption::optionCount; ++option) {
        if (free & (1u << option))
            names.append(optionName(option));
    }
    return names;
}

int cGrideTrendOption::Refresh(CFiler& model, QString& text, unsigned& state)
{
    const QString previous = text;
    GetText(model, text, state);
    if (!text.isEmpty())
        state |= SetText(model, text, &model) & Changed;
    if (text != previous)
        state |= Changed;
    return 0;
}

} // namespace zek::cfgedit
