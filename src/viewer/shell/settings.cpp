#include "viewer/shell/settings.h"

#include "platform/core/text.h"
#include "viewer/shell/named_colors.h"

namespace zek::sarvex {
namespace {

QString readText(const QString& name)
{
    return viewerKey().text(name).value_or(QString());
}

/// An installation may preset these for all users.
void copyMachineDefaults()
{
    const RegistryKey user = viewerKey();
    if (!user.exists())
        return;
    for (const char* name : {"TemplateDir", "ExtendedPrint"}) {
        const auto preset = RegistryKey::machine(user.path()).value(name);
        if (preset && !user.value(name))
            user.setValue(name, *preset);
    }
}

} // namespace

ViewerSettings ViewerSettings::load()
{
    copyMachineDefaults();

    ViewerSettings loaded;
    loaded.templateDirectory = readText("TemplateDir");
    loaded.extendedPrint = readOption("ExtendedPrint");
    loaded.applyColorAll = readOption("ApplyColorAll");

    const QString precisionText = readText("PRECISION");
    if (const int decimals = leadingInt(precisionText);
        !precisionText.isEmpty() && decimals >= 0 && decimals <= maxPrecision)
        loaded.precision = decimals;

    for (std::size_t phase = 0; phase < phaseColorNames.size(); ++phase) {
        const int index = leadingInt(readText(phaseColorNames[phase]));
        if (index >= 1 && index <= lastStoredColorIndex)
            loaded.phaseColors[phase] = namedColors[index - 1].color;
    }
    return loaded;
}

void ViewerSettings::save() const
{
    viewerKey().setText("PRECISION", QString::number(precision));
    for (std::size_t phase = 0; phase < phaseColorNames.size(); ++phase) {
        const auto index =
            std::ranges::find(namedColors, phaseColors[phase], &NamedColor::color) - namedColors.begin() + 1;
        if (index <= lastStoredColorIndex)
            viewerKey().setText(phaseColorNames[phase], QString::number(index));
    }
    writeOption("ApplyColorAll", applyColorAll);
}

ViewerSettings& settings()
{
    static ViewerSettings inForce;
    return inForce;
}

RegistryKey viewerKey()
{
    return RegistryKey::user("Software\\ZEK\\Sarvex");
}

bool readOption(const QString& name)
{
    return equalsIgnoreCase(readText(name), u"TRUE");
}

void writeOption(const QString& name, bool on)
{
    viewerKey().setText(name, on ? "TRUE" : "FALSE");
}

} // namespace zek::sarvex
