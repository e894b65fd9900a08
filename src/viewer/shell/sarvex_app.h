// The viewer as a whole: its settings, template manager, document and main window.
#pragma once

#include "platform/ui/commands.h"
#include "viewer/shell/app_state.h"
#include "viewer/shell/settings.h"

#include <memory>

namespace zek::sarvex {

class CMainFrame;
class CSarvexDoc;
class TemplateManager;

/// There is at most one at a time. It needs a `QApplication` and nothing else, so tests make their own:
///
///     CSarvexApp app;
///     app.frame().show();
///     app.document().Add(path, "Feeder 1");
class CSarvexApp : public CommandTarget {
public:
    static constexpr const char* versionLine = "Sarvex v2.8";

    /// Reads the settings and builds the main window, which stays hidden.
    CSarvexApp();
    CSarvexApp(const CSarvexApp&) = delete;
    /// Writes the settings back.
    ~CSarvexApp() override;

    /// Null when there is none.
    static CSarvexApp* instance();

    TemplateManager& templateManager() const { return *m_templateManager; }
    CSarvexDoc& document() const { return *m_document; }
    CMainFrame& frame() const { return *m_frame; }

private:
    friend CMainFrame* mainFrame();

    std::unique_ptr<TemplateManager> m_templateManager;
    std::unique_ptr<CSarvexDoc> m_document;
    std::unique_ptr<CMainFrame> m_frame;
};

/// For code that only runs inside the viewer.
CSarvexApp& theApp();
/// Null without an application, and while its window is being built or destroyed.
CMainFrame* mainFrame();

} // namespace zek::sarvex
