// The view of a document that shows, zooms and prints a canvas.
#pragma once

#include "platform/ui/document.h"
#include "toolkit/components/canvas/y_canvas.h"
#include "toolkit/components/canvas/y_canvas_host.h"
#include "toolkit/components/canvas/y_print_band.h"
#include "toolkit/drawing/y_graphics.h"

#include <array>

class QPrinter;
class QScrollBar;

namespace zek {

/// By default the canvas is resized to fill the view, a unit to a pixel. Otherwise it keeps its size and is shown at
/// the scale, with scroll bars. The view never owns its canvas; either may be deleted first.
class YCanvasView : public YCanvasHost, public View {
    Q_OBJECT

public:
    static constexpr std::array fZoom{0.25, 0.33, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0};

    explicit YCanvasView(YCanvas* canvas = nullptr, QWidget* parent = nullptr);

    void setScaleToFit(bool on);
    bool isScaleToFit() const { return m_scaleToFit; }
    /// At 1 an inch of the canvas takes 96 pixels. A fitted canvas is printed at the scale, too. Values outside the
    /// range of `fZoom` are ignored.
    void setScale(double scale);
    double getScale() const { return m_scale; }

    /// Takes a `YCanvas*` payload as its canvas; then fits or scrolls anew and repaints.
    void OnUpdate(View* sender, const Hint& hint) override;
    /// Answers the zoom commands itself.
    bool OnCommand(int command) override;

    /// An empty text switches the band off.
    void setHeaderText(const QString& text) { m_header.setText(text); }
    void setFooterText(const QString& text) { m_footer.setText(text); }
    const QString& getHeaderText() const { return m_header.getText(); }
    const QString& getFooterText() const { return m_footer.getText(); }
    void enableHeaderFooter(bool on);
    bool isHeaderFooterEnabled() const { return m_header.isEnabled() && m_footer.isEnabled(); }
    void setHeaderImage(const QString& resourceName, bool atRight) { m_header.setImage(resourceName, atRight); }
    void setFooterImage(const QString& resourceName, bool atRight) { m_footer.setImage(resourceName, atRight); }

    /// Prints after the print dialog or, when `direct`, on the default printer. False when nothing was printed.
    bool OnFilePrint(const QString& documentName, bool direct = false);
    void OnFilePrintPreview(const QString& documentName);
    /// One job. A failure is reported; false when the job was not printed whole.
    bool print(QPrinter& printer, YMedium medium = YMedium::Printer);

protected:
    /// Sets the page count; false to print nothing.
    virtual bool OnPreparePrinting(YPrintInfo& info);
    virtual void OnBeginPrinting(const YPrintInfo& info);
    /// Draws the canvas into `info.printableRect`.
    virtual void OnPrint(YGraphics& g, const YPrintInfo& info);
    /// Runs even when a page has failed.
    virtual void OnEndPrinting(const YPrintInfo& info);

    QTransform getMapping() const override;
    void OnEraseBkgnd(YGraphics& g) override;
    void OnDraw(YGraphics& g) override;
    void canvasChanged() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Where things go on a sheet, in logical units.
    struct Sheet {
        double pixelsPerUnit;
        YRect page;
        YRect canvas;
    };

    static constexpr int defaultZoomPreset = 5;

    void selectZoomPreset(int preset);
    void updateView();
    void updateScrollBars();
    Sheet layOutSheet(const QPrinter& printer) const;
    void printPages(QPrinter& printer, YMedium medium, YPrintInfo& info);

    QScrollBar* m_horizontalBar;
    QScrollBar* m_verticalBar;
    YPrintBand m_header;
    YPrintBand m_footer;
    int m_zoomPreset = defaultZoomPreset;
    double m_scale = fZoom[defaultZoomPreset];
    bool m_scaleToFit = true;
};

} // namespace zek
