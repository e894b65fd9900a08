// Which settings and which recorded currents a differential view shows of a relay's record.
#pragma once

#include "viewer/differential/differential_settings.h"
#include "viewer/shell/app_state.h"

namespace zek::sarvex {

/// High-speed analog channels: the operate current of each phase, and after them as many restraint currents.
struct CurrentChannels {
    int first = 0;
    int phaseCount = 0;

    int operate(int phase) const { return first + phase; }
    int restraint(int phase) const { return first + phaseCount + phase; }
};

struct ElementChoice {
    /// Nothing when the settings enable no element.
    std::optional<RelayElement> element;
    CurrentChannels channels;
};

/// For a record of the transformer or the bus relay. `wanted` counts only where the relay has several elements.
ElementChoice chooseElement(const CBrevet& record, DifferentialElement wanted);

/// The name under which a template keeps a bus relay's element.
QString storedNameOf(DifferentialElement element);
/// The element of a bus relay's record that every stored view shows again, whichever it showed when it was stored:
/// the first that is enabled. Nothing when the record's settings are too old for the view.
std::optional<DifferentialElement> rebuiltElement(const CBrevet& record);

} // namespace zek::sarvex
