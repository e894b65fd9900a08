// Plays the console's clean-up of a lost link over a plug-in window under test.
#pragma once

#include "console_framework/core/update_hints.h"

#include <QPointer>
#include <QTest>

namespace zek::test {

/// Tells the document's views that the link is gone, presses the frame's Close, waits for it to go and ends the
/// console's own link, as the console does when a recorder stops answering. False when the frame stayed.
template <typename Document, typename Frame, typename Connection>
[[nodiscard]] bool cleanUpLostLink(Document& document, QPointer<Frame>& frame, Connection& connection)
{
    document.UpdateAllViews(nullptr, keelson::HintDisconnected);
    frame->IssueCloseCommand();
    const bool closed = QTest::qWaitFor([&frame] { return !frame || frame->isClosed(); }, 5000);
    connection.Disconnect();
    return closed;
}

} // namespace zek::test
