// The Close button of a frame's command strip, which puts off a close that is asked while the frame is busy.
#pragma once

#include <QPointer>
#include <QPushButton>

#include <functional>

namespace zek::keelson {

/// Held by a view of its frame, which gives it as `PaneView::closeButton`. Enabled only while the frame may close
/// (`cCommandFrame::EnableClose`). A close that is asked meanwhile, by a shortcut or by the console's
/// `IssueCloseCommand`, is kept and carried out as soon as the button is enabled again.
class cCloseButton {
public:
    /// `close` closes the frame; the view connects the button's clicks to `request`.
    cCloseButton(QPushButton& button, std::function<void()> close);
    /// `update` is called after each `enable`, and after the close that it may carry out, for the view's controls
    /// that follow Close.
    void onEnabled(std::function<void()> update) { m_enabled = std::move(update); }

    /// Closes now when allowed, else as soon as it is.
    void request();
    void enable(bool on);
    bool isEnabled() const { return m_button && m_button->isEnabled(); }

private:
    QPointer<QPushButton> m_button;
    std::function<void()> m_close;
    std::function<void()> m_enabled;
    bool m_pending = false;
};

} // namespace zek::keelson
