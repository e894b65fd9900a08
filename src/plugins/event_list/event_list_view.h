// The event list's main pane: the heading of the recorder's list above its lines.
#pragma once

#include "console_framework/ui/frames/pane_view.h"
#include "plugins/event_list/event_list_model.h"

#include <memory>

class QLabel;

namespace zek::annalist {

class cEventListFrame;
class EventLines;
class EventSource;

/// Operations wait in the event loop. While one runs the view is busy: it starts no other, and the frame puts off
/// closing until it ends.
class cEventListView : public keelson::PaneView {
    Q_OBJECT

public:
    enum class PrintMode { Dialog, Direct, Preview };

    cEventListView();
    ~cEventListView() override;

    void OnInitialUpdate() override;
    void OnUpdate(View* sender, const Hint& hint) override;

    /// Shows the recorder's list, if it delivers one; else what was shown stays.
    void EventListRefresh();
    /// Asks first; the fetch after the erasure shows what the recorder still holds.
    void EventListErase();
    /// Nothing happens while the list is empty.
    void EventListPrint(PrintMode mode = PrintMode::Dialog);
    void EventListCopy();
    /// Follows the link: the lines are greyed while it is down.
    void EnableControls(bool on);

    const EventListModel& model() const { return m_model; }
    bool isBusy() const { return m_operationDepth > 0; }

protected:
    void OnDestroy() override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    /// Keeps the view busy for as long as it lives.
    class Operation {
    public:
        explicit Operation(cEventListView& view);
        Operation(const Operation&) = delete;
        ~Operation();

    private:
        cEventListView& m_view;
    };

    void handleCommands();
    void refresh();
    void busyChanged();
    cEventListFrame* frame() const;

    EventListModel m_model;
    std::unique_ptr<EventSource> m_source;
    QLabel* m_heading;
    EventLines* m_lines;
    /// As the recorder reported it at the last fetch.
    int m_eventCount = 0;
    int m_operationDepth = 0;
};

} // namespace zek::annalist
