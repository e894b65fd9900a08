// The strip at the foot of the record manager: the trigger buttons, the recorder's storage and Close.
#pragma once

#include "console_framework/ui/frames/close_button.h"
#include "console_framework/ui/frames/pane_view.h"
#include "plugins/record_manager/remote_listing.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace zek::stackroom {

class cRcdMgrFrame;

class cRcdMgrCommView : public keelson::PaneView {
    Q_OBJECT

public:
    cRcdMgrCommView();

    void OnInitialUpdate() override;
    void OnUpdate(View* sender, const Hint& hint) override;
    /// Closes the frame, at once or as soon as Close is enabled again.
    void OnClose() override;
    keelson::cCloseButton* closeButton() override { return &m_close; }

    /// A cooperative group shows none, since the master's figures say nothing of its members.
    void SetStorageInfo(const StorageInfo& storage);
    /// The trigger buttons are the menu's trigger commands: they need the link, as the window's record service has it.
    void updateTriggers();

private:
    cRcdMgrFrame* frame() const;

    QWidget* m_triggers;
    QWidget* m_storage;
    QLabel* m_count;
    QProgressBar* m_level;
    QLabel* m_percent;
    QPushButton* m_closeButton;
    keelson::cCloseButton m_close;
    bool m_connected = false;
};

} // namespace zek::stackroom
