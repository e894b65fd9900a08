// The viewer's main window: menus, tool bars, status bar, the channel tree and the tabs of graph views.
#pragma once

#include "viewer/shell/commands.h"
#include "viewer/shell/views/view_kind.h"

#include <QMainWindow>

class QToolBar;

namespace zek::sarvex {

class AutoMode;
class CBaseView;
class CSarvexDoc;
class CSplitterControl;
class CTabbedWnd;
class CTreePaneView;
class MainToolBar;
class StatusBar;

/// Commands go to the active tab's view, the channel tree, the document, the frame and the application, in that order.
class CMainFrame : public QMainWindow, public CommandTarget {
    Q_OBJECT

public:
    CMainFrame(CSarvexDoc& document, CommandTarget& application);
    /// Stores the window's placement.
    ~CMainFrame() override;

    CSarvexDoc* GetSarvexDoc() const { return &m_document; }
    CTabbedWnd* GetTabbedWnd() const { return m_tabs; }
    CTreePaneView* GetTreeView() const { return m_tree; }
    MainToolBar* GetMainToolBar() const { return m_mainToolBar; }
    StatusBar* GetStatusBar() const { return m_statusBar; }
    CommandRouter& router() const { return *m_router; }
    AutoMode& autoMode() const { return *m_autoMode; }

    void ActivateTreePane();
    /// Has every view lay itself out again.
    void RefreshLayout();
    /// Restores the window if it is minimized, and brings it to the front.
    void bringToFront();
    /// Closes the viewer from the event loop, once no handler is waiting.
    void postClose();
    /// Asks the auto-run server.
    bool IsAutoMode();
    bool showsGraphToolTips() const { return m_graphToolTips; }

    /// These two act from the event loop, once however often they are asked.
    void postScanTemplates();
    void postUpdateTemplateCombo();
    void updateTemplateCombo();

    /// Each adds a tab and gives its view; null when none was made.
    CBaseView* CreateViewByName(const QString& name);
    CBaseView* CreateTimelineView() { return CreateViewByName("Timeline"); }
    CBaseView* CreateOverlayView() { return CreateViewByName("Overlay"); }
    CBaseView* CreateSymcomView() { return CreateViewByName("Symcom"); }
    CBaseView* CreateHarmonicView() { return CreateViewByName("Harmonic"); }
    CBaseView* CreateTrendView() { return CreateViewByName("Trend"); }
    CBaseView* CreateImpedanceView() { return CreateViewByName("Impedance"); }
    /// A tab for each differential element that the active record's settings enable; gives the last.
    CBaseView* CreateDifferentialView();

    /// Opens a relay settings file with the desktop's program for it. Reports a failure and answers -1, else 0.
    short LaunchSettingsFile(const QString& path);

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createPanes();
    void createBars();
    void handleCommands();
    void restorePlacement();
    void savePlacement() const;
    void scanTemplates();
    void setPrecision(int decimals);
    void addView();
    bool canAddView();
    void toggleExtendedPrint();
    void showUserManual();
    void updateEmptyPane();

    CSarvexDoc& m_document;
    CommandRouter* m_router;
    AutoMode* m_autoMode;
    QToolBar* m_fileToolBar = nullptr;
    MainToolBar* m_mainToolBar = nullptr;
    StatusBar* m_statusBar = nullptr;
    CSplitterControl* m_splitter = nullptr;
    CTreePaneView* m_tree = nullptr;
    CTabbedWnd* m_tabs = nullptr;
    bool m_graphToolTips = false;
    bool m_anyRecordListed = false;
    bool m_scanPending = false;
    bool m_comboUpdatePending = false;
};

} // namespace zek::sarvex
