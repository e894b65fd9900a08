#include "console/settings/console_settings.h"

#include "console_framework/core/registry_names.h"
#include "platform/core/registry/registry.h"
#include "platform/core/text.h"

namespace zek::bridgedeck {

namespace {

namespace names = keelson::registry_names;

constexpr char userGuide[] = "user-guide.md";

/// The numbers of "WindowPos", of which the console uses the show command and the normal rectangle.
enum PlacementField {
    Flags,
    ShowCommand,
    MinimisedX,
    MinimisedY,
    MaximisedX,
    MaximisedY,
    Left,
    Top,
    Right,
    Bottom,
    FieldCount
};

RegistryKey settingsKey()
{
    return RegistryKey::user(names::settingsKey);
}

} // namespace

void prepareUserSettings()
{
    if (!RegistryKey::user(names::applicationKey).exists())
        RegistryKey::machine(names::settingsKey).copyTo(settingsKey());
    if (!GetHelpFile())
        settingsKey().setText(names::helpFile, userGuide);
}

std::optional<QString> GetHelpFile()
{
    return settingsKey().text(names::helpFile);
}

int GetCommVersionLimit()
{
    constexpr int supported = 204;
    return std::max(supported, int(settingsKey().number("CommVersionLimit").value_or(0)));
}

std::optional<WindowPlacement> ReadWindowPos()
{
    constexpr int farthest = 1'000'000;
    const QStringList fields = settingsKey().text(names::windowPos).value_or(QString()).split(':');
    if (fields.size() < FieldCount)
        return std::nullopt;

    std::array<int, FieldCount> numbers{};
    for (int index = 0; index < FieldCount; ++index) {
        const auto number = parseInt(fields[index]);
        if (!number || *number < -farthest || *number > farthest)
            return std::nullopt;
        numbers[index] = int(*number);
    }
    return WindowPlacement{numbers[ShowCommand], QRect(numbers[Left], numbers[Top], numbers[Right] - numbers[Left],
                                                       numbers[Bottom] - numbers[Top])};
}

void WriteWindowPos(const WindowPlacement& placement)
{
    const QRect& normal = placement.normal;
    settingsKey().setText(names::windowPos,
                          format("0:%i:-1:-1:-1:-1:%i:%i:%i:%i", placement.show, normal.x(), normal.y(),
                                 normal.x() + normal.width(), normal.y() + normal.height()));
}

} // namespace zek::bridgedeck
