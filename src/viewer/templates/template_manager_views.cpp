// The template manager's work on the tab views: making them, storing them, and the title options that they share.
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "record_info/brevet.h"
#include "toolkit/base/y_exception.h"
#include "viewer/shell/app_state.h"
#include "viewer/shell/document/sarvex_doc.h"
#include "viewer/shell/frame/main_frame.h"
#include "viewer/shell/frame/progress_bar.h"
#include "viewer/shell/frame/status_bar.h"
#include "viewer/shell/sarvex_app.h"
#include "viewer/shell/titles/title_options_sheet.h"
#include "viewer/shell/views/base_view.h"
#include "viewer/shell/views/tabbed_wnd.h"
#include "viewer/shell/views/view_factory.h"
#include "viewer/templates/defaults/default_views.h"
#include "viewer/templates/template_manager.h"
#include "viewer/templates/viewer_access.h"

#include <QScopedValueRollback>

namespace zek::sarvex {

namespace {

const QString buildFailure = QStringLiteral("Unable to completely create views from \nthe current template.");

/// Templates know a record only by the name of its device.
void requireIEDName(const brevet::CBrevet& record)
{
    const QString name = record.GetIEDName();
    if (name.isEmpty() || name == "NoName") {
        throw YException("Record Information", "No IED name is defined for the current record.\n"
                                               "This name must be provided to perform matching.");
    }
}

} // namespace

CBaseView* TemplateManager::AddTabView(ViewKind viewClass, const QString& label, std::optional<ViewKind> kind)
{
    CTabbedWnd* tabs = tabWindow();
    auto created = tabs ? createView(viewClass) : nullptr;
    if (!created) {
        return nullptr;
    }
    if (tabs->GetTabCount() >= maxTabViews) {
        prompts::warn(format("Only %d tab views are allowed per template", tabs->GetTabCount()));
        return nullptr;
    }

    const QPointer<CBaseView> view = tabs->AddTab(std::move(created), label, viewIconName(viewClass));
    mainFrame()->GetSarvexDoc()->AddView(view);
    view->SetViewKind(kind.value_or(viewClass));
    SetCurrentViewIndex(view->GetViewKind());
    view->OnInitialUpdate();
    return view && tabs->indexOfView(view) >= 0 ? view.data() : nullptr;
}

void TemplateManager::CloseAllViews()
{
    if (CTabbedWnd* tabs = tabWindow()) {
        tabs->RemoveAllTabs();
    }
}

void TemplateManager::StoreViewsIntoTemplate()
{
    const CTabbedWnd* tabs = tabWindow();
    if (!tabs) {
        return;
    }
    std::vector<ViewInfo> descriptions;
    std::vector<brevet::CBrevet*> records;
    for (int tab = 0; tab < tabs->GetTabCount(); ++tab) {
        CBaseView* view = tabs->GetTabView(tab);
        // What the view does not write itself is carried over from the description it was built from.
        const ViewInfo* earlier = m_current->FindView(view);
        ViewInfo& description = descriptions.emplace_back(earlier ? *earlier : ViewInfo());
        description.view = view;
        description.tabName = tabs->GetTabName(tab);
        description.tabIndex = tab;
        view->StoreInViewInfo(description, records);
        description.active = tab == tabs->GetActiveTab();
    }

    m_current->views = std::move(descriptions);
    m_current->iedNames.clear();
    for (const brevet::CBrevet* record : records) {
        m_current->iedNames.append(record->GetIEDName());
    }
    postComboUpdate();
}

bool TemplateManager::currentTemplateFits(const brevet::CBrevet& record) const
{
    // Recorders are each configured in their own way: one that has templates does not inherit another's.
    const IEDInfo* device = m_current->applied && record.isRecorder() ? FindIEDInfo(record.GetIEDName()) : nullptr;
    return !device || device->templateNames.match(m_current->name, false) >= 0;
}

void TemplateManager::CreateViewsFromTemplate()
{
    brevet::CBrevet* record = activeRecord();
    if (!record) {
        return;
    }
    try {
        requireIEDName(*record);
        if (!currentTemplateFits(*record)) {
            NewTemplate();
            postComboUpdate();
        }
    } catch (const std::exception&) {
        reportTemplateFailure(buildFailure);
        return;
    }
    for (const auto& open : mainFrame()->GetSarvexDoc()->records()) {
        open->templateSlot = -1;
    }

    const std::shared_ptr<Template> source = m_current;
    BuildViewsFromTemplate(*source, *record);
    source->applied = true;
}

void TemplateManager::BuildViewsFromTemplate(Template& source, brevet::CBrevet& record)
{
    try {
        const QScopedValueRollback building(appState().buildingFromTemplate, true);
        requireIEDName(record);
        CloseAllViews();

        CProgressBar progress(format("Loading - %s....", source.name), 100, int(source.views.size()));
        QPointer<CBaseView> activeView;
        for (ViewInfo& description : source.views) {
            progress.StepIt();
            CBaseView* view = AddTabView(description.canvasState, description.tabName);
            description.view = view;
            if (view) {
                activeView = description.active ? description.view : activeView;
                view->BuildFromViewInfo(description, &record);
            }
        }
        if (CTabbedWnd* tabs = tabWindow(); tabs && activeView && tabs->indexOfView(activeView) >= 0) {
            tabs->ActivateTab(tabs->indexOfView(activeView));
        }
        source.applied = true;
    } catch (const std::exception&) {
        reportTemplateFailure(buildFailure);
    }
}

void TemplateManager::CreateTemplateFromRecord(brevet::CBrevet* record)
{
    if (!record || !record->isRecordOK() || !mainFrame()) {
        return;
    }
    CloseAllViews();
    mainFrame()->GetStatusBar()->SetPaneText(StatusBar::messagePane, "Creating template...");

    const std::shared_ptr<Template> filled = m_current;
    filled->views.clear();
    filled->iedNames.clear();
    try {
        filled->views = DefaultViews(*this, *record).create();
    } catch (const std::exception&) {
        reportTemplateFailure(buildFailure);
    }

    m_titles = {.fromFields = m_titles.fromFields, .text = m_titles.text};
    announceTitles();
}

void TemplateManager::storeTitleOptions(ViewInfo& description) const
{
    description.viewTitleOptions = m_titles.viewFields & ~(ViewInfo::legendsShownBit | ViewInfo::markersLockedBit);
    description.graphTitleOptions = m_titles.graphFields;
    description.viewTitleOrder = m_titles.viewOrder;
    description.graphTitleOrder = m_titles.graphOrder;
    description.titleFromFields = m_titles.fromFields;
}

bool TemplateManager::restoreTitleOptions(const ViewInfo& description)
{
    if (m_current->GetSchema() < Template::firstSchemaWithTitles) {
        return false;
    }
    m_titles.viewFields = description.viewTitleOptions;
    m_titles.graphFields = description.graphTitleOptions;
    m_titles.viewOrder = description.viewTitleOrder;
    m_titles.graphOrder = description.graphTitleOrder;
    m_titles.fromFields = description.titleFromFields;
    if (!description.titleFromFields) {
        m_titles.text = description.frameTitle;
    }
    announceTitles();
    return true;
}

void TemplateManager::ShowTitleOptions(const QString& titleText)
{
    CMainFrame* frame = mainFrame();
    if (!frame) {
        return;
    }
    if (!m_titleSheet) {
        m_titleSheet = new CTitleOptionsPrpertySheet(m_titles, *frame->GetSarvexDoc(), frame);
    }
    if (!m_titleSheet->isVisible()) {
        m_titleSheet->show();
        m_titleSheet->SetTitleText(titleText);
    }
    m_titleSheet->raise();
}

CTitleOptionsPrpertySheet* TemplateManager::titleOptionsSheet() const
{
    return m_titleSheet && m_titleSheet->isVisible() ? m_titleSheet.data() : nullptr;
}

} // namespace zek::sarvex
