// Turns an event into its line of text.
#pragma once

#include "record_file/format/event_record.h"

#include <optional>

namespace zek::orsel {

/// In an event's message "~p1" to "~p4" stand for its parameters, "~st" for the detector's state, and "~UI", "~EL",
/// "~TY", "~DE" and "~Dt" for its other texts; with a capital first letter, these get a separator in front.
/// Parameters that make no sense are reported on standard output.
class EventHandler {
public:
    static constexpr int DefaultLength = 255;

    void SetEvent(const sRcdEvent& event) { m_event = event; }

    /// At most `maximumLength` - 1 characters; `message` takes the place of the event's own. Empty without an event.
    QString GetText(int maximumLength = DefaultLength, const std::optional<QString>& message = std::nullopt) const;
    /// In UTC: "Tue Mar 04 2003, 10:15:20 .045". Empty without an event.
    QString GetTimeText() const;
    std::optional<sRcdTime> time() const;

private:
    std::optional<sRcdEvent> m_event;
};

/// The fraction of the event's second, cut to milliseconds: ".045".
QString millisecondsText(const sRcdEvent& event);

} // namespace zek::orsel
