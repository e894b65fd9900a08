// The time-line canvas: printing. Each page shows a copy of the frame, which shares the samples.
#include "toolkit/components/core/y_layout_batch.h"
#include "toolkit/graph/axis/y_graph_axis.h"
#include "toolkit/graph/panels/y_graph_panel.h"
#include "viewer/timeline/time_line_canvas.h"

namespace zek::sarvex {
namespace {

/// Keeps the width of the frame that the pages cut up within reason.
constexpr double mostExtendedPages = 1000;
/// A range gives no more grid lines than this.
constexpr int mostGridLines = 100;
/// In unit sizes, with some to spare.
constexpr int titleAndAxisHeight = 5;

void keepGraphsOfPage(YGraphFrame& frame, int page)
{
    const YLayoutBatch oneLayout;
    int index = 0;
    for (YGraphPanel* graph : frame.getGraphList()) {
        if (index++ / TimeLineCanvas::graphsPerPrintedPage != page - 1)
            graph->getParent()->remove(graph).reset();
    }
}

/// With about as many grid lines on each page as the whole span has on one, and these at round values.
void showWholeSpan(YGraphFrame& frame, double pageShare)
{
    frame.resetZoomX();
    YRange& range = frame.getAxis()->range();
    YRange page = range;
    page.setLimits(range.getMinimum(), range.getMinimum() + range.getRangeSize() * pageShare);
    page.computeGrid(false);
    range.setGrid(page.getGrid() * std::ceil(range.getRangeSize() / page.getGrid() / mostGridLines));
    frame.syncronizeRanges();
}

} // namespace

void TimeLineCanvas::SetPrintExtension(double share)
{
    if (share > 0)
        m_printExtension = share;
}

int TimeLineCanvas::getPageSpread()
{
    if (!graphFrame())
        return 0;
    if (m_extendedPrint)
        return static_cast<int>(std::clamp(std::round(1 / m_printExtension), 1.0, mostExtendedPages));
    return std::max((GetGraphCount() + graphsPerPrintedPage - 1) / graphsPerPrintedPage, 1);
}

/// Paper does not scroll, so the graphs of the fullest page must all fit.
int TimeLineCanvas::getLeastPageHeight() const
{
    const YVector<YGraphPanel> graphs = GetGraphList();
    int fullest = 0;
    int height = 0;
    for (int index = 0; index < graphs.size(); ++index) {
        if (!m_extendedPrint && index % graphsPerPrintedPage == 0)
            height = 0;
        height += graphs[index]->getMinimumSize().height();
        fullest = std::max(fullest, height);
    }
    return fullest + titleAndAxisHeight * getUnitSize();
}

void TimeLineCanvas::beginPrint()
{
    if (YGraphFrame* frame = graphFrame())
        m_screenFrame.reset(static_cast<YGraphFrame*>(remove(frame).release()));
}

void TimeLineCanvas::print()
{
    if (!m_screenFrame || (m_extendedPrint && graphFrame()))
        return;
    removeAll();
    YGraphFrame* page = add(cloneOf(*m_screenFrame));
    if (m_extendedPrint)
        showWholeSpan(*page, m_printExtension);
    else
        keepGraphsOfPage(*page, getPrintInfo()->currentPage);
    page->setActiveGraph(nullptr);
    page->updateMarkerLabels();
}

void TimeLineCanvas::endPrint()
{
    if (!m_screenFrame)
        return;
    removeAll();
    YGraphFrame* frame = add(std::move(m_screenFrame));
    frame->setActiveGraph(frame->getActiveGraph());
}

void TimeLineCanvas::doLayout()
{
    YGraphFrame* frame = graphFrame();
    if (!frame || !m_screenFrame || !m_extendedPrint) {
        GraphCanvas::doLayout();
        return;
    }
    // The pages are windows onto one frame that is as wide as all of them.
    const YPrintInfo& job = *getPrintInfo();
    const QSize page = job.printableRect.size();
    frame->setBounds(
        {QPoint(-page.width() * (job.currentPage - 1), 0), QSize(page.width() * job.maxPage, page.height())});
}

} // namespace zek::sarvex
