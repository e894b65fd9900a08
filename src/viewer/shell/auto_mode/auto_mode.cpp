#include "viewer/shell/auto_mode/auto_mode.h"

#include "platform/core/text.h"
#include "platform/core/wait.h"
#include "platform/ui/printing.h"
#include "viewer/shell/app_state.h"
#include "viewer/shell/auto_mode/launch_manager.h"
#include "viewer/shell/document/sarvex_doc.h"
#include "viewer/shell/frame/main_frame.h"

#include <QScopedValueRollback>

namespace zek::sarvex {
namespace {

constexpr Milliseconds tickPeriod = 2500ms;
constexpr Milliseconds closingPollPeriod = 100ms;

} // namespace

AutoMode::AutoMode(CMainFrame& frame) : QObject(&frame), m_frame(frame)
{
    connect(&m_ticks, &QTimer::timeout, this, &AutoMode::tick);
    connect(&m_closingPoll, &QTimer::timeout, this, &AutoMode::closeUnlessBusy);
}

void AutoMode::start()
{
    m_closingPoll.stop();
    m_ticks.start(scaled(tickPeriod));
}

void AutoMode::stop()
{
    CLaunchManager().switchOff();
    m_ticks.stop();
    m_closingPoll.start(scaled(closingPollPeriod));
}

void AutoMode::finish()
{
    m_ticks.stop();
    m_closingPoll.stop();
    removeServedRecord();
}

void AutoMode::tick()
{
    if (isBusy())
        return;
    if (!m_frame.IsAutoMode()) {
        m_frame.postClose();
        return;
    }
    if (!printing::isDefaultPrinterReady()) {
        if (!std::exchange(m_toldWaiting, true) && !m_toldOther)
            CLaunchManager().tellOfTrouble("Automatic printing waits for the default printer, which is missing or "
                                           "not ready; the records stay queued.");
        return;
    }
    if (std::exchange(m_toldWaiting, false) && !m_toldOther)
        CLaunchManager().tellOfTrouble({});

    removeServedRecord();
    const auto next = CLaunchManager().FetchNext();
    if (!next) {
        m_frame.postClose();
        return;
    }

    const QScopedValueRollback serving(m_serving, true);
    QString whyNotPrinted;
    const short result = m_frame.GetSarvexDoc()->AddForAutoPrint(next->path, next->showName, &whyNotPrinted);
    if (result == CSarvexDoc::notPrinted) {
        // Another try would fail alike, or print twice what was printed in part.
        tell(format("The record %s was not printed, and stays queued: %s", next->path, whyNotPrinted));
        m_ticks.stop();
        m_frame.postClose();
        return;
    }
    // A record that could not be opened is dropped too, or it would hold up all the others.
    if (result == CSarvexDoc::failure)
        tell(format("The record %s could not be read, and leaves the queue unprinted.", next->path));
    m_servedPath = next->path;
}

void AutoMode::tell(const QString& text)
{
    m_toldOther = true;
    CLaunchManager().tellOfTrouble(text);
}

void AutoMode::closeUnlessBusy()
{
    if (!isBusy())
        m_frame.postClose();
}

void AutoMode::removeServedRecord()
{
    if (!m_servedPath.isEmpty())
        CLaunchManager().RemoveRecord(std::exchange(m_servedPath, {}));
}

bool AutoMode::isBusy() const
{
    return m_serving || appState().printRunning;
}

} // namespace zek::sarvex
