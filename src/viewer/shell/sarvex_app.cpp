#include "viewer/shell/sarvex_app.h"

#include "record_info/brevet.h"
#include "toolkit/components/core/y_component.h"
#include "viewer/shell/dialogs/about_dlg.h"
#include "viewer/shell/document/sarvex_doc.h"
#include "viewer/shell/frame/main_frame.h"
#include "viewer/templates/template_manager.h"

namespace zek::sarvex {
namespace {

CSarvexApp* runningApp = nullptr;

} // namespace

CSarvexApp::CSarvexApp()
{
    Q_ASSERT(!runningApp);
    runningApp = this;
    settings() = ViewerSettings::load();
    appState() = {};
    viewerKey().setText("Version", QString(versionLine).section(' ', 1).trimmed());

    handle(Command::About, [this] { CAboutDlg(m_frame.get()).exec(); });

    m_templateManager = std::make_unique<TemplateManager>();
    m_document = std::make_unique<CSarvexDoc>();
    m_frame = std::make_unique<CMainFrame>(*m_document, *this);
}

CSarvexApp::~CSarvexApp()
{
    settings().save();
    // Empty when the folder was missing, as on a share that is not mounted today.
    if (const QString& directory = m_templateManager->directory(); !directory.isEmpty())
        viewerKey().setText("TemplateDir", directory);

    // Whatever holds a trace goes before the records do.
    YComponent::clearDrag();
    YComponent::clearClip();
    appState().draggedChannel.reset();
    m_frame.reset();
    m_templateManager.reset();
    m_document.reset();
    runningApp = nullptr;
}

CSarvexApp* CSarvexApp::instance()
{
    return runningApp;
}

CSarvexApp& theApp()
{
    Q_ASSERT(runningApp);
    return *runningApp;
}

CMainFrame* mainFrame()
{
    return runningApp ? runningApp->m_frame.get() : nullptr;
}

} // namespace zek::sarvex
