#include "viewer/shell/auto_mode/auto_mode.h"

#include "platform/core/text.h"
#include "platform/core/wait.h"
#include "platform/ui/printing.h"
#include "viewer/shell/app_state.h"
#include "viewer/shell/auto_mode/launch_manager.h"
#include "viewer/shell/document/sarvex_doc.h"
#include "viewer/shell/frame/main_frame.h"

#include "platform/core/registry/registry.h"

#include <QFileInfo>
#include <QScopedValueRollback>

#include <cstdio>

namespace zek::sarvex {
namespace {

constexpr Milliseconds tickPeriod = 2500ms;
constexpr Milliseconds closingPollPeriod = 100ms;

QString settingsFile()
{
    return registryFilePath(RegistryRoot::CurrentUser);
}

} // namespace

AutoMode::AutoMode(CMainFrame& frame) : QObject(&frame), m_frame(frame)
{
    connect(&m_ticks, &QTimer::timeout, this, &AutoMode::tick);
    connect(&m_closingPoll, &QTimer::timeout, this, &AutoMode::closeUnlessBusy);
}

void AutoMode::start()
{
    m_running = true;
    m_closingPoll.stop();
    m_ticks.start(scaled(tickPeriod));
}

void AutoMode::stop()
{
    if (!CLaunchManager().switchOff())
        tell(format("Automatic printing stays on: the settings file %s cannot be written.", settingsFile()));
    m_ticks.stop();
    m_closingPoll.start(scaled(closingPollPeriod));
}

void AutoMode::finish()
{
    m_ticks.stop();
    m_closingPoll.stop();
    removeServedRecord();
    m_running = false;
}

void AutoMode::tick()
{
    if (isBusy())
        return;
    if (!m_frame.IsAutoMode()) {
        m_frame.postClose();
        return;
    }
    if (const QString fault = printing::defaultPrinterFault(); !fault.isEmpty()) {
        if (!std::exchange(m_toldWaiting, true) && !m_toldOther)
            report(format("Automatic printing waits for the default printer: %s; the records stay queued.", fault));
        return;
    }
    if (std::exchange(m_toldWaiting, false) && !m_toldOther)
        report({});

    if (!removeServedRecord()) {
        endRun();
        return;
    }
    const auto next = CLaunchManager().FetchNext();
    if (!next) {
        m_frame.postClose();
        return;
    }

    const QScopedValueRollback serving(m_serving, true);
    std::vector<prompts::Message> said;
    const short result = m_frame.GetSarvexDoc()->AddForAutoPrint(next->path, next->showName, said);
    if (result == CSarvexDoc::notPrinted) {
        // Another try would fail alike, or print twice what was printed in part.
        tell(format("The record %s was not printed, and stays queued: %s", next->path,
                    said.empty() ? QStringLiteral("Unable to print the document.") : said.front().text));
        showAfterwards(std::move(said));
        endRun();
        return;
    }
    // A record that could not be opened is dropped too, or it would hold up all the others.
    if (result == CSarvexDoc::failure) {
        tell(QFileInfo::exists(next->path)
                 ? format("The record %s could not be read, and leaves the queue unprinted.", next->path)
                 : format("The record %s does not exist, and leaves the queue.", next->path));
    }
    showAfterwards(std::move(said));
    m_servedPath = next->path;
}

void AutoMode::tell(const QString& text)
{
    m_toldOther = true;
    report(text);
}

void AutoMode::report(const QString& text)
{
    if (!CLaunchManager().tellOfTrouble(text) && !text.isEmpty())
        std::fprintf(stderr, "Sarvex: %s\n", qUtf8Printable(text));
}

void AutoMode::showAfterwards(std::vector<prompts::Message> said)
{
    // Where somebody sees the viewer, a box; where nobody does, standard error. Either once the run has been told.
    for (const prompts::Message& message : said)
        prompts::show(message);
}

void AutoMode::endRun()
{
    m_ticks.stop();
    m_frame.postClose();
}

void AutoMode::closeUnlessBusy()
{
    if (!isBusy())
        m_frame.postClose();
}

bool AutoMode::removeServedRecord()
{
    if (m_servedPath.isEmpty())
        return true;
    const QString path = std::exchange(m_servedPath, {});
    if (CLaunchManager().RemoveRecord(path))
        return true;
    // Served again, it would be printed again on every tick.
    tell(format("The record %s was printed, but stays queued: the settings file %s cannot be written. The run stops, "
                "so that it is not printed again.",
                path, settingsFile()));
    return false;
}

bool AutoMode::isBusy() const
{
    return m_serving || appState().printRunning;
}

} // namespace zek::sarvex
