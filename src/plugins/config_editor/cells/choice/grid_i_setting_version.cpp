#include "plugins/config_editor/cells/choice/grid_i_setting_version.h"

#include "plugins/config_editor/cells/cell_numbers.h"

namespace zek::cfgedit {

namespace {
constexpr int lastOlderVersion = 7;
constexpr int firstNewerVersion = 201;
} // namespace

int cGridiSettingVersion::GetText(voran::CFiler& model, QString& text, unsigned& /*state*/)
{
    const int* version = memberIn<int>(model);
    text = version ? QString::number(*version) : QString();
    return 0;
}

unsigned cGridiSettingVersion::SetText(voran::CFiler& model, QString& text, voran::CFiler* /*context*/)
{
    int* version = memberIn<int>(model);
    const std::optional<long long> typed = wholeInt(text);
    if (!version || !typed || *typed < 1 || *typed > m_limit)
        return 0;
    const auto wanted = static_cast<int>(*typed);
    text = QString::number(wanted);
    if (wanted == *version)
        return Accepted | Normalised;
    *version = wanted;
    return Accepted | Normalised | Changed | VersionChanged;
}

std::optional<QStringList> cGridiSettingVersion::GetChoiceList(voran::CFiler& /*model*/, voran::CFiler* /*context*/)
{
    QStringList versions;
    for (int version = 1; version <= m_limit; ++version) {
        if (version <= lastOlderVersion || version >= firstNewerVersion)
            versions.append(QString::number(version));
    }
    return versions;
}

} // namespace zek::cfgedit
