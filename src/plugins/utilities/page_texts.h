// The messages that every settings page shows in the same words.
#pragma once

#include "plugins/utilities/page_settings.h"

#include <QString>

namespace zek::toolhall {

inline constexpr const char* savedCaption = "Save Settings...";
inline constexpr const char* savedText = "Save Settings to IED successful.";

/// The question on leaving or closing a page with edits, about one settings group of a device.
QString changedCaption(const QString& group, const QString& device);
QString changedText(const QString& group);

QString saveFailedCaption(const QString& group, const QString& device);
/// A save reads the recorder's settings before it sends the user's changes over them; that read failed.
inline constexpr const char* readBeforeSaveFailedText =
    "Unable to read the settings that the IED holds now, over which the changes go: nothing was sent.";
/// Names the likely cause: no connection, or a failure of the exchange.
QString saveFailedText(Status status);

/// A save that got no answer is no refusal: the recorder may have taken it.
inline constexpr const char* unconfirmedText = "The IED stopped answering before it confirmed the change: it may or "
                                               "may not have taken it. Read it again once connected.";
/// The user stopped waiting for the answer: the link still serves, and the page reads the recorder again next time.
inline constexpr const char* cancelledText =
    "The wait for the IED was cancelled before it confirmed the change: it may "
    "or may not have taken it. The page tells you which when it next reads "
    "the IED.";
QString unconfirmedCaption(const QString& group, const QString& device);

/// At the page's next read, what the recorder holds against what the user had saved without a confirmation, or typed
/// when the link was lost.
QString keptEditsCaption(const QString& group, const QString& device);
inline constexpr const char* unconfirmedTakenText =
    "The IED has taken the change that it had not confirmed: it holds what you saved.";
inline constexpr const char* unconfirmedNotTakenText =
    "The IED has not taken the change that it had not confirmed: the page shows what it holds now.\n\n"
    "Do you want your values back, to save them again?";
inline constexpr const char* unsavedDifferText =
    "The values that you had not saved when the link was lost differ from what the IED holds now.\n\n"
    "Do you want your values back? No shows what the IED holds.";

} // namespace zek::toolhall
