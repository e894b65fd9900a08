// What the document tells its views, and the payload that comes with each hint.
#pragma once

#include "platform/ui/document.h"
#include "viewer/shell/traces/channel_rec_info.h"

namespace zek::sarvex {

/// `switch (hint.id<ViewHint>())`, then `hint.payload<CChannelRecInfo>()`.
enum class ViewHint {
    Relayout = 0, ///< Also a view's initial update.
    PrecisionChanged = 807,
    PhaseColorsChanged = 880,
    RecordOpened = 1000,   ///< `CBrevet*`
    LineRelayAdded = 5001, ///< A K-DRV record got its node in the channel tree.
    ChannelChosen = 8002,  ///< `CChannelRecInfo`. Only the view of the active tab gets it.
    ApplyTemplate = 8007,
    /// `CChannelRecInfo`. Only the view of the active tab gets it. Until the button is released, the view then gets the
    /// mouse moves over it, a leave event when the mouse goes elsewhere, and the release, as if the drag were its own.
    ChannelDragged = 8008,
    DragAbandoned = 8009, ///< `CChannelRecInfo`. The button was released outside the view.
    GraphTitlesChanged = 8010,
    ViewTitlesChanged = 8011,
    RecordDeleted = 8013, ///< `CChannelRecInfo`, whose text is the record's IED name.
};

} // namespace zek::sarvex
