// How the event list opens and scrolls a long list, against a text box that holds the same lines.
#include "targets.h"

#include "plugins/event_list/event_lines.h"
#include "plugins/event_list/event_list_model.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace zek::annalist {
namespace {

constexpr QSize windowSize{800, 600};

/// Every fiftieth event needs more than one row.
EventFile eventFile(int count)
{
    EventFile file{"Events of Recorder 1", {}};
    for (int number = 0; number < count; ++number) {
        QString event =
            QString("%1  2008/08/14 17:12:33.125  Digital input %2 changed to high").arg(number, 6).arg(number % 64);
        if (number % 50 == 0)
            event += QString(" and a long description of what the recorder saw").repeated(5);
        file.events << event;
    }
    return file;
}

QFont listFont()
{
    return QFont("Courier New", 9);
}

/// Until the list's last event is on screen.
void showEnd(EventLines& lines, int count)
{
    const QPoint bottom(4, lines.viewport()->height() - 2);
    do {
        lines.scrollToBottom();
        QCoreApplication::processEvents();
    } while (lines.indexAt(bottom).row() != count - 1);
}

/// Shows the file's events in a window of the usual size, scrolled to their end.
void showList(EventListModel& model, EventLines& lines, const EventFile& file, int count)
{
    lines.setFont(listFont());
    lines.resize(windowSize);
    lines.setModel(&model);
    lines.show();
    model.show(file, {});
    showEnd(lines, count);
}

void openList(benchmark::State& state, int count)
{
    const EventFile file = eventFile(count);
    for (auto _ : state) {
        EventListModel model;
        EventLines lines;
        showList(model, lines, file, count);
    }
}

void openTextBox(benchmark::State& state, int count)
{
    const QString text = eventFile(count).events.join('\n');
    for (auto _ : state) {
        QPlainTextEdit box;
        box.setReadOnly(true);
        box.setFont(listFont());
        box.resize(windowSize);
        box.show();
        box.setPlainText(text);
        box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
        box.viewport()->repaint();
        QCoreApplication::processEvents();
    }
}

void scroll(benchmark::State& state, int count)
{
    EventListModel model;
    EventLines lines;
    showList(model, lines, eventFile(count), count);
    QScrollBar& bar = *lines.verticalScrollBar();
    int position = 0;
    for (auto _ : state) {
        position = (position + bar.pageStep()) % std::max(bar.maximum(), 1);
        bar.setValue(position);
        lines.viewport()->repaint();
    }
}

BENCHMARK_CAPTURE(openList, large, 100'000)->Name("event_list/open")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openTextBox, large, 100'000)->Name("event_list/text_box")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scroll, small, 1'000)->Name("event_list/scroll_1000")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(scroll, large, 100'000)->Name("event_list/scroll_100000")->Unit(benchmark::kMicrosecond);
ZEK_BENCH_TARGET("event_list/open", "event_list/text_box", 0.25);
ZEK_BENCH_TARGET("event_list/scroll_100000", "event_list/scroll_1000", 2);

} // namespace
} // namespace zek::annalist
