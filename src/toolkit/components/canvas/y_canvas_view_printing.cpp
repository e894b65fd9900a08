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

} // namespace

void YCanvasView::enableHeaderFooter(bool on)
{
    m_header.setEnabled(on);
    m_footer.setEnabled(on);
}

bool YCanvasView::OnFilePrint(const QString& documentName, bool direct)
{
    const std::unique_ptr<QPrinter> printer =
        direct ? printing::defaultPrinter(documentName) : printing::choosePrinter(this, documentName);
    if (!printer && direct)
        YException("Print Error", "There is no default printer.").ReportError();
    return printer && print(*printer);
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
    const int firstPage = std::max(printer.fromPage(), 1);
    const int lastPage = printer.toPage() > 0 ? std::min(printer.toPage(), info.maxPage) : info.maxPage;
    QPainter painter;
    if (firstPage > lastPage || !painter.begin(&printer))
        throwPrintError();
    const Sheet sheet = layOutSheet(printer);
    painter.scale(sheet.pixelsPerUnit, sheet.pixelsPerUnit);
    info.printableRect = YRect(QPoint(), sheet.canvas.size());

    const QScopedValueRollback painting(YComponent::bPainting, true);
    const auto end = qScopeGuard([&] { reportExceptions([&] { OnEndPrinting(info); }); });
    OnBeginPrinting(info);
    for (int page = firstPage; page <= lastPage; ++page) {
        if (page > firstPage && !printer.newPage())
            throwPrintError();
        info.currentPage = page;
        YGraphics g(painter, medium);
        m_header.draw(g, sheet.page, Qt::AlignTop);
        m_footer.draw(g, sheet.page, Qt::AlignBottom);
        g += sheet.canvas.topLeft();
        g.clipRect(info.printableRect);
        OnPrint(g, info);
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throwPrintError();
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
