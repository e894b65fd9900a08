#include "viewer/templates/viewer_access.h"

#include "toolkit/base/y_exception.h"
#include "viewer/shell/document/sarvex_doc.h"
#include "viewer/shell/frame/main_frame.h"
#include "viewer/shell/sarvex_app.h"

namespace zek::sarvex {

brevet::CBrevet* activeRecord()
{
    return mainFrame() ? mainFrame()->GetSarvexDoc()->GetActiveBrevet() : nullptr;
}

CTabbedWnd* tabWindow()
{
    return mainFrame() ? mainFrame()->GetTabbedWnd() : nullptr;
}

void postComboUpdate()
{
    if (CMainFrame* frame = mainFrame()) {
        frame->postUpdateTemplateCombo();
    }
}

void announceTitles()
{
    if (const CMainFrame* frame = mainFrame()) {
        frame->GetSarvexDoc()->UpdateAllViews(nullptr, ViewHint::ViewTitlesChanged);
        frame->GetSarvexDoc()->UpdateAllViews(nullptr, ViewHint::GraphTitlesChanged);
    }
}

void reportTemplateFailure(const QString& message)
{
    YException("Template Manager", message, std::current_exception()).ReportError();
}

} // namespace zek::sarvex
