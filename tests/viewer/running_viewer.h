// What the viewer's fixtures share: a viewer inside the test's process, and ways to reach its parts.
#pragma once

#include "support/sandbox.h"
#include "viewer/shell/commands.h"
#include "viewer/shell/document/sarvex_doc.h"
#include "viewer/shell/frame/main_frame.h"
#include "viewer/shell/sarvex_app.h"
#include "viewer/shell/views/tabbed_wnd.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace zek::sarvex {

/// No viewer runs before the first `restart`, so that a fixture can prepare the settings.
class RunningViewerTest : public testing::Test {
protected:
    /// For tests that depend on the layout of the graphs.
    static constexpr QSize laptopWindow{1280, 800};

    /// Without a size the viewer chooses its own.
    explicit RunningViewerTest(QSize windowSize = {}) : m_windowSize(windowSize) {}

    /// Ends the viewer, if one runs, and starts it again.
    void restart()
    {
        quit();
        m_app = std::make_unique<CSarvexApp>();
        if (m_windowSize.isValid())
            frame().resize(m_windowSize);
        frame().show();
        QCoreApplication::processEvents();
    }
    void quit() { m_app.reset(); }

    CSarvexDoc& document() const { return m_app->document(); }
    CMainFrame& frame() const { return m_app->frame(); }
    TemplateManager& manager() const { return m_app->templateManager(); }
    CTabbedWnd& tabs() const { return *frame().GetTabbedWnd(); }
    bool run(Command::Id command) const { return frame().router().run(command); }
    static QStringList messages() { return test::sandbox().prompts.texts(); }

    QStringList tabNames() const
    {
        QStringList names;
        for (int index = 0; index < tabs().GetTabCount(); ++index)
            names.append(tabs().GetTabName(index));
        return names;
    }

    std::unique_ptr<CSarvexApp> m_app;

private:
    QSize m_windowSize;
};

} // namespace zek::sarvex
