// The graph frame's structure: its parts, its graphs, its margins and its stored form.
#include "toolkit/graph/frames/y_graph_frame.h"

#include "toolkit/base/y_task.h"
#include "toolkit/components/core/y_menus.h"
#include "toolkit/components/layouts/y_border_layout.h"
#include "toolkit/components/layouts/y_grid_layout.h"
#include "toolkit/components/widgets/controls/y_scrollbar.h"
#include "toolkit/components/widgets/scrolling/y_scroll_pane.h"
#include "toolkit/components/widgets/y_label.h"
#include "toolkit/graph/axis/y_graph_axis.h"
#include "toolkit/graph/bars/y_bar_graph_panel.h"
#include "toolkit/graph/digital/y_graph_panel_digital.h"
#include "toolkit/graph/frames/y_graph_client.h"
#include "toolkit/graph/panels/y_graph_panel_analog.h"
#include "toolkit/graph/transforms/y_data_transform.h"

namespace zek {
namespace {

constexpr int currentSchema = 4;
constexpr int footerLabelCount = 3;

// The operation modes of a graph.
constexpr int defaultOperations = 0;
constexpr int userOperations = 1;

enum StoredOption { ScrollableOption, OverlayOption };

const bool menuDefined = YMenus::define("YGraphFrame", {
                                                           {"Frame &Properties...", YCommand::Properties},
                                                           {},
                                                           {"C&ut Frame", YCommand::Cut},
                                                           {"&Copy Frame", YCommand::Copy},
                                                           {"&Paste Graph", YCommand::Paste},
                                                           {},
                                                           {"Add Analog Graph\tIns", YGraphFrame::AddAnalogGraph},
                                                           {"Add Digital Graph", YGraphFrame::AddDigitalGraph},
                                                           {"Add Bar Graph", YGraphFrame::AddBarGraph},
                                                           {"Toggle Markers \tM", YGraphFrame::ToggleMarkers},
                                                           {},
                                                           {"Send to &Back", YCommand::SendToBack},
                                                           {"Bring to &Front", YCommand::BringToFront},
                                                           {},
                                                           {"Copy Frame as Bitmap", YCommand::CopyAsBitmap},
                                                           {"Copy Frame as Picture", YCommand::CopyAsPicture},
                                                           {"Export Frame to Meta File...", YCommand::ExportPicture},
                                                       });

/// However many mouse moves a marker drag brings, the meters are computed once for all that were waiting.
class MarkerTask : public YTask {
public:
    explicit MarkerTask(YGraphFrame& frame) : m_frame(frame) {}

    bool execute() override
    {
        m_frame.syncronizeMarkers();
        m_frame.updateMarkerLabels();
        return true;
    }

private:
    YGraphFrame& m_frame;
};

std::unique_ptr<YContainer> makeLabelColumn(const QString& name, const YRect& insets, int alignment)
{
    auto column = std::make_unique<YContainer>(name);
    column->setInsets(insets);
    column->setEnabled(false);
    column->setLayout(std::make_unique<YGridLayout>());
    for (int row = 0; row < footerLabelCount; ++row) {
        YLabel* const label = column->add(std::make_unique<YLabel>());
        label->setEnabled(false);
        label->setBorder(false);
        label->setHorizontalAlignment(alignment);
        label->setDecimalAligned(alignment == YLabel::AlignLeft);
    }
    return column;
}

/// From the ends of the axis component to the ends of its scale.
int axisInset()
{
    return 3 * YComponent::getUnitSize() / 2;
}

int leastLeftMargin()
{
    return 3 * YComponent::getUnitSize();
}

/// A printed page has no active graph, yet its readouts keep their decimals.
const YGraphPanel* activeOrFirstGraph(const YGraphFrame& frame)
{
    return frame.getActiveGraph() ? frame.getActiveGraph() : frame.getGraphList()[0];
}

} // namespace

YGraphFrame::YGraphFrame(bool scrollable, bool overlay)
    : m_markerTask(std::make_unique<MarkerTask>(*this)), m_leftMargin(10 * getUnitSize()),
      m_rightMargin(7 * getUnitSize()), m_scrollable(scrollable), m_overlay(overlay)
{
    setMenu(staticClass().name);
    setLayout(std::make_unique<YBorderLayout>(0, getUnitSize(), 0, 5 * getUnitSize() / 2));
}

YGraphFrame::~YGraphFrame() = default;

void YGraphFrame::create()
{
    createHeaderAndFooter("Advanced Graph Frame");
    createFooterParts();

    auto client = std::make_unique<YGraphClient>();
    client->create();
    if (!m_scrollable) {
        add(std::move(client), "Center");
        return;
    }
    auto pane = std::make_unique<YScrollPane>(YScrollPane::ShowBar, YScrollPane::NoBar);
    pane->create();
    pane->setName("client");
    pane->setViewportView(std::move(client));
    pane->setHorizontalTracking(true);
    pane->setVerticalTracking(true);
    pane->setViewBuffering(true);
    add(std::move(pane), "Center");
}

void YGraphFrame::createFooterParts()
{
    YContainer* const footer = getFooter();
    footer->setLayout(std::make_unique<YBorderLayout>());
    applyFooterMargins();

    auto ownedAxis = std::make_unique<YGraphAxis>("axis");
    ownedAxis->create();
    ownedAxis->setInsets({axisInset(), 0, axisInset(), 0});

    footer->add(makeLabelColumn("cn1", {2, 0, 2, 0}, YLabel::AlignCenter), "West");
    YGraphAxis* const axis = footer->add(std::move(ownedAxis), "Center");
    footer->add(makeLabelColumn("cn3", {1, 0, 2, 0}, YLabel::AlignLeft), "East");
    axis->updateStatusLabels();
}

YGraphAxis* YGraphFrame::getAxis() const
{
    YContainer* const axis = findContainer("footer.axis");
    if (!axis)
        throwError("Unable to find axis panel.");
    return dynamic_cast<YGraphAxis*>(axis);
}

YGraphClient* YGraphFrame::graphClient() const
{
    return dynamic_cast<YGraphClient*>(getClient());
}

YScrollPane* YGraphFrame::scrollPane() const
{
    return find<YScrollPane>("client");
}

void YGraphFrame::setEquation(std::unique_ptr<YDataTransform> equation)
{
    m_equation = equation ? std::move(equation) : std::make_unique<YDataTransform>();
}

void YGraphFrame::setMode(int mode)
{
    if (mode != PlainMode && mode != TimeOfDayMode)
        return;
    m_mode = mode;
    if (YGraphAxis* axis = getAxis())
        axis->range().setUnitType(static_cast<YRange::UnitType>(mode));
    syncronizeRanges();
}

YGraphPanel* YGraphFrame::getActiveGraph() const
{
    return getGraphList()[m_activeIndex];
}

void YGraphFrame::setActiveGraph(YGraphPanel* graph)
{
    const YVector<YGraphPanel> graphs = getGraphList();
    m_activeIndex = graphs.indexOf(graph);
    for (YGraphPanel* candidate : graphs)
        candidate->setActive(candidate == graph);
    // Gaining the focus makes a graph ask to be the active one again.
    if (m_activeIndex >= 0 && !inFocus(graph))
        setFocus(graph);
    invalidate();
}

void YGraphFrame::focusGraph(YGraphPanel* graph)
{
    setActiveGraph(graph);
    YScrollPane* const pane = scrollPane();
    const YScrollbar* const bar = pane ? pane->getVerticalScrollbar() : nullptr;
    const double height = getClient()->getSize().height();
    if (!bar || m_activeIndex < 0 || height <= 0)
        return;

    // The bar counts from the bottom. It moves no further than needed, so that a graph in view stays where it is.
    const YRect bounds = graph->getBounds();
    const double showingTop = 1.0 - bounds.top / height - bar->getAperture();
    const double showingBottom = 1.0 - bounds.bottom / height;
    const double position = std::max(std::min(bar->getPosition(), showingBottom), showingTop);
    pane->setVerticalScrollbarPosition(std::max(std::min(position, 1.0 - bar->getAperture()), 0.0));
}

void YGraphFrame::setMaximumGraphs(int count)
{
    if (YGraphClient* client = graphClient())
        client->setMaximumItems(count);
}

int YGraphFrame::getMaximumGraphs() const
{
    const YGraphClient* client = graphClient();
    return client ? client->getMaximumItems() : 0;
}

YGraphPanel* YGraphFrame::addAnalogGraph()
{
    return adoptGraph(std::make_unique<YGraphPanelAnalog>(m_overlay, true));
}

YGraphPanel* YGraphFrame::addDigitalGraph()
{
    return adoptGraph(std::make_unique<YGraphPanelDigital>());
}

YGraphPanel* YGraphFrame::addBarGraph()
{
    return adoptGraph(std::make_unique<YBarGraphPanel>(true));
}

YGraphPanel* YGraphFrame::adoptGraph(std::unique_ptr<YGraphPanel> graph)
{
    graph->create();
    graph->xRange().setUnitType(static_cast<YRange::UnitType>(m_mode));
    graph->setManualPrecision(getManualPrecision());
    graph->enableManualPrecision(isManualPrecision());
    YContainer* const target = canContain(*graph) ? componentPasting(graph.get()) : nullptr;
    if (!target)
        return nullptr;

    YGraphPanel* const added = target->add(std::move(graph));
    target->invalidate();
    target->setModified(true);
    focusGraph(added);
    return added;
}

YContainer* YGraphFrame::componentPasting(YComponent* component)
{
    const auto* graph = dynamic_cast<YGraphPanel*>(component);
    if (graph && getCurveList().isEmpty()) {
        if (YGraphAxis* axis = getAxis())
            axis->range() = graph->xRange();
    }
    return YGraphFrameBase::componentPasting(component);
}

void YGraphFrame::dataAppended()
{
    syncronizeGraphs(getActiveGraph());
}

void YGraphFrame::setLeftMargin(int margin)
{
    m_leftMargin = std::max(margin, leastLeftMargin());
}

void YGraphFrame::setRightMargin(int margin)
{
    if (margin >= 0)
        m_rightMargin = margin;
}

bool YGraphFrame::leavesRoomForPlots(int left, int right) const
{
    return left + right < getClientRect().width() + getUnitSize();
}

void YGraphFrame::setLeftMarginDyn(int margin)
{
    if (leavesRoomForPlots(std::max(margin, leastLeftMargin()), m_rightMargin)) {
        setLeftMargin(margin);
        resizeMargins();
    }
}

void YGraphFrame::setRightMarginDyn(int margin)
{
    if (margin >= 0 && leavesRoomForPlots(m_leftMargin, margin)) {
        setRightMargin(margin);
        resizeMargins();
    }
}

void YGraphFrame::resizeMargins()
{
    applyFooterMargins();
    layoutAll();
    invalidate();
}

void YGraphFrame::applyFooterMargins()
{
    const YContainer* footer = findContainer("footer");
    auto* const layout = footer ? dynamic_cast<YBorderLayout*>(footer->getLayout()) : nullptr;
    if (!layout)
        return;
    const int scrollbarRoom = m_scrollable ? 4 * getUnitSize() / 5 : 0;
    layout->setMargins(m_leftMargin - axisInset(), 0, std::max(m_rightMargin + scrollbarRoom - axisInset(), 0), 0);
}

void YGraphFrame::enableManualPrecision(bool on)
{
    for (YGraphPanel* graph : getGraphList())
        graph->enableManualPrecision(on);
}

bool YGraphFrame::isManualPrecision() const
{
    const YGraphPanel* graph = activeOrFirstGraph(*this);
    return graph && graph->isManualPrecision();
}

void YGraphFrame::setManualPrecision(int digits)
{
    for (YGraphPanel* graph : getGraphList())
        graph->setManualPrecision(digits);
}

int YGraphFrame::getManualPrecision() const
{
    const YGraphPanel* graph = activeOrFirstGraph(*this);
    return graph ? graph->getManualPrecision() : 0;
}

void YGraphFrame::enableUserOperations(bool on)
{
    if (on)
        setOperationMode(userOperations);
}

void YGraphFrame::enableDefaultOperations(bool on)
{
    if (on)
        setOperationMode(defaultOperations);
}

void YGraphFrame::setOperationMode(int mode)
{
    for (YGraphPanel* graph : getGraphList()) {
        graph->setOpMode(mode);
        graph->updateMarkerLabels();
    }
}

void YGraphFrame::copy(const YObject& other)
{
    YGraphFrameBase::copy(other);
    if (const auto* frame = dynamic_cast<const YGraphFrame*>(&other)) {
        m_scrollable = frame->m_scrollable;
        m_overlay = frame->m_overlay;
        m_mode = frame->m_mode;
        m_leftMargin = frame->m_leftMargin;
        m_rightMargin = frame->m_rightMargin;
        m_activeIndex = frame->m_activeIndex;
    }
}

void YGraphFrame::Serialize(Archive& archive)
{
    YGraphFrameBase::Serialize(archive);
    const int schema = archive.ioSchema(currentSchema);
    if (schema >= 1) {
        YBitSet options;
        options.set(ScrollableOption, m_scrollable);
        options.set(OverlayOption, m_overlay);
        options.serialize(archive);
        m_scrollable = options[ScrollableOption];
        m_overlay = options[OverlayOption];
    }
    if (schema >= 2)
        archive.io(m_mode);
    if (schema >= 3)
        archive.io(m_leftMargin, m_rightMargin);
    if (schema >= 4)
        archive.io(m_activeIndex);
    if (archive.isLoading())
        m_resetOnFirstCurve = false;
}

} // namespace zek
