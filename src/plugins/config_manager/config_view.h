// The configuration manager's view: the present and saved configurations of the current recorder, and the
// commands on them.
#pragma once

#include "console_framework/ui/frames/close_button.h"
#include "console_framework/ui/frames/device_view.h"
#include "device_comms/services/ied_config.h"
#include "plugins/config_manager/core/config_list.h"

#include <QTimer>

#include <map>
#include <optional>

class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace zek::keelson {
class cIEDDef;
}

namespace zek::setkeeper {

/// The commands of the buttons and of the popup menu.
enum class ConfigCommand {
    Edit,
    Get,
    Load,
    Copy,
    Delete,
    Rename,
    Import,
    SaveAs,
    CopyFrom,
    New,
    Refresh,
    Close,
};

/// Commands wait in the event loop, so a hint or a close may come under them: while one runs the view is busy, the
/// frame puts off closing, and the entries are looked up again by path afterwards. The controls are in
/// config_view.cpp, the commands in config_view_commands.cpp.
class cConfigMgrLHSView : public keelson::cDeviceView {
    Q_OBJECT

public:
    cConfigMgrLHSView();

    void OnInitialUpdate() override;
    void OnClose() override;
    keelson::cCloseButton* closeButton() override { return m_close ? &*m_close : nullptr; }

    /// Copies another recorder's configuration into this recorder's folder and selects it.
    void ConfigmgrCopyFrom(const QString& source);

    // For tests.
    QTreeWidget* tree() const { return m_tree; }
    QPushButton* button(ConfigCommand command) const { return m_buttons.at(command); }
    QTreeWidgetItem* presentItem() const { return m_present; }
    QTreeWidgetItem* savedItem() const { return m_saved; }
    void run(ConfigCommand command);

protected:
    void OnDestroy() override;
    void joinLink() override { m_link.join(); }
    void leaveLink() override { m_link.leave(); }
    void OnLinkChanged(bool joined) override;
    void OnBusyChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// What the selection is, as the buttons and the menu judge it.
    struct Selection {
        QTreeWidgetItem* first = nullptr;
        int count = 0;
        cConfigMgrLocalConfig* entry = nullptr; ///< of the first item
        bool single() const { return count == 1; }
    };

    // Controls.
    void createControls();
    void OnSelchanged();
    void OnRclick(const QPoint& position);
    void OnHeaderClicked(int column);
    void OnItemChanged(QTreeWidgetItem* item, int column);
    void UpdateButtons();
    void DisableButtons();
    Selection selection();
    void FillTreeCtrl();
    void showEntries();
    /// Each column as wide as its widest text.
    void fitColumns();
    void SetLocalItemStrings(QTreeWidgetItem& item, const cConfigMgrLocalConfig& entry);
    void UpdateFromRemoteNode();
    void SelectCfgByName(const QString& path);
    void DeselectAllItems();
    cConfigMgrLocalConfig* entryOf(const QTreeWidgetItem* item) const;
    QTreeWidgetItem* itemOf(const QString& path) const;
    bool isConnected() const { return m_link.isConnected(); }
    static keelson::cIEDDef device();
    static QString configsFolder();

    // Commands.
    void OnConfigmgrEdit();
    void OnConfigmgrGetFromIED();
    void OnConfigmgrLoadToIED();
    void OnConfigmgrCopy();
    void OnConfigmgrDelete();
    void OnConfigmgrRename();
    void OnConfigmgrImport();
    void OnConfigmgrSaveAs();
    void OnConfigmgrDuplicateIED();
    void OnConfigmgrNew();
    void OnConfigmgrRefresh();
    void openInEditor(const QString& path, bool fromIED);
    /// True when the recorder may or may not have taken the file: it is read back after the next connect.
    bool sendOnStart();
    /// Once connected: tells whether settings sent without an answer before the link was lost are on the recorder.
    void checkUnconfirmedSend();
    /// The link has come back while the manager is open: the read-back waits until no command runs.
    void readBackWhenIdle();
    void closeManager();

    keelson::cDeviceLink<linkwell::cIEDconfig> m_link;
    ConfigList m_list;
    QTreeWidget* m_tree = nullptr;
    QTreeWidgetItem* m_root = nullptr;
    QTreeWidgetItem* m_present = nullptr;
    QTreeWidgetItem* m_saved = nullptr;
    std::map<ConfigCommand, QPushButton*> m_buttons;
    std::optional<keelson::cCloseButton> m_close;
    QTimer m_refreshTimer;
    QTimer m_closeTimer;
    QTimer m_readBackTimer;
    bool m_readBackDue = false;
    bool m_inSelection = false;
    bool m_filling = false;
    bool m_loadAllowed = true;
};

} // namespace zek::setkeeper
