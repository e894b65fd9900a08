// What the cells that choose among a few fixed texts share.
#pragma once

#include <QStringList>

namespace zek::cfgedit {

/// The line equal to the text, ignoring case or not; -1 when none is.
int indexOfChoice(const QStringList& choices, const QString& text, Qt::CaseSensitivity sensitivity);

} // namespace zek::cfgedit
