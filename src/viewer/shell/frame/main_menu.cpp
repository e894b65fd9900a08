#include "viewer/shell/frame/main_menu.h"

#include "viewer/shell/commands.h"
#include "viewer/shell/settings.h"

#include <QMenuBar>

namespace zek::sarvex {

void fillMainMenu(QMenuBar& bar, CommandRouter& router)
{
    using namespace Command;
    constexpr CommandId separator = CommandRouter::separator;

    router.populate(bar.addMenu("&File"), {SaveTemplate, SaveTemplateAs, TemplateManager, separator, Print, PrintDirect,
                                           PrintAll, PrintPreview, separator, Export, DeleteRecord, ShowRecordSummary,
                                           separator, Import, separator, Exit});

    router.populate(bar.addMenu("&View"),
                    {AddView, DeleteView, separator, RenameTab, separator, Titles, CopyToClipboard, SaveAsMetaFile,
                     separator, ShowChannelList, separator, Line, separator, Toolbar});

    QMenu* graph = bar.addMenu("&Graph");
    fillGraphCountMenu(*graph->addMenu(suiteIcon("graphs-per-page"), "&Set Graphs Per Page"), router);
    router.populate(graph, {AddAnalogGraph, AddDigitalGraph, DeleteGraph});
    router.populate(graph->addMenu("&Move"), {MoveGraphUp, MoveGraphDown});
    router.populate(graph, {separator, CopyTrace, PasteTrace, DeleteTrace, DeleteAllTraces, CopyTraceData,
                            ChangeTraceColor, TraceInformation});

    router.populate(bar.addMenu("&Measure"),
                    {Markers, CrossHair, separator, Primary, Secondary, separator, TimeAlignment, separator,
                     AbsoluteTime, FundamentalRms, TrueRms, Harmonics, SymmetricalComponents});

    router.populate(bar.addMenu("&Scale"),
                    {ZoomInX, ZoomOutX, ZoomInY, ZoomOutY, separator, UndoZoom, ResetZoom, separator, ChangeScale});

    QMenu* options = bar.addMenu("&Options");
    router.populate(options, {CalculateDerivedChannels, separator, ShowGrid, ShowTicks, ShowLegends, ShowTriggerMarker,
                              LockMarkers, separator, ExtendPrintRange, separator, SetPhaseColors, separator});
    router.populate(options->addMenu("Set Phase Rotatio&n"), {RotationAbc, RotationAcb});
    options->addSeparator();
    QMenu* precisions = options->addMenu("&Set Precision");
    for (int decimals = 0; decimals <= ViewerSettings::maxPrecision; ++decimals)
        router.populate(precisions, {precision(decimals)});
    QMenu* codePages = options->addMenu("COMTRADE Co&de Page");
    for (int index = 0; index < codePageCount; ++index)
        router.populate(codePages, {codePage(index)});

    router.populate(bar.addMenu("&Help"), {UserManual, About, ShowHotkeys});
}

void fillGraphCountMenu(QMenu& menu, CommandRouter& router)
{
    for (int count = 1; count <= Command::maxGraphsPerPage; ++count)
        router.populate(&menu, {Command::graphsPerPage(count)});
}

} // namespace zek::sarvex
