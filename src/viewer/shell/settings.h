// The user's choices that the viewer keeps in the registry.
#pragma once

#include "platform/core/registry/registry.h"

#include <QColor>

#include <array>

namespace zek::sarvex {

enum class PhaseColor { VA, VB, VC, IA, IB, IC };

struct ViewerSettings {
    static constexpr int maxPrecision = 5;
    static constexpr int defaultPrecision = 3;
    static constexpr std::array phaseColorNames{"VA", "VB", "VC", "IA", "IB", "IC"};

    /// A value that is missing or out of range takes its default.
    static ViewerSettings load();
    /// Writes what is kept at exit: the precision and the colours.
    void save() const;

    QColor color(PhaseColor which) const { return phaseColors[std::size_t(which)]; }

    std::array<QColor, phaseColorNames.size()> phaseColors{QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 128, 0),
                                                           QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 128, 0)};
    /// Decimals of the readouts.
    int precision = defaultPrecision;
    bool applyColorAll = false;
    bool extendedPrint = false;
    QString templateDirectory;
};

/// The settings in force; the application loads them when it starts.
ViewerSettings& settings();

/// The user's key of the viewer, whose values are all texts.
RegistryKey viewerKey();
/// Options are stored as "TRUE" or "FALSE".
bool readOption(const QString& name);
void writeOption(const QString& name, bool on);

} // namespace zek::sarvex
