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
/// that waits, without taking the link for lost, and no further request goes out under it. A wait made inside
/// another, by the code that made that one, shows nothing of its own: the outer window counts, and its Cancel ends
/// both. A wait begun by something that runs while a reply is awaited, such as a timer's reading, is a wait of its
/// own, with its own window and its own Cancel, and neither Cancel reaches the other.
///
/// Every request waits under one: the link makes one of its own for a request that no caller's wait covers.
class cAnswerWait {
public:
    enum class Shown { AtOnce, OnceNoticed };
    /// Shorter pauses are the line's own: `OnceNoticed` shows the window after this one.
    static constexpr Milliseconds noticed = std::chrono::seconds(3);

    /// `OnceNoticed`: the window comes only when the wait is longer than the line's own pauses; time spent in a modal
    /// window that comes up before it shows is not counted.
    /// `answerer`: whom the count says the wait is for.
    cAnswerWait(QWidget* parent, const QString& caption, const QString& stage, Shown shown = Shown::AtOnce,
                const QString& answerer = "the IED");
    /// Counts in the caller's own progress window, once a request has waited longer than the line's own pauses; that
    /// window's Cancel is this wait's.
    cAnswerWait(keelson::cProgressDlg& window, const QString& stage);
    cAnswerWait(const cAnswerWait&) = delete;
    cAnswerWait& operator=(const cAnswerWait&) = delete;
    ~cAnswerWait();

    /// A new stage, whose wait is counted from now.
    void setStage(const QString& stage);
    bool isCancelled() const;
    void end();
    /// The wait that a request made now belongs to, if any: the innermost one made in the code that runs now, not one
    /// below the event loop that runs it, such as one whose reply is awaited.
    static cAnswerWait* current();
    /// Whether the wait that a request made now belongs to lives and takes the user's Cancel.
    static bool isAnyLive() { return current() != nullptr; }

private:
    void start(Shown shown);
    void tick();
    void show();
    void cancel();
    /// A request under this wait has begun: its count starts now.
    void restartCount();
    /// The wait that counts and shows the window: this one, or the outer one that it joined.
    cAnswerWait& counting() { return m_outer ? m_outer->counting() : *this; }

    /// The wait that was innermost as this one was made, which is innermost again once it has gone.
    cAnswerWait* m_previous;
    /// The wait that this one was made inside, whose window counts it.
    cAnswerWait* m_outer = nullptr;
    /// How many waits and event loops ran, one inside another, as it was made.
    int m_depth;
    QPointer<QWidget> m_parent;
    /// The modal box, if any, that was up as the wait began.
    QPointer<QWidget> m_modalAtStart;
    QString m_caption;
    std::unique_ptr<keelson::cProgressDlg> m_progress;
    /// The caller's window, which this wait counts in.
    QPointer<keelson::cProgressDlg> m_adopted;
    QString m_stage;
    QString m_answerer = "the IED";
    QElapsedTimer m_waited;
    QTimer m_clock;
    bool m_ended = false;
    bool m_cancelled = false;
};

} // namespace zek::linkwell
