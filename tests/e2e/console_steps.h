// Steps that walks through the suite share: a recorder added and connected, channels graphed in the viewer, pictures
// of the screen, the files that the console has fetched.
#pragma once

#include "support/desktop/desktop.h"

#include <QStringList>

#include <cstdint>

namespace zek::test {

struct TrendFileId;

inline const QString console = "Bridgedeck";
inline const QString viewer = "Sarvex";

/// With ZEK_SCREENSHOT_DIR set, keeps a picture of the screen there for a person to look at.
void screenshot(const QString& name);

/// Adds a network recorder through the console's device dialog, which makes it the current one.
void addRecorder(Desktop& desktop, const QString& address, const QString& model = "VORAN R3 - 36 Channels",
                 const QString& name = "North Yard");
void connectRecorder(Desktop& desktop);

/// Opens these nodes of the viewer's channel tree, one inside the other.
void expandInViewer(Desktop& desktop, const QStringList& nodes);
/// Drags a channel of the viewer's tree onto the graph of its active view, and waits for the channel's trace.
void dragOntoGraph(Desktop& desktop, const QString& channel);

/// The files of that pattern, such as "*.vrr", anywhere in the user's home, sorted.
QStringList filesInHome(const QString& pattern);

/// A day of one channel's trend from its first second, a sample a minute, named by its identifier.
QByteArray trendContents(const TrendFileId& id, const QString& channelName);

} // namespace zek::test
