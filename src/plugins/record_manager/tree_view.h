// The left-hand pane of the record manager: the record tree, and the commands that work on its selection.
#pragma once

#include "console_framework/ui/frames/device_view.h"
#include "device_comms/link/unanswered_watch.h"
#include "device_comms/services/ied_record.h"
#include "plugins/record_list/record_commands.h"
#include "plugins/record_list/record_tree.h"
#include "plugins/record_manager/remote_listing.h"

#include <QTimer>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace zek::keelson {
class cIEDDef;
}

namespace zek::stackroom {

class cRcdMgrFrame;
class RecordTransfer;

/// Operations wait in the event loop, so anything may happen under them. While one runs the view is busy: it starts no
/// other, the selection is frozen and the frame puts off closing, so only the operation itself removes entries.
///
/// The controls are in tree_view.cpp, the commands in tree_view_commands.cpp, and what the right-hand view is given
/// in tree_view_summary.cpp.
/// The records of a delete that went unanswered.
struct UnconfirmedDelete {
    std::vector<cRcdTime> keys;
    /// The user cancelled the wait for it, and the link stayed.
    bool cancelled = false;
};

class cRcdMgrLHSView : public keelson::cDeviceView {
    Q_OBJECT

public:
    cRcdMgrLHSView();

    void OnInitialUpdate() override;

protected:
    void OnDestroy() override;
    void joinLink() override;
    void leaveLink() override;
    void OnLinkChanged(bool joined) override;
    void OnBusyChanged() override { UpdateButtons(); }

private:
    using Entries = RecordTree::Entries;
    enum class AfterTransfer { Keep, Delete };

    /// What the selection allows.
    struct Abilities {
        bool transfer = false;
        bool graph = false;
        bool oneLocal = false;
        bool remove = false;
    };

    // Controls.
    void createControls();
    QPushButton* createButton(CommandId command, const char* name, const char* text, const char* icon);
    void connectControls();
    void handleCommands();
    void UpdateButtons();
    void UpdateAuto();
    void OnSelchangedRcdmgrTree();
    void OnDblclkRcdmgrTree();
    void OnRclickRcdmgrTree(const QPoint& position);
    void OnEndlabeleditRcdmgrTree(cRcdMgrFile& entry, const QString& text);
    void onFetchOptionClicked(bool checked);
    void OncbAutopoll();

    // The link and the listing.
    cRcdMgrFrame& frame() const;
    static keelson::cIEDDef device();
    static bool isCooperative();
    bool isConnected() const;
    /// When the link is gone this destroys every entry and lists the local files anew.
    bool IsDisconnected();
    void FillTreeCtrl();
    /// After the recorder's records are listed: tells whether a delete that went unanswered before the link was lost
    /// took.
    void tellUnconfirmedDelete(const RemoteListing& listing);
    void UpdateStorageParms();
    void showStorage(const StorageInfo& storage);

    // Commands.
    RecordTransfer newTransfer() const;
    /// Empty when the selection is on a recorder that is no longer connected.
    Entries usableSelection();
    /// Gives the paths of the records that were stored.
    QStringList RcdmgrTransfer(AfterTransfer after);
    /// The path of the record's copy on the PC, which is fetched when there is none; empty when that fails.
    QString FetchRemoteFile(const cRcdMgrFile& entry);
    void withLocalCopies(const std::function<void(const QString& path)>& use);
    void OnRcdmgrDelete();
    void deleteRemote(const Entries& entries);
    void OnRcdmgrSaveAs();
    void OnRcdmgrRefresh();
    void OnRcdmgrRename();
    void trigger(linkwell::RecordKind kind);
    void OnTimer();
    void AutopollFetch();

    // The right-hand view.
    void UpdateRHS();
    bool showSummaryOf(cRcdMgrFile& entry);
    void showEventsOf(cRcdMgrFile& entry, bool summaryIsSound);
    void clearRHS(const QString& remark = {});
    /// Switches unattended printing on, or off when it was this page that switched it on.
    void switchAutoprint(bool on);

    RecordTree* m_tree;
    QComboBox* m_filter;
    QCheckBox* m_fetchSummaries;
    QCheckBox* m_fetchEvents;
    QCheckBox* m_autopoll;
    QCheckBox* m_autoprint;
    /// The page switched unattended printing on, and so switches it off; a run that a script started is not its own.
    bool m_switchedAutoprintOn = false;
    std::map<CommandId, QPushButton*> m_buttons;

    keelson::cDeviceLink<linkwell::cIEDrecord> m_link;
    QString m_unitPrefix;
    Abilities m_can;
    /// Puts the handling of a selection off until the click or key that made it has been dealt with.
    QTimer m_selectionTimer;
    /// Set while a selection's summary is fetched: whether a double click has come meanwhile.
    std::optional<bool> m_openAfterSummary;
    QTimer m_pollTimer;
    std::chrono::seconds m_pollPeriod{};
};

} // namespace zek::stackroom
