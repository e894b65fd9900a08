#include "toolkit/graph/panels/graph_menu.h"

#include "toolkit/components/core/y_commands.h"
#include "toolkit/graph/graph_constants.h"

namespace zek {

YMenuItem zoomMenu()
{
    using namespace YGraphCommand;
    const YMenus::Items items{
        {"Zoom In\t+", ZoomIn},   {"Zoom Out\t-", ZoomOut}, {"Previous\tP", UndoZoom},  {"Next\tN", RedoZoom},
        {"X Extents\tX", ResetX}, {"Y Extents\tY", ResetY}, {"Reset All\tR", ResetAll},
    };
    return {"Zoom", 0, items};
}

YMenus::Items graphMenu(YMenus::Items preferences)
{
    return {
        {"Graph &Properties...", YCommand::Properties},
        {},
        {"C&ut Graph", YCommand::Cut},
        {"&Copy Graph", YCommand::Copy},
        {"&Paste Curve", YCommand::Paste},
        {},
        {"Copy Visible Data to Clipboard", YGraphCommand::CopyVisibleData},
        {"Copy All Data to Clipboard", YGraphCommand::CopyAllData},
        {},
        zoomMenu(),
        {"Preferences", 0, std::move(preferences)},
        {},
        {"Move Graph Up", YCommand::SendBackward},
        {"Move Graph Down", YCommand::BringForward},
        {"Move Graph to Top", YCommand::SendToBack},
        {"Move Graph to Bottom", YCommand::BringToFront},
        {},
        {"Copy Graph as Bitmap", YCommand::CopyAsBitmap},
        {"Copy Graph as Picture", YCommand::CopyAsPicture},
        {},
        {"Export Graph to Meta File...", YCommand::ExportPicture},
    };
}

} // namespace zek
