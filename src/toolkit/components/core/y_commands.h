// The numbers of the commands that every component, and every canvas view, answers.
#pragma once

namespace zek::YCommand {

inline constexpr int CopyAsPicture = 700;
inline constexpr int CopyAsBitmap = 701;
inline constexpr int PasteAll = 777;    ///< Fires "PASTE.ALL".
inline constexpr int ClipRange = 800;   ///< Fires "CLIP.RANGE".
inline constexpr int ClipAll = 801;     ///< Fires "CLIP.ALL".
inline constexpr int ColumnLeft = 820;  ///< Fires "COL.LEFT".
inline constexpr int ColumnRight = 830; ///< Fires "COL.RIGHT".

inline constexpr int Cut = 57712;
inline constexpr int Copy = 57713;
inline constexpr int Paste = 57714;
inline constexpr int SendBackward = 57715;
inline constexpr int BringForward = 57716;
inline constexpr int SendToBack = 57718;
inline constexpr int BringToFront = 57719;
inline constexpr int Properties = 57720;
inline constexpr int ExportPicture = 57721;

/// One command for each entry of `YCanvasView::fZoom`.
inline constexpr int FirstZoomPreset = 57728;
inline constexpr int LastZoomPreset = 57736;
inline constexpr int ZoomIn = 57744;
inline constexpr int ZoomOut = 57745;

} // namespace zek::YCommand
