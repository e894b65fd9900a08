// The event list's main pane: the heading of the recorder's list above its lines.
#pragma once

#include "console_framework/ui/frames/device_view.h"
#include "plugins/event_list/event_list_model.h"

class QLabel;

namespace zek::linkwell {
class cIEDevent;
}

namespace zek::annalist {

class EventLines;

/// Fetching and erasing wait in the event loop inside a busy scope, so the frame puts off closing until they end.
class cEventListView : public keelson::cDeviceView {
    Q_OBJECT

public:
    enum class PrintMode { Dialog, Direct, Preview };

    cEventListView();
    ~cEventListView() override;

    void OnInitialUpdate() override;

    /// Shows the recorder's list, if it delivers one; else what was shown stays.
    void EventListRefresh();
    /// Asks first, then fetches the list and erases the recorder's events only when that fetch worked; the list
    /// fetched stays shown.
    void EventListErase();
    /// Nothing happens while the list is empty.
    void EventListPrint(PrintMode mode = PrintMode::Dialog);
    void EventListCopy();
    /// The lines are greyed while the link is down.
    void EnableControls(bool on);

    const EventListModel& model() const { return m_model; }

protected:
    void joinLink() override;
    void leaveLink() override;
    void OnLinkChanged(bool joined) override { EnableControls(joined); }
    void OnBusyChanged() override;
    void OnDestroy() override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void handleCommands();
    /// True when the recorder delivered its list, which is then shown.
    /// After the list is fetched: tells whether an erase that went unanswered before the link was lost took.
    void tellUnconfirmedErase();
    bool refresh();

    EventListModel m_model;
    keelson::cDeviceLink<linkwell::cIEDevent> m_link;
    QLabel* m_heading;
    EventLines* m_lines;
    /// As the recorder reported it at the last fetch.
    int m_eventCount = 0;
};

} // namespace zek::annalist
