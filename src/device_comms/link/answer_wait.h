// The window of a request that may keep the user waiting on the recorder.
#pragma once

#include "console_framework/ui/dialogs/progress_dlg.h"
#include "platform/core/wait.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace zek::linkwell {

/// Shows the stage and, after a few seconds, how long the recorder has kept it waiting. Its Cancel ends the exchange
/// that waits, without taking the link for lost, and no further request goes out while it lives. A wait made inside
/// another shows nothing of its own: the outer window counts, and its Cancel ends both.
class cAnswerWait {
public:
    enum class Shown { AtOnce, OnceNoticed };
    /// Shorter pauses are the line's own: `OnceNoticed` shows the window after this one.
    static constexpr Milliseconds noticed = std::chrono::seconds(3);

    /// `OnceNoticed`: the window comes only when the wait is longer than the line's own pauses; time spent in a modal
    /// window that comes up before it shows is not counted.
    cAnswerWait(QWidget* parent, const QString& caption, const QString& stage, Shown shown = Shown::AtOnce);
    cAnswerWait(const cAnswerWait&) = delete;
    cAnswerWait& operator=(const cAnswerWait&) = delete;
    ~cAnswerWait();

    /// A new stage, whose wait is counted from now.
    void setStage(const QString& stage);
    bool isCancelled() const;
    void end();
    /// Whether the user has cancelled a wait that still lives.
    static bool isAnyCancelled();
    /// Whether a wait lives, whose window takes the user's Cancel.
    static bool isAnyLive();

private:
    void tick();
    void show();

    /// The wait that this one was made inside.
    cAnswerWait* m_outer;
    QPointer<QWidget> m_parent;
    /// The modal box, if any, that was up as the wait began.
    QPointer<QWidget> m_modalAtStart;
    QString m_caption;
    std::unique_ptr<keelson::cProgressDlg> m_progress;
    QString m_stage;
    QElapsedTimer m_waited;
    QTimer m_clock;
    bool m_ended = false;
};

} // namespace zek::linkwell
