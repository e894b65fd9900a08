#include "config_model/fields/action_block.h"

#include "config_model/filer/value_text.h"

#include <array>

namespace zek::voran {

namespace {

/// From bit 0 up.
constexpr std::array flagBits{&CActionBlock::enable, &CActionBlock::faultRecording, &CActionBlock::swingRecording,
                              &CActionBlock::log,    &CActionBlock::notify,         &CActionBlock::crossTrigger};
constexpr unsigned priorityShift = 6;
constexpr unsigned priorityMask = 0b11;
constexpr unsigned contactShift = 8;
constexpr unsigned contactMask = 0b111;

} // namespace

bool CActionBlock::ConvertIn(CFiler&, const QString& text, int)
{
    const std::optional<unsigned> read = parsedValue<unsigned>(text);
    if (!read)
        return false;
    const unsigned word = *read;
    for (unsigned bit = 0; bit < flagBits.size(); ++bit)
        this->*flagBits[bit] = (word >> bit & 1) != 0;
    priority = word >> priorityShift & priorityMask;
    alarmContact = word >> contactShift & contactMask;
    return true;
}

std::optional<QString> CActionBlock::ConvertOut(const CFiler&, int, int) const
{
    unsigned word = (priority & priorityMask) << priorityShift | (alarmContact & contactMask) << contactShift;
    for (unsigned bit = 0; bit < flagBits.size(); ++bit) {
        if (this->*flagBits[bit])
            word |= 1u << bit;
    }
    return valueText(word);
}

} // namespace zek::voran
