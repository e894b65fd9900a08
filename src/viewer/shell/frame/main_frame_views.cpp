// The main window's making of views.
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "record_info/brevet.h"
#include "viewer/shell/dialogs/view_pick_list_dlg.h"
#include "viewer/shell/document/sarvex_doc.h"
#include "viewer/shell/frame/main_frame.h"
#include "viewer/shell/sarvex_app.h"
#include "viewer/shell/views/view_choices.h"
#include "viewer/templates/template_manager.h"

#include <QScopedValueRollback>

namespace zek::sarvex {
namespace {

struct NamedView {
    const char* name;
    const char* label;
    ViewKind viewClass;
    ViewKind kind;
};

/// The sequence and harmonic views get kinds of their own only when they are built from a template.
constexpr NamedView namedViews[] = {
    {"Timeline", "Timeline", ViewKind::Timeline, ViewKind::Timeline},
    {"Overlay", "Overlay", ViewKind::Overlay, ViewKind::Overlay},
    {"Symcom", "Symcom", ViewKind::Symcom, ViewKind::Timeline},
    {"Harmonic", "Harmonic", ViewKind::Harmonic, ViewKind::Timeline},
    {"Trend", "Trend", ViewKind::Trend, ViewKind::Trend},
    {"Impedance", "R-X", ViewKind::Impedance, ViewKind::Impedance},
};

} // namespace

CBaseView* CMainFrame::CreateViewByName(const QString& name)
{
    if (equalsIgnoreCase(name, u"Differential"))
        return CreateDifferentialView();
    for (const NamedView& view : namedViews) {
        if (equalsIgnoreCase(name, QString(view.name)))
            return theApp().templateManager().AddTabView(view.viewClass, view.label, view.kind);
    }
    return nullptr;
}

CBaseView* CMainFrame::CreateDifferentialView()
{
    const CBrevet* record = m_document.GetActiveBrevet();
    if (!record)
        return nullptr;
    const DifferentialViews views = differentialViews(*record);
    if (!views.refusal.isEmpty())
        prompts::warn(views.refusal);

    CBaseView* last = nullptr;
    for (const DifferentialTab& tab : views.tabs) {
        const QScopedValueRollback element(appState().differentialElement, tab.element);
        if (CBaseView* view = theApp().templateManager().AddTabView(ViewKind::Differential, tab.label))
            last = view;
    }
    return last;
}

bool CMainFrame::canAddView()
{
    const CBrevet* record = m_document.GetActiveBrevet();
    m_anyRecordListed = m_anyRecordListed || (record && record->GetRecordOpenedFlag() && record->isRecordOK());
    return m_anyRecordListed;
}

void CMainFrame::addView()
{
    CViewPickListDlg dialog(offeredViews(m_document.GetActiveBrevet()), this);
    if (dialog.exec() == QDialog::Accepted)
        CreateViewByName(dialog.selectedText());
}

} // namespace zek::sarvex
