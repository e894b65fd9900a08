// Gives a view's grid the editor's named cell styles.
#pragma once

namespace zek {
class Grid;
}

namespace zek::cfgedit {

class EditorHost;

/// The editor's map, which follows its settings version and its locking.
void shareEditorStyles(Grid& grid, EditorHost& host);

} // namespace zek::cfgedit
