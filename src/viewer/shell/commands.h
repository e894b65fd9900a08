// Every command of the viewer, with its text, prompt, icon and shortcut.
#pragma once

#include "platform/ui/commands.h"

namespace zek::sarvex {

/// The values convert to `int` for the toolkit's context menus. A view answers a command with `handle`, and the command
/// is greyed while the active view does not. The table's shortcuts work anywhere in the main window.
namespace Command {
enum Id : int {
    // File
    SaveTemplate = 35858,
    SaveTemplateAs = 35859,
    TemplateManager = 35874,
    Print = 57607,
    PrintGraphs = 35788,
    PrintDirect = 35920,
    PrintAll = 35921,
    PrintPreview = 57609,
    Export = 35895,
    DeleteRecord = 35867,
    ShowRecordSummary = 35893,
    Import = 57601,
    Exit = 57665,

    // View
    AddView = 35865,
    DeleteView = 35815,
    RenameTab = 35816,
    Titles = 35897,
    ChangeViewTitle = 35791,
    CopyToClipboard = 35792,
    SaveAsMetaFile = 35793,
    ShowChannelList = 35860,
    Line = 35936,
    Toolbar = 59392,
    GraphToolTips = 35861,
    DecreaseLeftMargin = 35929,
    IncreaseLeftMargin = 35930,
    ImpedanceOptions = 35931,

    // Graph
    GraphsPerPage = 35919, ///< The tool bar's button, which drops down the eight counts by itself.
    GraphsPerPage1 = 35795,
    GraphsPerPage8 = 35802,
    AddAnalogGraph = 35803,
    AddDigitalGraph = 35875,
    DeleteGraph = 35804,
    MoveGraphUp = 35882,
    MoveGraphDown = 35883,
    CopyTrace = 35805,
    PasteTrace = 35812,
    DeleteTrace = 35794,
    DeleteAllTraces = 35947,
    CopyTraceData = 35857,
    ChangeTraceColor = 35891,
    TraceInformation = 35868,

    // Measure
    Markers = 35847,
    CrossHair = 35933,
    Primary = 35854,
    Secondary = 35855,
    TimeAlignment = 35898,
    AbsoluteTime = 35902,
    FundamentalRms = 35899,
    TrueRms = 35900,
    Harmonics = 35901,
    SymmetricalComponents = 35903,

    // Scale
    ZoomInX = 35880,
    ZoomOutX = 35881,
    ZoomInY = 35905,
    ZoomOutY = 35906,
    UndoZoom = 35819,
    ResetZoom = 35806,
    ChangeScale = 35787,

    // Options
    CalculateDerivedChannels = 35904,
    ShowGrid = 35876,
    ShowTicks = 35877,
    ShowLegends = 35890,
    ShowTriggerMarker = 35892,
    LockMarkers = 35946,
    ExtendPrintRange = 35932,
    SetPhaseColors = 35935,
    RotationAbc = 35950,
    RotationAcb = 35951,
    Precision0 = 35940,
    Precision5 = 35945,
    CodePage0 = 35960,
    CodePage8 = 35968,

    // Help
    UserManual = 35873,
    About = 57664,
    ShowHotkeys = 35833,

    // The channel tree
    ApplyTemplate = 35856,
    SetActiveRecord = 35948,

    /// Never run: the text that a view gives its state is shown in the status bar.
    ScaleIndicator = 59142,
};

inline constexpr int maxGraphsPerPage = GraphsPerPage8 - GraphsPerPage1 + 1;

constexpr Id graphsPerPage(int count)
{
    return Id(GraphsPerPage1 + count - 1);
}

constexpr Id precision(int decimals)
{
    return Id(Precision0 + decimals);
}

inline constexpr int codePageCount = CodePage8 - CodePage0 + 1;

/// The command that picks the code page of that index among `brevet::codePageNames`.
constexpr Id codePage(int index)
{
    return Id(CodePage0 + index);
}
} // namespace Command

/// What follows a line feed in a prompt is the tool tip.
std::span<const CommandSpec> commandTable();
void addViewerCommands(CommandRouter& router);

} // namespace zek::sarvex
