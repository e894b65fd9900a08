// Steps that walks through the suite share: a recorder added and connected, channels graphed in the viewer, pictures
// of the screen, the files that the console has fetched.
#pragma once

#include "support/desktop/desktop.h"

#include <QByteArray>
#include <QFileInfo>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

namespace zek::test {

inline const QString console = "Bridgedeck";
inline const QString viewer = "Sarvex";

/// A recorder's present settings: one bank of 36 channels at 60 Hz, commented "Feeder 4 after repair".
inline const QByteArray feederSettings = "NoCh\r\n\r\n[ID]\r\nSET_DATE=08 Aug 14 17:12:33\r\nCOMMENTS=Feeder 4 after "
                                         "repair\r\nSETTINGS_VERS=203\r\nNUM_BANKS=1\r\nNUM_A_CHANNELS=36\r\n"
                                         "SYSTEM_FREQUENCY=60\r\n[END]\r\n";

/// With ZEK_SCREENSHOT_DIR set, keeps a picture of the screen there for a person to look at.
void screenshot(const QString& name);

/// Adds a network recorder through the console's device dialog, which makes it the current one.
void addRecorder(Desktop& desktop, const QString& address, const QString& model = "VORAN R3 - 36 Channels",
                 const QString& name = "North Yard");
void connectRecorder(Desktop& desktop);
/// Adds and connects the recorder at that address, then opens the console's configuration manager on it.
void openConfigurations(Desktop& desktop, const QString& address);
/// Adds and connects the recorder at that address, then opens the console's utility manager on it.
void openUtilities(Desktop& desktop, const QString& address, const QString& model = "VORAN R3 - 36 Channels",
                   const QString& name = "North Yard");

/// Closes the page in front, once its control of that name is gone exits the console from its main menu, and expects
/// it to end well.
void closePageAndExit(Desktop& desktop, QProcess& program, const QString& pageControl);
/// Exits the console from its main menu, saying Yes to closing the viewer too, and waits until no window is left.
void exitWithViewer(Desktop& desktop, QProcess& program);

/// Opens these nodes of the viewer's channel tree, one inside the other.
void expandInViewer(Desktop& desktop, const QStringList& nodes);
/// Drags a channel of the viewer's tree onto the graph of its active view, and waits for the channel's trace.
void dragOntoGraph(Desktop& desktop, const QString& channel);

/// The files of that pattern, such as "*.vrr", anywhere in the user's home, sorted.
QStringList filesInHome(const QString& pattern);
/// Opens the Records page of the connected recorder, whose one record it fetches unless a fetched one is at home; the
/// fetched record, empty unless there is just one.
QFileInfo fetchTheRecord(Desktop& desktop);

/// The rows that a query of the database gives, read without the record database's library; the columns of a row
/// are joined by "|".
QStringList rowsOf(const QString& database, const QString& sql);

} // namespace zek::test
