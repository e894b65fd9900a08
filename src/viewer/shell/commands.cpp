#include "viewer/shell/commands.h"

#include <QAction>

namespace zek::sarvex {
namespace {

using namespace Command;

constexpr const char* precisionPrompt = "Set the precision (number of decimal places) for the readouts";
constexpr const char* codePagePrompt =
    "Read the names of COMTRADE records that are not UTF-8 in this code page, from the next record opened on";
constexpr const char* graphCountPrompt = "Set analog graphs per page";

const CommandSpec commands[] = {
    {SaveTemplate, "&Save Template", "Save the current graphical layout information into a file\nSave Template",
     "save"},
    {SaveTemplateAs, "Save Template &As...", "Save the current graphical layout information as..\n Save Template As"},
    {TemplateManager, "&Template Manager...",
     "Use this option to rename,duplicate, save as, import  or delete template files", "template"},
    {Print, "&Print...", "Print the active view", "print", "Ctrl+P"},
    {PrintGraphs, "Print Graphs", "Print the active view", "print"},
    {PrintDirect, "Pri&nt Direct", "Print the active view on the default printer"},
    {PrintAll, "Print A&ll", "Print every view on the default printer"},
    {PrintPreview, "Print Pre&view...", "Display the pages as they will be printed", "print-preview"},
    {Export, "&Export...", "Export selected record file\nExport..", "export"},
    {DeleteRecord, "&Delete", "Delete currently selected record\nDelete", "delete"},
    {ShowRecordSummary, "Show &Record Summary...", "Display record summary\nShow Record Summary", "summary"},
    {Import, "&Import...", "Import a COMTRADE file\nImport", "import", "Ctrl+O"},
    {Exit, "E&xit", "Quit the application"},

    {AddView, "&Add...", "Create a new view and add to the existing layout\nAdd a View", "view-add"},
    {DeleteView, "&Delete", "Delete the active view", "", "Alt+Del"},
    {RenameTab, "&Rename Tab...", "Rename the tab of the active view", "", "F2"},
    {Titles, "T&itles...", "Choose what the titles of views and graphs show", "titles", "Ctrl+T"},
    {ChangeViewTitle, "Change View Title...", "Change the view title- maximum of 70 characters is allowed."},
    {CopyToClipboard, "&Copy to Clipboard", "Copy a picture of the active view to the clipboard", "copy", "Ctrl+B"},
    {SaveAsMetaFile, "Save as &Meta File...", "Save a picture of the active view in a file", "picture", "Ctrl+M"},
    {ShowChannelList, "S&how Channel  List", "Show or hide tree view (channel list)\nShow/HideTree View (Channel List)",
     "channel-list", "Shift+Tab"},
    {Line, "&Line", "Measure along a line in the plot", "line"},
    {Toolbar, "&Toolbar", "Show or hide the toolbar\nToggle ToolBar"},
    {GraphToolTips, "Graph Tool Tips", "Show or hide graph tool tip \nToggle Graph Tool-Tip", "", "Shift+A"},
    {DecreaseLeftMargin, "Decrease Left Margin", "Decrease left margin\nDecrease Left Margin", "margin-decrease"},
    {IncreaseLeftMargin, "Increase Left Margin", "Increase left margin\nIncrease Left Margin", "margin-increase"},
    {ImpedanceOptions, "Relay data && impedance options", "Select the relay data and impedance characteristic options",
     "impedance-options"},

    {GraphsPerPage, "&Set Graphs Per Page", "Set analog graphs per page\nSetGraphsPerPage", "graphs-per-page"},
    {graphsPerPage(1), "1", graphCountPrompt},
    {graphsPerPage(2), "2", graphCountPrompt},
    {graphsPerPage(3), "3", graphCountPrompt},
    {graphsPerPage(4), "4", graphCountPrompt},
    {graphsPerPage(5), "5", graphCountPrompt},
    {graphsPerPage(6), "6", graphCountPrompt},
    {graphsPerPage(7), "7", graphCountPrompt},
    {graphsPerPage(8), "8", graphCountPrompt},
    {AddAnalogGraph, "&Add Analog Graph", "Add an analog graph to the active view", "graph-analog", "Ins"},
    {AddDigitalGraph, "Add D&igital Graph", "Add a digital graph to the active view\nAdd Digital Graph",
     "graph-digital", "Ctrl+Ins"},
    {DeleteGraph, "D&elete  Graph", "Delete the active graph\nDelete Graph", "graph-delete", "Del"},
    {MoveGraphUp, "Up", "Move the active graph up", "move-up", "Ctrl+Up"},
    {MoveGraphDown, "Down", "Move the active graph down", "move-down", "Ctrl+Down"},
    {CopyTrace, "&Copy Trace", "Copy the active trace", "copy", "Ctrl+C"},
    {PasteTrace, "&Paste Trace", "Paste the copied trace into the active graph", "paste", "Ctrl+V"},
    {DeleteTrace, "&Delete Trace", "Delete the active trace", "", "Ctrl+Del"},
    {DeleteAllTraces, "Delete All T&races", "Delete all traces of the active graph", "", "Alt+A"},
    {CopyTraceData, "Copy Trace Data to Clip&board", "Copy the samples of the active trace as text", "", "Ctrl+D"},
    {ChangeTraceColor, "C&hange Trace Color...", "Change the color of the active trace", "color", "Alt+R"},
    {TraceInformation, "Active Trace In&formation...", "Display information about the active trace", "information"},

    {Markers, "&Markers", "Show or hide the two markers", "markers", "M"},
    {CrossHair, "Cross&Hair", "Show or hide the cross-hair", "cross-hair", "C"},
    {Primary, "&Primary", "Display primary values", "primary"},
    {Secondary, "&Secondary", "Display secondary values", "secondary"},
    {TimeAlignment, "Time &Alignment", "Shift the active trace along the time axis"},
    {AbsoluteTime, "A&bsolute Time", "Read the time of day at the markers"},
    {FundamentalRms, "&Fundamental RMS", "Read the RMS value of the fundamental between the markers"},
    {TrueRms, "Tr&ue RMS", "Read the true RMS value between the markers"},
    {Harmonics, "Ha&rmonics", "Read the harmonics between the markers"},
    {SymmetricalComponents, "Symmetrical &Components", "Read the sequence components between the markers"},

    {ZoomInX, "&Zoom X Axis +", "Zoom in on the X axis", "zoom-x-in", "+; ="},
    {ZoomOutX, "Zoom &X Axis -", "Zoom out on the X axis", "zoom-x-out", "-"},
    {ZoomInY, "Z&oom Y Axis +", "Zoom in on the Y axis", "zoom-y-in", "Ctrl++; Ctrl+="},
    {ZoomOutY, "Zoom &Y Axis -", "Zoom out on the Y axis", "zoom-y-out", "Ctrl+-"},
    {UndoZoom, "&Undo Zoom", "Go back to the previous zoom", "zoom-undo"},
    {ResetZoom, "&Reset Zoom", "Show the whole record", "zoom-reset", "Ctrl+R"},
    {ChangeScale, "Change &Scale (Y  Axis)...", "Set the vertical scale of the active graph", "scale", "Ctrl+Y"},

    {CalculateDerivedChannels, "&Calculate Derived Channels Now",
     "Calculate the derived channels and add to the record"},
    {ShowGrid, "Show &Grid", "Show or hide the grid", "grid", "G"},
    {ShowTicks, "Show X Axis &Ticks", "Show or hide the ticks of the X axis", "", "T"},
    {ShowLegends, "Show &Legends", "Show or hide the symbols that tell traces apart", "", "L"},
    {ShowTriggerMarker, "S&how Trigger Marker", "Show or hide the trigger marker", "trigger", "Z"},
    {LockMarkers, "Loc&k Markers", "Move the two markers together", "lock", "K"},
    {ExtendPrintRange, "&Extend Print Range",
     "Prints all the channels of the view for the entire data extent based on the current zoom level\nExtend Print "
     "Range"},
    {SetPhaseColors, "Set &Phase Colors...", "Set desired voltage and current phase colors\nSet Colors",
     "phase-colors"},
    {RotationAbc, "ABC", "Calculate sequence components for the phase rotation ABC"},
    {RotationAcb, "ACB", "Calculate sequence components for the phase rotation ACB"},
    {precision(0), "0", precisionPrompt},
    {precision(1), "1", precisionPrompt},
    {precision(2), "2", precisionPrompt},
    {precision(3), "3", precisionPrompt},
    {precision(4), "4", precisionPrompt},
    {precision(5), "5", precisionPrompt},
    {codePage(0), "Windows-1252 (Western)", codePagePrompt},
    {codePage(1), "Windows-1250 (Central European)", codePagePrompt},
    {codePage(2), "Windows-1251 (Cyrillic)", codePagePrompt},
    {codePage(3), "Windows-1253 (Greek)", codePagePrompt},
    {codePage(4), "Windows-1254 (Turkish)", codePagePrompt},
    {codePage(5), "GB18030 (Chinese)", codePagePrompt},
    {codePage(6), "Shift_JIS (Japanese)", codePagePrompt},
    {codePage(7), "Big5 (Traditional Chinese)", codePagePrompt},
    {codePage(8), "KOI8-R (Cyrillic)", codePagePrompt},

    {UserManual, "&User Manual...", "Display help topics\nHelp", "help", "F1"},
    {About, "&About Sarvex...", "Display the program's version"},
    {ShowHotkeys, "&Show Hotkeys...", "Display the keys of the graph views", "keyboard"},

    {ApplyTemplate, "Apply Template", "Apply template to currently selected record\nApply Template", "template"},
    {SetActiveRecord, "Set as Active Record", "Sets the currently selected record as active\nSet As Active"},
    {ScaleIndicator},
};

} // namespace

std::span<const CommandSpec> commandTable()
{
    return commands;
}

void addViewerCommands(CommandRouter& router)
{
    router.add(commands);
    for (const CommandSpec& command : commands) {
        const QStringList texts = QString(command.prompt).split('\n');
        if (texts.size() < 2)
            continue;
        QAction* action = router.action(command.id);
        const QString key = action->shortcut().toString();
        action->setStatusTip(texts[0]);
        action->setToolTip(key.isEmpty() ? texts[1] : QStringLiteral("%1 (%2)").arg(texts[1], key));
    }
}

} // namespace zek::sarvex
