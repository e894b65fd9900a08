// The captions and messages of the editor's grids and forms, by their numbers.
#pragma once

#include <QString>

namespace zek::cfgedit {

/// Empty for a number that has no text.
QString editorText(int id);

/// Says that a name holds characters that the configuration file cannot keep.
QString unwritableNameMessage(const QString& name);

/// The texts that cells and views show by number.
enum EditorTextId : int {
    blankCaption = 12000,
    rocIntervalChoices = 12048,
    harmonicChoices = 12049,
    unitColumn = 12006,
    truncatedMessage = 13004,
    duplicateNameMessage = 13005,
};

} // namespace zek::cfgedit
