// The left-hand pane of the trend manager: the range of dates, the trended channels, and the commands that work on
// the files of the selected channels in the range.
#pragma once

#include "console_framework/ui/frames/device_view.h"
#include "device_comms/services/ied_event.h"
#include "device_comms/services/ied_trend.h"
#include "plugins/trend_manager/model/trend_model.h"

class QDateEdit;
class QPushButton;

namespace zek::drifter {

class ChannelTree;
class cTrendMgrFrame;

/// The model does the work; the view asks it, shows what it holds and keeps the user out while a call waits. Every
/// operation runs busy, so the frame puts off closing, and a refresh asked for meanwhile runs once it ends.
///
/// The controls are in tree_view.cpp, the commands in tree_view_commands.cpp.
class cTrendMgrLHSView : public keelson::cDeviceView {
    Q_OBJECT

public:
    cTrendMgrLHSView();
    ~cTrendMgrLHSView() override;

    void OnInitialUpdate() override;
    void OnShowWindow(bool show) override;

    // What the other panes read.
    LocalSeconds GetFromTime() const;
    LocalSeconds GetToTime() const;
    LocalSeconds GetEventRefreshTime() const;
    std::int16_t GetTrendDays() const;
    bool FilesAreSelected() const;
    bool RemoteFilesAreSelected() const;
    /// Remote files are selected and the recorder is there to give them.
    bool CanTransfer() const { return RemoteFilesAreSelected() && hasTrendService(); }
    bool EventFilesAreSelected() const;
    bool CurrentChannelsAreSelected() const;
    /// Null before the initial update.
    TrendModel* model() const { return m_model.get(); }
    ChannelTree& tree() const { return *m_tree; }

    // The switches of the command bar.
    void OnchbTRENDMGREventFetch(bool on);
    void OnchbTRENDMGRTrendToday(bool on);

    /// Have the selection's files fetched and combined for the viewer, today's made first.
    void Graph();
    /// Asks what to delete of the selection's files and does it.
    void Delete();
    /// Lists the recorder's directories of the range again.
    void OnTrendmgrRefresh();
    void RequestRefresh();

protected:
    void joinLink() override;
    void leaveLink() override;
    void OnLinkChanged(bool joined) override;
    void OnSettingsSending() override;
    void OnBusyChanged() override;
    void OnDestroy() override;

private:
    /// Lends the model the view's trend service for as long as it lives; the service outlives a hint that drops the
    /// view's own meanwhile.
    class ServiceLoan {
    public:
        explicit ServiceLoan(cTrendMgrLHSView& view);
        ServiceLoan(const ServiceLoan&) = delete;
        ~ServiceLoan();

    private:
        cTrendMgrLHSView& m_view;
        std::shared_ptr<linkwell::cIEDtrend> m_service;
    };

    // Controls.
    void createControls();
    void handleCommands();
    void OnDatetimechangeFrom();
    void OnDatetimechangeTo();
    void showRange();
    void OnSelchangedTree();
    void OnRclickTree(const QPoint& position);
    cTrendMgrFrame* frame() const;
    ChannelSelection selection() const;

    // The link and the scans.
    bool hasTrendService() const;
    void CheckTrendStatus();
    void UpdateTreeCtrl();
    void UpdateRHS();
    void UpdateListBox();
    /// The recorder's event list, from a recorder that keeps no trend-event files.
    std::optional<QStringList> olderRecordersEvents();

    // Commands.
    void Transfer(bool erase);
    void Analyze();
    /// After an operation: the tree, the totals, and a refresh that was asked for meanwhile.
    void afterChange();
    /// Keeps, for this recorder, the files that a delete asked for and the recorder did not confirm.
    void keepUnconfirmedErasures();
    /// Once a listing of their days has gone through, tells which of those files the recorder still holds.
    void tellUnconfirmedErasures();

    ChannelTree* m_tree;
    QDateEdit* m_from;
    QDateEdit* m_to;
    QPushButton* m_analyze;
    std::unique_ptr<TrendModel> m_model;
    keelson::cDeviceLink<linkwell::cIEDtrend> m_trend;
    keelson::cDeviceLink<linkwell::cIEDevent> m_events;
    int m_loans = 0;
    bool m_fetchEvents = true;
    bool m_todaysTrends = false;
    bool m_initialised = false;
    bool m_refreshPending = false;
    bool m_refreshing = false;
};

} // namespace zek::drifter
