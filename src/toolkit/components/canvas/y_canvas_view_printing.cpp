// How a canvas view prints its canvas.
#include "toolkit/components/canvas/y_canvas_view.h"

#include "platform/ui/printing.h"
#include "toolkit/base/y_exception.h"

#include <QPainter>
#include <QPrinter>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace zek {
namespace {

/// The space that sets the bands off from the canvas, as a share of their height.
constexpr double bandSpacing = 0.4;

[[noreturn]] void throwPrintError()
{
    throw YException("Print Error", "Unable to print the document.");
}

std::vector<int> chosenPages(const QPrinter& printer, int pageCount)
{
    const QPageRanges ranges = printer.pageRanges();
    std::vector<int> pages;
    for (int page = 1; page <= pageCount; ++page) {
        if (ranges.isEmpty() || ranges.contains(page))
            pages.push_back(page);
    }
    return pages;
}

} // namespace

void YCanvasView::enableHeaderFooter(bool on)
{
    m_header.setEnabled(on);
    m_footer.setEnabled(on);
}

bool YCanvasView::OnFilePrint(const QString& documentName, bool direct)
{
    bool printed = false;
    reportExceptions([&] {
        YPrintInfo info;
        if (!getCanvas() || !OnPreparePrinting(info))
            return;
        const std::unique_ptr<QPrinter> printer =
            direct ? printing::defaultPrinter(documentName) : printing::choosePrinter(this, documentName, info.maxPage);
        if (!printer && direct)
            throw YException("Print Error", "There is no default printer.");
        // The canvas may have gone while the dialog was open.
        if (!printer || !getCanvas())
            return;
        printPages(*printer, YMedium::Printer, info);
        printed = true;
    });
    return printed;
}

void YCanvasView::OnFilePrintPreview(const QString& documentName)
{
    printing::showPreview(this, documentName, [this](QPrinter& printer) { print(printer, YMedium::PrintPreview); });
}

bool YCanvasView::print(QPrinter& printer, YMedium medium)
{
    bool printed = false;
    reportExceptions([&] {
        YPrintInfo info;
        if (!getCanvas() || !OnPreparePrinting(info))
            return;
        printPages(printer, medium, info);
        printed = true;
    });
    return printed;
}

YCanvasView::Sheet YCanvasView::layOutSheet(const QPrinter& printer) const
{
    const QSizeF pixels(printer.width(), printer.height());
    QSizeF fitted = pixels / printer.resolution() * YComponent::iLUPI / m_scale;
    fitted *= std::max(1.0, getCanvas()->getLeastPageHeight() / fitted.height());
    const QSize canvas = m_scaleToFit ? QSize(static_cast<int>(fitted.width()), static_cast<int>(fitted.height()))
                                      : getCanvas()->getSize();

    // The canvas shrinks to make room for the bands, alike in both directions so that circles stay round.
    const int bands = m_header.getHeight() + m_footer.getHeight();
    const QSize needed = canvas.expandedTo({1, 1}) + QSize(1, 1) * (bands + roundToUnit(bandSpacing * bands));
    const double pixelsPerUnit = std::min(pixels.width() / needed.width(), pixels.height() / needed.height());
    const YRect page(QPoint(), (pixels / pixelsPerUnit).toSize());
    const QPoint corner((page.width() - canvas.width()) / 2, roundToUnit((1 + bandSpacing) * m_header.getHeight()));
    return {pixelsPerUnit, page, YRect(corner, canvas)};
}

void YCanvasView::printPages(QPrinter& printer, YMedium medium, YPrintInfo& info)
{
    const std::vector<int> pages = chosenPages(printer, info.maxPage);
    QPainter painter;
    if (pages.empty() || !painter.begin(&printer))
        throwPrintError();
    const Sheet sheet = layOutSheet(printer);
    painter.scale(sheet.pixelsPerUnit, sheet.pixelsPerUnit);
    info.printableRect = YRect(QPoint(), sheet.canvas.size());

    const QScopedValueRollback painting(YComponent::bPainting, true);
    const auto end = qScopeGuard([&] { reportExceptions([&] { OnEndPrinting(info); }); });
    OnBeginPrinting(info);
    for (const int page : pages) {
        if (page != pages.front() && !printer.newPage())
            throwPrintError();
        info.currentPage = page;
        YGraphics g(painter, medium);
        m_header.draw(g, sheet.page, Qt::AlignTop);
        m_footer.draw(g, sheet.page, Qt::AlignBottom);
        g += sheet.canvas.topLeft();
        g.clipRect(info.printableRect);
        OnPrint(g, info);
    }
    if (!painter.end())
        throwPrintError();
    if (const Status finished = printing::finishedJob(printer); !finished)
        throw YException("Print Error", "Unable to print the document. " + finished.error);
}

bool YCanvasView::OnPreparePrinting(YPrintInfo& info)
{
    info.maxPage = getCanvas()->getPageSpread();
    return info.maxPage > 0;
}

void YCanvasView::OnBeginPrinting(const YPrintInfo& info)
{
    getCanvas()->setPrintInfo(&info);
    getCanvas()->beginPrint();
}

void YCanvasView::OnPrint(YGraphics& g, const YPrintInfo& info)
{
    YCanvas& canvas = *getCanvas();
    const auto restoreSize = qScopeGuard([&canvas, size = canvas.getSize()] { canvas.setSize(size); });
    canvas.print();
    canvas.setSize(info.printableRect.size());
    canvas.layoutAll();
    g -= canvas.getBounds().topLeft();
    canvas.paintAll(g);
}

void YCanvasView::OnEndPrinting(const YPrintInfo&)
{
    YCanvas& canvas = *getCanvas();
    {
        const auto forgetJob = qScopeGuard([&canvas] { canvas.setPrintInfo(nullptr); });
        canvas.endPrint();
    }
    canvas.layoutAll();
    canvas.refresh();
}

} // namespace zek
