// Gives a view's grid the editor's named cell styles.
#pragma once

namespace zek {
class Grid;
}

namespace zek::cfgedit {

class EditorHost;

/// The styles follow the editor's settings version.
void shareEditorStyles(Grid& grid, const EditorHost& host);

} // namespace zek::cfgedit
