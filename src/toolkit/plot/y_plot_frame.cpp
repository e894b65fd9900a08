// The plot frame's parts, layout, commands and archive form.
#include "toolkit/plot/y_plot_frame.h"

#include "toolkit/base/y_task.h"
#include "toolkit/components/core/y_layout_batch.h"
#include "toolkit/components/layouts/y_border_layout.h"
#include "toolkit/components/layouts/y_grid_bag_layout.h"
#include "toolkit/components/layouts/y_grid_layout.h"
#include "toolkit/components/widgets/controls/y_scrollbar.h"
#include "toolkit/components/widgets/controls/y_spin_control.h"
#include "toolkit/components/widgets/passive_parts.h"
#include "toolkit/components/widgets/widget_support.h"
#include "toolkit/graph/display_flags.h"
#include "toolkit/plot/marker_bar.h"

namespace zek {
namespace {

/// Each version of the archive form added to the one before.
enum Schema { WithFlags = 1, WithType, WithTitles };

constexpr std::array typeNames{"XY Plot", "Polar Plot", "Scatter Plot"};

struct DisplayKey {
    char letter;
    int command;
};

constexpr std::array<DisplayKey, 7> displayKeys{{
    {'G', YGraphCommand::ToggleGrid},
    {'I', YGraphCommand::ToggleTicks},
    {'K', YGraphCommand::ToggleGlyphs},
    {'L', YGraphCommand::ToggleGlyphs},
    {'M', YGraphCommand::ToggleMarkers},
    {'Q', YGraphCommand::ToggleXIntercept},
    {'W', YGraphCommand::ToggleYIntercept},
}};

/// However many mouse moves a marker drag brings, plot and readouts follow once for all that were waiting.
class MarkerTask : public YTask {
public:
    explicit MarkerTask(YPlotFrame& frame) : m_frame(frame) {}

    bool execute() override
    {
        m_frame.syncronizeMarkers();
        m_frame.updateMarkerLabels();
        return true;
    }

private:
    YPlotFrame& m_frame;
};

int timeControlsHeight()
{
    return 5 * YComponent::getUnitSize() / 2;
}

int markerRowHeight()
{
    return 7 * YComponent::getUnitSize() / 4;
}

std::unique_ptr<YPanel> makeTimeControls()
{
    auto slider = std::make_unique<YScrollbar>(YOrientation::Horizontal);
    slider->create();
    slider->setName("Slider1");
    slider->setId(YPlotFrame::TimeSliderId);
    slider->setDynAperture(true);
    slider->setPosition(0.0);
    slider->setAperture(1.0);
    slider->getSlider()->setPrintable(true);

    auto spin = std::make_unique<YSpinControl>();
    spin->create();
    spin->setName("spin");
    spin->setId(YPlotFrame::ApertureSpinId);
    spin->setBorder(false);
    spin->setValue(1.0);
    spin->updateDisplay();

    auto controls = makePassivePanel("timedomain", std::make_unique<YGridBagLayout>());
    controls->add(makePassiveLabel("control_title", {}, YLabel::AlignLeft), "2, 4, 18, 46");
    controls->add(std::move(slider), "20, 8, 60, 42");
    controls->add(std::move(spin), "82, 6, 98, 44");
    controls->add(makePassiveLabel("spintitle", {}, YLabel::AlignRight), "65, 4, 81, 46");
    controls->add(makePassiveLabel("aux_label_1", {}, YLabel::AlignLeft), "82, 48, 98, 96");
    controls->add(makePassiveLabel("aux_label_2", {}, YLabel::AlignRight), "65, 48, 81, 96");
    controls->add(makePassiveLabel("aux_label_3", {}, YLabel::AlignLeft), "20, 48, 36, 96");
    controls->add(makePassiveLabel("aux_label_4", {}, YLabel::AlignRight), "44, 48, 60, 96");
    return controls;
}

std::unique_ptr<YPanel> makeMarkerRow(const QString& name, const QString& title, int type)
{
    auto bar = std::make_unique<MarkerBar>(type);
    bar->setName("marker");

    auto row = makePassivePanel(name, std::make_unique<YGridBagLayout>());
    row->add(makePassiveLabel("title", title, YLabel::AlignLeft), "2, 5, 20, 95");
    row->add(makePassiveLabel("values", {}, YLabel::AlignLeft), "65, 5, 100, 95");
    row->add(std::move(bar), "20, 5, 60, 95");
    return row;
}

} // namespace

YPlotFrame::YPlotFrame(int type) : m_settings{.type = type}, m_markerTask(std::make_unique<MarkerTask>(*this))
{
    setInsets({});
    setSize(gridSize(18, 20));
}

YPlotFrame::~YPlotFrame() = default;

void YPlotFrame::create()
{
    const YLayoutBatch batch;
    setName("frame");
    add(makeHeaderLabel("Plot Frame"));

    auto plot = std::make_unique<YPlotPanel>(m_settings.type);
    plot->create();
    plot->setName("Plot");
    add(std::move(plot));

    YPanel* footer = add(
        makePassivePanel("footer", std::make_unique<YBorderLayout>(0, timeControlsHeight(), 0, 7 * getUnitSize() / 2)));
    footer->add(makeTimeControls(), "North");
    YPanel* markerRows = footer->add(makePassivePanel("interfooter", std::make_unique<YGridLayout>(0, 1)), "South");
    markerRows->add(makeMarkerRow("xmarker", "X Marker:", MarkerBar::MarkerX));
    markerRows->add(makeMarkerRow("omarker", "O Marker:", MarkerBar::MarkerO));
    syncronizeMarkers();
}

void YPlotFrame::queueMarkerUpdate()
{
    YTask::addTask(m_markerTask.get());
}

void YPlotFrame::setPlotType(int type)
{
    if (!YPlotType::isValid(type))
        return;
    if (YPlotPanel* plot = getPlot()) {
        plot->setType(type);
        setLabelText(*this, "label_1", typeNames[type]);
    }
    invalidate();
}

void YPlotFrame::setType(int type)
{
    YPlotPanel* plot = getPlot();
    if (plot && YPlotType::isValid(type)) {
        m_settings.type = type;
        plot->setType(type);
    }
}

bool YPlotFrame::getFlag(int flag) const
{
    return getPlot() && getPlot()->getFlag(flag);
}

void YPlotFrame::setFlag(int flag, bool on)
{
    if (YPlotPanel* plot = getPlot()) {
        plot->setFlag(flag, on);
        invalidate();
    }
}

void YPlotFrame::enableManualPrecision(bool on)
{
    if (YSpinControl* spin = apertureSpin())
        spin->enableManualPrecision(on);
    if (YPlotPanel* plot = getPlot()) {
        plot->enableManualPrecision(on);
        plot->actionEvent(YGraphAction::Update);
    }
}

bool YPlotFrame::isManualPrecision() const
{
    return getPlot() && getPlot()->isManualPrecision();
}

void YPlotFrame::setManualPrecision(int digits)
{
    if (YSpinControl* spin = apertureSpin())
        spin->setManualPrecision(digits);
    if (YPlotPanel* plot = getPlot()) {
        plot->setManualPrecision(digits);
        plot->actionEvent(YGraphAction::Update);
    }
}

int YPlotFrame::getManualPrecision() const
{
    return getPlot() ? getPlot()->getManualPrecision() : 0;
}

void YPlotFrame::resetPlot(bool (YPlotPanel::*reset)())
{
    if (YPlotPanel* plot = getPlot()) {
        (plot->*reset)();
        invalidate();
    }
}

void YPlotFrame::resetZoom()
{
    resetZoomX();
    resetZoomY();
}

void YPlotFrame::resetZoomZ()
{
    if (YPlotPanel* plot = getPlot())
        plot->resetZoomZ();
}

QSize YPlotFrame::getMinimumSize() const
{
    return gridSize(10, 10);
}

QSize YPlotFrame::getMaximumSize() const
{
    return gridSize(340, 340);
}

void YPlotFrame::doLayout()
{
    YFrame::doLayout();
    int footerHeight = timeControlsHeight();
    if (YContainer* markerRows = findContainer("footer.interfooter")) {
        markerRows->setVisible(getFlag(YGraphFlag::MarkerX) && getFlag(YGraphFlag::MarkerO));
        for (const auto& [name, flag] : {std::pair{"xmarker", YGraphFlag::MarkerX}, {"omarker", YGraphFlag::MarkerO}}) {
            if (YContainer* row = markerRows->findContainer(name))
                row->setVisible(getFlag(flag));
            footerHeight += getFlag(flag) ? markerRowHeight() : 0;
        }
    }

    const YRect client = getClientRect();
    const YRect plot = client.shrunk(YRect(0, getUnitSize(), 0, footerHeight));
    placeChild(*this, "header", {client.left, client.top, client.right, plot.top});
    placeChild(*this, "Plot", plot);
    placeChild(*this, "footer", {client.left, plot.bottom, client.right, client.bottom});
    updateTimeLabels();
}

bool YPlotFrame::processKeyEvent(YEvent& event)
{
    if (event.id == YEvent::Character) {
        const auto capital = static_cast<int>(QChar::toUpper(event.arg));
        if (const auto key = std::ranges::find(displayKeys, capital, &DisplayKey::letter); key != displayKeys.end())
            return runDisplayCommand(key->command);
    }
    return YFrame::processKeyEvent(event);
}

bool YPlotFrame::onCommand(YEvent& event)
{
    const YPointer self(this);
    switch (event.arg) {
    case 0:
        handleAction(event);
        return !self || YFrame::onCommand(event);
    case TimeSliderId:
        sliderMoved();
        return true;
    case ApertureSpinId:
        spinChanged();
        return true;
    case YGraphCommand::ZoomChanged:
        if (auto* graph = dynamic_cast<YGraphPanel*>(event.source))
            graph->invalidate();
        return true;
    default:
        return runDisplayCommand(event.arg) || YFrame::onCommand(event);
    }
}

void YPlotFrame::handleAction(const YEvent& event)
{
    const bool fromPlot = dynamic_cast<YPlotPanel*>(event.source) != nullptr;
    const auto* bar = dynamic_cast<MarkerBar*>(event.source);
    if (fromPlot && event.isAction(YGraphAction::CurveAdded)) {
        actionEvent(YGraphAction::CurveAdded);
    } else if (fromPlot && event.isAction(YPlotAction::AdjustAperture)) {
        showAperture();
    } else if (bar && event.isAction(YPlotAction::FocusMarker)) {
        setAperture(bar->getLimits().low, bar->getLimits().width());
    } else if (event.isAction(YGraphAction::Update)) {
        if (YSpinControl* spin = apertureSpin())
            spin->updateDisplay();
        updateTimeLabels();
        updateMarkerLabels();
        invalidate();
    }
}

bool YPlotFrame::runDisplayCommand(int command)
{
    if (command == YGraphCommand::ToggleMarkers) {
        toggleMarkers();
        return true;
    }
    return switchDisplayFlag(*this, command);
}

void YPlotFrame::copy(const YObject& other)
{
    YFrame::copy(other);
    if (const auto* frame = dynamic_cast<const YPlotFrame*>(&other))
        m_settings = frame->m_settings;
}

void YPlotFrame::Serialize(Archive& archive)
{
    YFrame::Serialize(archive);
    const int schema = archive.ioSchema(WithTitles);
    if (schema >= WithFlags)
        ioFlags(archive, {&m_settings.showCurveIcons});
    if (schema >= WithType)
        archive.io(m_settings.type);
    if (schema >= WithTitles) {
        for (QString* title : {&m_settings.sliderTitle, &m_settings.spinTitle, &m_settings.positionTitle})
            ioAsYString(archive, *title);
    }
}

} // namespace zek
