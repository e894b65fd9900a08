// The main window's parts, placement and own commands.
#include "viewer/shell/frame/main_frame.h"

#include "record_info/comtrade/code_page.h"

#include "platform/core/desktop.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "viewer/shell/auto_mode/auto_mode.h"
#include "viewer/shell/auto_mode/launch_manager.h"
#include "viewer/shell/dialogs/phase_color.h"
#include "viewer/shell/document/sarvex_doc.h"
#include "viewer/shell/document/server_call.h"
#include "viewer/shell/frame/main_menu.h"
#include "viewer/shell/frame/main_tool_bar.h"
#include "viewer/shell/frame/splitter_control.h"
#include "viewer/shell/frame/status_bar.h"
#include "viewer/shell/sarvex_app.h"
#include "viewer/shell/tree/tree_pane_view.h"
#include "viewer/shell/views/base_view.h"
#include "viewer/shell/views/empty_pane.h"
#include "viewer/shell/views/tabbed_wnd.h"
#include "viewer/templates/template_manager.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>

namespace zek::sarvex {
namespace {

constexpr QSize minimumWindowSize(640, 480);
constexpr QSize preferredWindowSize(1280, 800);
constexpr QSize toolIconSize(20, 20);
constexpr const char* placementValue = "Placement";
constexpr const char* treeViewValue = "TreeView";

TemplateManager& templates()
{
    return theApp().templateManager();
}

/// Empty unless the stored text has that many.
std::vector<int> storedNumbers(const QString& name, int count)
{
    const QStringList words = viewerKey().text(name).value_or(QString()).split(' ', Qt::SkipEmptyParts);
    std::vector<int> numbers;
    for (int index = 0; words.size() >= count && index < count; ++index)
        numbers.push_back(std::clamp<int>(leadingInt(words[index]), -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    return numbers;
}

} // namespace

CMainFrame::CMainFrame(CSarvexDoc& document, CommandTarget& application)
    : m_document(document),
      m_router(new CommandRouter(this,
                                 [this, &application]() -> std::vector<CommandTarget*> {
                                     return {m_tabs->GetActiveView(), m_tree, &m_document, this, &application};
                                 })),
      m_autoMode(new AutoMode(*this))
{
    setWindowTitle("Sarvex");
    setMinimumSize(minimumWindowSize);
    setContextMenuPolicy(Qt::NoContextMenu);

    addViewerCommands(*m_router);
    createPanes();
    createBars();
    handleCommands();
    restorePlacement();

    postScanTemplates();
}

CMainFrame::~CMainFrame()
{
    savePlacement();
    // The panes talk to the frame, so they go while it is whole.
    m_tabs->disconnect(this);
    delete m_splitter;
}

void CMainFrame::createPanes()
{
    m_tree = new CTreePaneView(m_document, *this);
    m_tabs = new CTabbedWnd;
    m_splitter = new CSplitterControl(m_tree, m_tabs);
    setCentralWidget(m_splitter);

    connect(m_tree, &CTreePaneView::recordsChanged, this, &CMainFrame::updateEmptyPane);
    connect(m_tree, &CTreePaneView::recordsChanged, m_router, &CommandRouter::scheduleUpdate);
    connect(m_tree, &CTreePaneView::templateApplied, this, [this] {
        if (m_tabs->GetTabCount() == 0)
            m_tabs->emptyPane().setSituation(EmptyPane::Situation::NoGraphs);
    });
    connect(m_tabs, &CTabbedWnd::lastTabClosed, this, &CMainFrame::updateEmptyPane);
    connect(m_tabs, &CTabbedWnd::activeViewChanged, m_router, &CommandRouter::scheduleUpdate);
    connect(m_tabs, &CTabbedWnd::lastTabClosed, this, &CMainFrame::ActivateTreePane);
    connect(&m_tabs->emptyPane(), &EmptyPane::importRequested, this, [this] { m_router->run(Command::Import); });
    connect(&m_tabs->emptyPane(), &EmptyPane::graphsRequested, m_tree, &CTreePaneView::ApplyTemplate);
    updateEmptyPane();
}

void CMainFrame::createBars()
{
    fillMainMenu(*menuBar(), *m_router);

    m_fileToolBar = new QToolBar("File", this);
    m_fileToolBar->setObjectName("fileToolBar");
    m_router->populate(m_fileToolBar,
                       {Command::SaveTemplate, Command::ShowRecordSummary, Command::Export, Command::Print});
    m_mainToolBar = new MainToolBar(m_document, *m_router, this);
    setIconSize(toolIconSize);
    addToolBar(m_fileToolBar);
    addToolBar(m_mainToolBar);

    m_statusBar = new StatusBar;
    setStatusBar(m_statusBar);
    const QAction* scale = m_router->action(Command::ScaleIndicator);
    connect(scale, &QAction::changed, m_statusBar,
            [this, scale] { m_statusBar->SetPaneText(StatusBar::indicatorPane, scale->text()); });
}

void CMainFrame::handleCommands()
{
    const auto hasTabs = [this] { return m_tabs->GetTabCount() > 0; };
    const auto saveTemplate = [] {
        if (templates().GetCurrentTemplateName() == Template::defaultName)
            templates().SaveTemplateAs();
        else
            templates().SaveTemplate();
    };
    handleIf(Command::SaveTemplate, saveTemplate, hasTabs);
    handleIf(
        Command::SaveTemplateAs, [] { templates().SaveTemplateAs(); }, hasTabs);
    handle(Command::TemplateManager, [this] {
        templates().EditTemplateList(settings().templateDirectory);
        updateTemplateCombo();
    });
    handle(Command::Exit, [this] { close(); });

    handleIf(
        Command::AddView, [this] { addView(); }, [this] { return canAddView(); });
    handleToggle(
        Command::ShowChannelList, [this] { m_splitter->setTreeShown(!m_splitter->isTreeShown()); },
        [this] { return m_splitter->isTreeShown(); });
    handleToggle(
        Command::GraphToolTips, [this] { m_graphToolTips = !m_graphToolTips; }, [this] { return m_graphToolTips; });
    const auto toggleToolBars = [this] {
        const bool visible = m_fileToolBar->isHidden();
        m_fileToolBar->setVisible(visible);
        m_mainToolBar->setVisible(visible);
    };
    handleToggle(Command::Toolbar, toggleToolBars,
                 [this] { return !m_fileToolBar->isHidden() || !m_mainToolBar->isHidden(); });
    handleIf(
        Command::GraphsPerPage, [this] { m_mainToolBar->showGraphCountMenu(); },
        [this] { return m_router->state(Command::GraphsPerPage8).enabled; });

    handleToggle(
        Command::ExtendPrintRange, [this] { toggleExtendedPrint(); }, [] { return settings().extendedPrint; },
        [this] { return m_tabs->GetActiveView() && m_tabs->GetActiveView()->hasExtendedPrintRange(); });
    handle(Command::SetPhaseColors, [this] { CPhaseColor(m_document, this).exec(); });
    for (int decimals = 0; decimals <= ViewerSettings::maxPrecision; ++decimals) {
        handleToggle(
            Command::precision(decimals), [this, decimals] { setPrecision(decimals); },
            [decimals] { return settings().precision == decimals; });
    }
    for (int index = 0; index < Command::codePageCount; ++index) {
        const QString name = brevet::codePageNames().value(index);
        handleToggle(
            Command::codePage(index), [name] { brevet::chooseCodePage(name); },
            [name] { return brevet::chosenCodePage() == name; });
    }
    handleIf(
        Command::UserManual, [this] { showUserManual(); }, [] { return !appState().helpFile.isEmpty(); });
}

void CMainFrame::restorePlacement()
{
    QRect placement;
    if (const auto edges = storedNumbers(placementValue, 4); !edges.empty())
        placement =
            QRect(edges[0], edges[1], edges[2] - edges[0], edges[3] - edges[1]) & screen()->availableVirtualGeometry();
    if (placement.isEmpty())
        resize(preferredWindowSize.boundedTo(screen()->availableSize() * 0.94));
    else
        setGeometry(placement);

    if (const auto tree = storedNumbers(treeViewValue, 2); !tree.empty()) {
        const bool hidden = tree[0] != 0;
        m_splitter->setTreeShown(!hidden);
        if (!hidden)
            m_splitter->setTreeWidth(tree[1]);
    }
}

void CMainFrame::savePlacement() const
{
    // A window that was never shown has no place of its own.
    if (!windowHandle())
        return;
    const QRect place = geometry();
    viewerKey().setText(placementValue, format("%d %d %d %d", place.x(), place.y(), place.x() + place.width(),
                                               place.y() + place.height()));
    viewerKey().setText(treeViewValue, format("%d %d", int(!m_splitter->isTreeShown()), m_splitter->treeWidth()));
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    m_autoMode->finish();
    event->accept();
    emit closed();
}

void CMainFrame::postClose()
{
    QTimer::singleShot(0, this, [this] { close(); });
}

void CMainFrame::bringToFront()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void CMainFrame::ActivateTreePane()
{
    m_tree->setFocus();
}

void CMainFrame::RefreshLayout()
{
    m_document.UpdateAllViews(nullptr, ViewHint::Relayout);
    m_router->scheduleUpdate();
}

bool CMainFrame::IsAutoMode()
{
    // The switch stays on after a night's run; a viewer that no run has been started in is an ordinary one.
    if (!m_autoMode->isRunning()) {
        appState().autoMode = false;
        updateEmptyPane();
        return false;
    }
    const std::optional<bool> answer = CLaunchManager().isAutoMode();
    appState().autoMode = answer.value_or(appState().autoMode);
    updateEmptyPane();
    return answer.value_or(false);
}

void CMainFrame::updateEmptyPane()
{
    using enum EmptyPane::Situation;
    if (appState().autoMode)
        m_tabs->emptyPane().setSituation(AutoMode);
    else
        m_tabs->emptyPane().setSituation(m_tree->topLevelItemCount() > 0 ? NoView : NoRecord);
}

void CMainFrame::postScanTemplates()
{
    if (!std::exchange(m_scanPending, true))
        QMetaObject::invokeMethod(this, &CMainFrame::scanTemplates, Qt::QueuedConnection);
}

void CMainFrame::scanTemplates()
{
    m_scanPending = false;
    templates().ScanTemplates(settings().templateDirectory);
    updateTemplateCombo();
}

void CMainFrame::postUpdateTemplateCombo()
{
    if (!std::exchange(m_comboUpdatePending, true))
        QMetaObject::invokeMethod(this, &CMainFrame::updateTemplateCombo, Qt::QueuedConnection);
}

void CMainFrame::updateTemplateCombo()
{
    m_comboUpdatePending = false;
    templates().UpdateTemplateCombo(m_mainToolBar->templateCombo());
    m_mainToolBar->templateCombo()->setEnabled(m_document.GetActiveBrevet() != nullptr);
}

void CMainFrame::setPrecision(int decimals)
{
    settings().precision = decimals;
    m_document.UpdateAllViews(nullptr, ViewHint::PrecisionChanged);
}

void CMainFrame::toggleExtendedPrint()
{
    settings().extendedPrint = !settings().extendedPrint;
    writeOption("ExtendedPrint", settings().extendedPrint);
    for (int tab = 0; tab < m_tabs->GetTabCount(); ++tab)
        m_tabs->GetTabView(tab)->SetExtendedPrintRange(settings().extendedPrint);
}

void CMainFrame::showUserManual()
{
    std::unique_ptr<automation::Object> helpServer;
    callServer(helpServer, "ZOZevor", {appState().helpFile},
               "Please check whether the ZOZEvor COM object is registered");
}

short CMainFrame::LaunchSettingsFile(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists()) {
        prompts::warn(format("The file \" %s \" does not exists", file.fileName()));
    } else if (file.isDir()) {
        prompts::warn("This is a folder/directory, please open a valid settings file");
    } else if (file.isReadable() && openWithDesktop(file.absoluteFilePath())) {
        return CSarvexDoc::success;
    } else {
        const QString reason = file.isReadable()
                                   ? "There is no application associated with the given file name extension.Please "
                                     "contact customer service"
                                   : format("The operating system denied access to the %s file", file.fileName());
        prompts::beep();
        prompts::warn("Unable to launch the settings file\n\n" + reason);
    }
    return CSarvexDoc::failure;
}

} // namespace zek::sarvex
