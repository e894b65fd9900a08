#include "record_file/events/parameter_text.h"

#include "record_file/events/parameter_format.h"

#include <fmt/printf.h>

#include <algorithm>
#include <span>

namespace zek::orsel {
namespace {

using Kind = ParameterFormat::Kind;
using Words = std::span<const char* const>;

constexpr float SecondsPerTick = 1.0F / 5760;

// Indexed by value; a null entry is a value without meaning.
constexpr const char* GroundWords[] = {"", "CG", "BG", "BCG", "AG", "CAG", "ABG", "ABCG"};
constexpr const char* LoopWords[] = {"",  "CA",  "BC",  "CA,BC", "AB",  "AB,CA", "AB,BC", "ABC",
                                     "?", "CAG", "BCG", "BCGCA", "ABG", "CAGAB", "ABGBC", "ABCG"};
constexpr const char* PhaseWords[] = {"N", "C", "B", "BC", "A", "CA", "AB", "ABC"};
constexpr const char* OverUnderWords[] = {"Under", "Over"};
constexpr const char* WeakInfeedWords[] = {" ", nullptr, " (WI)", nullptr, " ", nullptr, " (WI)"};
constexpr const char* ShotWords[] = {nullptr, "(shot 1)", "(shot 2)", "(shot 3)", "(shot 4)"};
constexpr const char* EnergyWords[] = {"MWh-S", "MWh-R", "MVARh-S", "MVARh-R"};
constexpr const char* IohWords[] = {"     ", "(IOH)"};

struct WordConversion {
    Conversion code;
    Words words;
    const char* otherwise;
    const char* diagnostic; ///< For a value without meaning; null when none is given.
};

constexpr WordConversion WordConversions[] = {
    {Conversion::PHASE_GND_TXT, GroundWords, "?", nullptr},
    {Conversion::PHASE_LOOP_TXT, LoopWords, "?", nullptr},
    {Conversion::PHASE_TXT, PhaseWords, "?",
     "EventHandler: Invalid phase code (%d) for PHASE_TXT conversion. ParamNum %d\n"},
    {Conversion::OVER_UNDER_TXT, OverUnderWords, "",
     "EventHandler: Invalid phase code (%d) for OVER_UNDER_TXT conversion. ParamNum %d\n"},
    {Conversion::WEAK_INFEED_TXT, WeakInfeedWords, "(?)", nullptr},
    {Conversion::SHOT_TXT, ShotWords, "(?)", "EventHandler: Invalid code (%d) for SHOT_TXT conversion. ParamNum %d\n"},
    {Conversion::ENERGY_TXT, EnergyWords, " ? ",
     "EventHandler: Invalid code (%d) for ENERGY_TXT conversion. ParamNum %d\n"},
    {Conversion::IOH_TXT, IohWords, "(?)  ", nullptr},
};

struct FaultLetter {
    int bits;
    char letter;
};

/// Bits 0 to 2 are the phases C, B and A to ground, bits 4 to 6 the loops CA, BC and AB.
constexpr FaultLetter FaultLetters[] = {{0x54, 'A'}, {0x62, 'B'}, {0x31, 'C'}, {0x07, 'G'}};

std::optional<double> valueOf(const EventParameter& parameter)
{
    switch (parameter.type) {
    case ParameterType::Integer:
        return parameter.asInteger();
    case ParameterType::Float:
        return parameter.asFloat();
    case ParameterType::Ticks:
        return static_cast<float>(parameter.asInteger()) * SecondsPerTick;
    default:
        return std::nullopt;
    }
}

void reportWrongKind(const EventParameter& parameter, int index)
{
    const std::string format = parameter.StrFormat.toStdString();
    if (parameter.ConvCode == Conversion::NO_CONV)
        fmt::printf("EventHandler: Invalid output format in this context [%s]. Param %d\n", format, index);
    else if (parameter.ConvCode == Conversion::WEAK_INFEED_TXT || parameter.ConvCode == Conversion::IOH_TXT)
        fmt::printf("EventHandler: Invalid output format in this context [%s]. ParamNum %d", format, index);
    else
        fmt::printf("EventHandler: Invalid output format in this context [%s]. ParamNum %d\n", format, index);
}

/// Nothing when the conversion gives no number.
std::optional<double> scaled(double value, Conversion code)
{
    switch (code) {
    case Conversion::NO_CONV:
        return value;
    case Conversion::SCALED_0_625:
        return static_cast<float>(value) * 0.625F;
    case Conversion::SCALED_0_001:
        return static_cast<float>(value) * 0.001F;
    default:
        return std::nullopt;
    }
}

QString faultTypeText(int value)
{
    QString text;
    for (const FaultLetter& entry : FaultLetters) {
        if ((value & entry.bits) != 0)
            text += QLatin1Char(entry.letter);
    }
    return text;
}

QString channelText(int value, int index)
{
    if (value > 0)
        return QString::number(std::countr_zero(static_cast<unsigned>(value)) + 1);
    fmt::printf("EventHandler: Invalid conversion code (%d) for CHANNEL_TXT conversion. ParamNum %d\n", value, index);
    return QStringLiteral("(?)");
}

/// Nothing when the conversion gives no words.
std::optional<QString> inWords(int value, Conversion code, int index)
{
    if (code == Conversion::FAULT_TYPE_TXT)
        return faultTypeText(value);
    if (code == Conversion::CHANNEL_TXT)
        return channelText(value, index);

    const auto* conversion = std::ranges::find(WordConversions, code, &WordConversion::code);
    if (conversion == std::end(WordConversions))
        return std::nullopt;
    const auto position = static_cast<std::size_t>(value);
    if (position < conversion->words.size() && conversion->words[position] != nullptr)
        return QString::fromLatin1(conversion->words[position]);
    if (conversion->diagnostic != nullptr)
        fmt::printf(conversion->diagnostic, value, index);
    return QString::fromLatin1(conversion->otherwise);
}

} // namespace

QString parameterText(const EventParameter& parameter, int index)
{
    const std::optional<double> value = valueOf(parameter);
    if (!value)
        fmt::printf("EventHandler: Invalid parameter type code (%d) for parameter %d\n", int(parameter.type), index);
    const std::optional<ParameterFormat> format = ParameterFormat::parse(parameter.StrFormat);
    if (!format)
        fmt::printf("EventHandler: Invalid string format [%s] for parameter %d\n", parameter.StrFormat.toStdString(),
                    index);
    if (!value || !format)
        return {};

    const bool wantsText = format->kind() == Kind::Text;
    if (const std::optional<double> number = scaled(*value, parameter.ConvCode)) {
        if (wantsText)
            reportWrongKind(parameter, index);
        return wantsText ? QString() : format->apply(*number);
    }
    if (const std::optional<QString> words = inWords(truncated(*value), parameter.ConvCode, index)) {
        if (!wantsText)
            reportWrongKind(parameter, index);
        return *words;
    }
    fmt::printf("EventHandler: Invalid conversion code (%d). ParamNum %d\n", int(parameter.ConvCode), index);
    return {};
}

} // namespace zek::orsel
