#include "device_comms/link/answer_wait.h"

#include "platform/core/text.h"
#include "platform/core/wait.h"

#include <QApplication>
#include <QThread>

namespace zek::linkwell {

namespace {

/// The innermost wait that lives.
cAnswerWait* innermost = nullptr;
/// Code that runs inside a wait or a modal box was started by an event, not by the code that waits.
int nesting()
{
    return waitDepth() + QThread::currentThread()->loopLevel();
}

} // namespace

cAnswerWait* cAnswerWait::current()
{
    return innermost && innermost->m_depth == nesting() ? innermost : nullptr;
}

cAnswerWait::cAnswerWait(QWidget* parent, const QString& caption, const QString& stage, Shown shown,
                         const QString& answerer)
    : m_previous(innermost), m_outer(current()), m_depth(nesting()), m_parent(parent),
      m_modalAtStart(QApplication::activeModalWidget()), m_caption(caption), m_stage(stage), m_answerer(answerer)
{
    start(shown);
}

cAnswerWait::cAnswerWait(keelson::cProgressDlg& window, const QString& stage)
    : m_previous(innermost), m_outer(current()), m_depth(nesting()), m_adopted(&window), m_stage(stage)
{
    m_cancelled = window.isCancelled();
    QObject::connect(&window, &QDialog::rejected, &m_clock, [this] { cancel(); });
    start(Shown::OnceNoticed);
}

void cAnswerWait::start(Shown shown)
{
    innermost = this;
    if (m_outer) {
        m_outer->counting().restartCount();
        return;
    }
    m_waited.start();
    QObject::connect(&m_clock, &QTimer::timeout, [this] { tick(); });
    m_clock.start(scaled(1s));
    if (shown == Shown::AtOnce)
        show();
}

cAnswerWait::~cAnswerWait()
{
    innermost = m_previous;
}

bool cAnswerWait::isCancelled() const
{
    return m_outer ? m_outer->isCancelled() : m_cancelled;
}

void cAnswerWait::cancel()
{
    m_cancelled = true;
}

void cAnswerWait::show()
{
    // A program without windows only waits.
    if (m_adopted || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // A wait that a modal box started shows over that box, which would otherwise keep its Cancel from the user.
    m_progress = std::make_unique<keelson::cProgressDlg>(m_modalAtStart ? m_modalAtStart.data() : m_parent.data(),
                                                         m_caption, m_stage, 0);
    // Wide enough for the whole caption beside the title bar's buttons.
    const int titleWidth = m_progress->fontMetrics().horizontalAdvance(m_caption) * 5 / 4 + 120;
    if (m_progress->width() < titleWidth)
        m_progress->resize(titleWidth, m_progress->height());
    QObject::connect(m_progress.get(), &QDialog::rejected, &m_clock, [this] { cancel(); });
    // The window serves the events that show it before it returns, and a Cancel or a close among them is kept.
    m_cancelled = m_cancelled || m_progress->isCancelled();
}

void cAnswerWait::setStage(const QString& stage)
{
    m_stage = stage;
    if (m_outer)
        return;
    if (m_progress)
        m_progress->SetActivity(stage);
    m_waited.restart();
}

void cAnswerWait::restartCount()
{
    m_waited.restart();
    keelson::cProgressDlg* window = m_adopted ? m_adopted.data() : m_progress.get();
    if (window && !m_cancelled && !m_ended)
        window->SetActivity(m_stage);
}

void cAnswerWait::end()
{
    m_ended = true;
    m_clock.stop();
    if (m_progress)
        m_progress->EndDialog();
}

void cAnswerWait::tick()
{
    // A box that waits for the user, such as a password asked for before the request goes out, is no wait for the
    // recorder: the count starts once it has gone.
    if (QWidget* modal = QApplication::activeModalWidget(); !m_progress && modal && modal != m_modalAtStart) {
        m_waited.restart();
        return;
    }
    const qint64 seconds =
        std::chrono::duration_cast<std::chrono::seconds>(onSuiteClock(Milliseconds(m_waited.elapsed()))).count();
    if (seconds < std::chrono::duration_cast<std::chrono::seconds>(noticed).count() || m_ended)
        return;
    if (!m_progress)
        show();
    keelson::cProgressDlg* window = m_adopted ? m_adopted.data() : m_progress.get();
    if (window && !m_cancelled)
        window->SetActivity(format("%s\n\nWaiting for %s to answer, %d s", m_stage, m_answerer, seconds));
}

} // namespace zek::linkwell
