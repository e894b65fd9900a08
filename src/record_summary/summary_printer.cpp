#include "record_summary/summary_printer.h"

#include "platform/core/prompts.h"
#include "platform/ui/printing.h"

#include <QPainter>
#include <QPrinter>

namespace zek::glimmet {
namespace {

constexpr double marginInches = 0.5;
constexpr double pageEndInches = 10;
constexpr int fontPoints = 10;

struct Line {
    QString label;
    QString value;
    bool isBold = false;
};

std::vector<Line> linesOf(const RecordSummary& summary)
{
    const QString indent = "     ";
    std::vector<Line> lines;
    for (const auto& field : summary.fields())
        lines.push_back({field.label, field.value, field.isBold});
    lines.insert(lines.end(), {{}, {"Trigger Event:"}});
    for (const QString& event : summary.triggerEvents)
        lines.push_back({.value = indent + event, .isBold = true});
    lines.insert(lines.end(), {{}, {"Event List:", summary.events.isEmpty() ? QString() : summary.eventCountText()}});
    for (const QString& event : summary.events)
        lines.push_back({.value = indent + event});
    return lines;
}

} // namespace

void printSummary(const RecordSummary& summary)
{
    const auto printer = printing::defaultPrinter(summaryTitle);
    if (!printer)
        return prompts::warn("Buy a printer!");
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setFullPage(true);
    QPainter painter;
    if (!painter.begin(printer.get()))
        return prompts::warn("Printer wouldn't initialize");

    // Fonts here have no weight between regular and bold, so the lighter of the two is the regular one.
    const QFont plain("Arial", fontPoints);
    const QFont bold("Arial", fontPoints, QFont::ExtraBold);
    const QFontMetricsF metrics(plain, printer.get());
    const double margin = marginInches * printer->resolution();
    const double valueColumn = margin + metrics.horizontalAdvance("Serial Number:  ");
    const double top = margin + metrics.lineSpacing();
    const double pageEnd = std::min(pageEndInches * printer->resolution(), printer->height() - top);

    double y = top;
    for (const Line& line : linesOf(summary)) {
        if (y >= pageEnd) {
            if (!printer->newPage()) {
                printer->abort();
                return prompts::warn("Could not start page");
            }
            y = top;
        }
        painter.setFont(plain);
        painter.drawText(QPointF(margin, y + metrics.ascent()), line.label);
        painter.setFont(line.isBold ? bold : plain);
        painter.drawText(QPointF(line.label.isEmpty() ? margin : valueColumn, y + metrics.ascent()), line.value);
        y += metrics.lineSpacing();
    }
    if (!painter.end())
        return prompts::warn("The record summary could not be printed.");
    if (const Status finished = printing::finishedJob(*printer); !finished)
        prompts::warn("The record summary could not be printed. " + finished.error);
}

} // namespace zek::glimmet
