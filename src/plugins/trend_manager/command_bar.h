// The strip at the foot of the trend manager: the file commands, the two switches, Print Events and Close.
#pragma once

#include "console_framework/ui/frames/close_button.h"
#include "console_framework/ui/frames/pane_view.h"
#include "plugins/trend_manager/trend_commands.h"

#include <map>

class QPushButton;

namespace zek::drifter {

class cTrendMgrFrame;

class cTrendMgrCommView : public keelson::PaneView {
    Q_OBJECT

public:
    cTrendMgrCommView();

    void OnInitialUpdate() override;
    /// Closes the frame, at once or as soon as Close is enabled again.
    void OnClose() override;
    keelson::cCloseButton* closeButton() override { return &m_close; }

    /// With false every control is off; with true each is set by what the views allow.
    void EnableCommands(bool enable);
    bool fetchEvents() const;
    bool todaysTrends() const;
    void SetFetchEventCheck(bool on);

protected:
    void OnDestroy() override;

private:
    QPushButton* addButton(Command command, const char* name, const char* text);
    QPushButton* addSwitch(Command command, const char* name, const char* text);
    void toggle(Command command);
    cTrendMgrFrame* frame() const;

    std::map<Command, QPushButton*> m_buttons;
    QPushButton* m_closeButton;
    keelson::cCloseButton m_close;
    bool m_initialised = false;
};

} // namespace zek::drifter
