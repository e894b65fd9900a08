// What the parts of the viewer know of each other's doings while it runs.
#pragma once

#include "viewer/shell/traces/channel_rec_info.h"

#include <optional>

namespace zek::sarvex {

/// `Bus` is the one bus element of older settings.
enum class DifferentialElement { None, Bus, Bus1, Bus2, Transformer };

/// Set the flags for a scope with `QScopedValueRollback`.
struct AppState {
    /// From the start of a drag out of the channel tree until a view takes the drop or the button is released.
    std::optional<CChannelRecInfo> draggedChannel;
    /// The element to draw, while a differential view is being created.
    DifferentialElement differentialElement = DifferentialElement::None;
    bool buildingFromTemplate = false;
    /// Views print on the default printer without a dialog.
    bool printAll = false;
    /// A time-line view is printing; auto mode waits for it.
    bool printRunning = false;
    bool autoMode = false;
    /// Of the record opened or activated last, or "NoName".
    QString currentIedName;
    /// A client may name another manual.
    QString helpFile = QStringLiteral("user-guide.md");
};

/// The application resets it when it starts.
AppState& appState();

} // namespace zek::sarvex
