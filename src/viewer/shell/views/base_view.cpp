#include "viewer/shell/views/base_view.h"

#include "record_info/brevet.h"
#include "viewer/shell/dialogs/help_on_graphics.h"
#include "viewer/shell/document/sarvex_doc.h"
#include "viewer/shell/frame/main_frame.h"
#include "viewer/shell/sarvex_app.h"
#include "viewer/shell/views/tabbed_wnd.h"

#include <QScopedValueRollback>

namespace zek::sarvex {
namespace {

template <typename Result>
CommandTarget::Run onTabWindow(Result (CTabbedWnd::*operation)())
{
    return [operation] {
        if (const CMainFrame* frame = mainFrame())
            (frame->GetTabbedWnd()->*operation)();
    };
}

} // namespace

CBaseView::CBaseView()
{
    setScaleToFit(true);
    SetTimer(timerId, std::chrono::seconds(1));

    const auto hasCanvas = [this] { return getCanvas() != nullptr; };
    const auto printDirect = [this] { PrintDirect(); };
    handleIf(
        Command::Print, [this] { OnFilePrint(printJobName(), appState().printAll); }, hasCanvas);
    handleIf(
        Command::PrintGraphs, [this] { runCommand(Command::Print); }, hasCanvas);
    handleIf(Command::PrintDirect, printDirect, hasCanvas);
    handleIf(Command::PrintAll, onTabWindow(&CTabbedWnd::PrintAllViews), hasCanvas);
    handleIf(
        Command::PrintPreview, [this] { OnFilePrintPreview(printJobName()); }, hasCanvas);
    handle(Command::DeleteView, onTabWindow(&CTabbedWnd::DeleteActiveTab));
    handle(Command::RenameTab, onTabWindow(&CTabbedWnd::RenameActiveTab));
    handle(Command::ShowHotkeys, [this] { CHelpOnGraphics(window()).exec(); });
}

CSarvexDoc* CBaseView::GetDocument() const
{
    return dynamic_cast<CSarvexDoc*>(document());
}

CBrevet* CBaseView::activeRecord() const
{
    return GetDocument() ? GetDocument()->GetActiveBrevet() : nullptr;
}

void CBaseView::OnInitialUpdate()
{
    YCanvasView::OnInitialUpdate();
    SetUpForActiveRecord();
}

bool CBaseView::PrintDirect()
{
    const QScopedValueRollback direct(appState().printAll, true);
    return OnFilePrint(printJobName(), true);
}

QString CBaseView::printJobName() const
{
    QStringList names;
    if (const CBrevet* record = activeRecord())
        names.append(record->GetRecordShowName());
    if (const CMainFrame* frame = mainFrame())
        names.append(frame->GetTabbedWnd()->GetTabName(frame->GetTabbedWnd()->indexOfView(this)));
    return names.join(" - ");
}

} // namespace zek::sarvex
