// The axis's state, its pan control, its texts and its stored form.
#include "toolkit/graph/axis/y_graph_axis.h"

#include "toolkit/base/values/y_date.h"
#include "toolkit/base/values/y_double.h"
#include "toolkit/components/core/y_menus.h"
#include "toolkit/components/widgets/controls/y_scrollbar.h"
#include "toolkit/components/widgets/y_label.h"
#include "toolkit/graph/axis/y_axis_dialog.h"
#include "toolkit/graph/curves/y_curve.h"
#include "toolkit/graph/frames/y_graph_frame.h"
#include "toolkit/graph/meters/y_default_meter.h"
#include "toolkit/graph/panels/y_graph_panel.h"

namespace zek {
namespace {

/// The schema also tells the kind of pan control: 1 a slider, 2 a scroll bar.
constexpr int currentVersion = 2;
enum StoredOption { LockStepOption = 0, SnapToGridOption = 1, MinorGridsOption = 3 };

constexpr char panControlName[] = "Slider1";
/// In seconds.
constexpr double leastLowSpeedWidth = 300.0;

struct TimeUnit {
    const char* name;
    const char* symbol;
};

/// By the time level of the range.
constexpr TimeUnit timeUnits[] = {{"Seconds", "s"}, {"Minutes", "m"}, {"Hours", "h"},
                                  {"Days", "d"},    {"Months", "M"},  {"Years", "Y"}};

TimeUnit timeUnit(int level)
{
    return level >= 0 && level < std::ssize(timeUnits) ? timeUnits[level] : TimeUnit{"", ""};
}

void showReadout(YLabel& label, int glyph, const QString& text)
{
    label.setImageIndex(glyph);
    label.setText(text);
}

const bool menuDefined = YMenus::define("YGraphAxis", {
                                                          {"Axis &Properties", YCommand::Properties},
                                                          {},
                                                          {"Toggle Markers \tM", YGraphFrame::ToggleMarkers},
                                                          {"Toggle Marker Lock-Step\tL", YGraphAxis::ToggleLockStep},
                                                          {"Set Marker 'X'\tX", YGraphAxis::SetMarkerX},
                                                          {"Set Marker 'O'\tO", YGraphAxis::SetMarkerO},
                                                      });

} // namespace

YGraphAxis::YGraphAxis(const QString& name) : YContainer(name), m_version(currentVersion)
{
    setMenu(staticClass().name);
    for (const int flag : {YGraphFlag::Grid, YGraphFlag::XIntercept, YGraphFlag::YIntercept})
        setFlag(flag, true);
}

void YGraphAxis::create()
{
    setId(AxisId);
    auto bar = std::make_unique<YScrollbar>(YOrientation::Horizontal);
    bar->create();
    bar->setDynAperture(true);
    bar->setMenu(QString());
    bar->setPrintable(false);
    bar->setName(panControlName);
    bar->setId(PanControlId);
    add(std::move(bar));
    updateScrollbar(0.0, 1.0);
}

void YGraphAxis::doLayout()
{
    m_plot = getClientRect();
    if (YComponent* control = findComponent(QString(panControlName)))
        control->setBounds({m_plot.left, m_plot.bottom - 4 * getUnitSize() / 5, m_plot.right, m_plot.bottom});
}

YGraphFrame* YGraphAxis::frame() const
{
    return dynamic_cast<YGraphFrame*>(findAncestor("frame"));
}

YScrollbar* YGraphAxis::scrollbar() const
{
    return find<YScrollbar>(panControlName);
}

YControl* YGraphAxis::panSlider() const
{
    const YScrollbar* bar = scrollbar();
    return bar ? bar->getSlider() : find<YSlider>(panControlName);
}

void YGraphAxis::setMarkersEnabled(bool on)
{
    setMarkerXEnabled(on);
    setMarkerOEnabled(on);
}

void YGraphAxis::setDynAperture(bool on)
{
    if (YScrollbar* bar = scrollbar())
        bar->setDynAperture(on);
}

bool YGraphAxis::isApertureDynamic() const
{
    const YScrollbar* bar = scrollbar();
    return bar && bar->isApertureDynamic();
}

void YGraphAxis::toggleMarkerLockStep()
{
    m_lockStep = !m_lockStep;
    if (m_lockStep) {
        // Markers that have no place yet will both be given the same one.
        const double distance = m_markerO - m_markerX;
        m_lockDistance = std::isfinite(distance) ? distance : 0.0;
    }
}

void YGraphAxis::setLowSpeed(bool on)
{
    m_range.setUnitType(on ? YRange::UnitType::Time : YRange::UnitType::Plain);
    m_range.setMinAperture(on ? leastLowSpeedWidth : 0.0);
}

bool YGraphAxis::setRange(double low, double high)
{
    if (!m_range.setLimits(low, high))
        return false;
    m_range.computeGrid(true);
    return true;
}

void YGraphAxis::moveTo(double& position, double x)
{
    // The bounds are not stored, and do not grow with the curves.
    Interval allowed = m_range.getBounds();
    if (const YGraphFrame* graphs = frame())
        allowed.unite(graphs->findXExtents());
    if (!allowed.contains(x))
        return;
    position = x;
    showMarkersInFrame();
}

void YGraphAxis::showMarkersInFrame()
{
    if (YGraphFrame* graphs = frame()) {
        graphs->syncronizeMarkers();
        graphs->invalidate();
        graphs->updateMarkerLabels();
    }
}

void YGraphAxis::placeMissingMarkers(double x)
{
    for (double* position : {&m_markerX, &m_markerO}) {
        if (std::isnan(*position))
            *position = x;
    }
}

void YGraphAxis::placeMissingTrigger()
{
    if (std::isnan(m_trigger))
        m_trigger = 0.0;
}

void YGraphAxis::offsetMarker(Marker marker, int step)
{
    constexpr int leastStep = -9;
    constexpr int greatestStep = 10;
    constexpr double shareOfWidth = 0.01;
    if (step < leastStep || step > greatestStep)
        return;
    double& position = positionOf(marker);
    position = std::fmax(position + m_range.getRangeSize() * step * shareOfWidth, m_range.getMinimum());
    actionEvent(YGraphAction::Update);
}

void YGraphAxis::scrollTo(double x)
{
    m_range.containValue(x);
    actionEvent();
}

int YGraphAxis::toLogicalX(double x) const
{
    if (std::isnan(x) || m_range.getRangeSize() <= 0.0)
        return 0;
    return roundToUnit(m_plot.width() / m_range.getRangeSize() * (x - m_range.getMinimum()));
}

double YGraphAxis::toRealX(int x) const
{
    return m_range.getMinimum() + m_range.getRangeSize() / std::max(m_plot.width(), 1) * (x - m_plot.left);
}

std::optional<YGraphAxis::Thumb> YGraphAxis::getAperture() const
{
    const YControl* slider = panSlider();
    if (!slider)
        return std::nullopt;
    return Thumb{slider->getValue(), slider->getAperture()};
}

void YGraphAxis::updateScrollbar(double position, double aperture)
{
    if (YControl* slider = panSlider()) {
        slider->setAperture(aperture);
        slider->setValue(position);
        slider->doLayout();
    }
}

void YGraphAxis::setPanControl(double position, double aperture)
{
    updateScrollbar(position, aperture);
    if (YComponent* control = findComponent(QString(panControlName)))
        control->actionEvent();
}

QString YGraphAxis::toLabel(double value, int precision, double low, double high) const
{
    if (!std::isfinite(value))
        return {};
    return isLowSpeed() ? m_range.toTimeLabel(value) : YDouble::toLabel(value, precision, low, high);
}

QString YGraphAxis::toLabelFixed(double value, int precision, double low, double high) const
{
    if (!std::isfinite(value))
        return {};
    return isLowSpeed() ? m_range.toTimeLabel(value) : YDouble::toLabelFixed(value, precision, low, high);
}

QString YGraphAxis::getUnitName() const
{
    return timeUnit(m_range.getTimeLevel()).name;
}

YVector<YLabel> YGraphAxis::footerLabels(const QString& containerName) const
{
    const YContainer* footer = findAncestor("footer");
    const YContainer* column = footer ? footer->findContainer(containerName) : nullptr;
    return column ? column->getComponentsOf<YLabel>() : YVector<YLabel>();
}

void YGraphAxis::updateStatusLabels()
{
    YLabel* const label = footerLabels("cn1")[0];
    if (!label)
        return;
    const QString largerUnit = timeUnit(m_range.getTimeLevel() + 1).name;
    label->setText(isLowSpeed() ? largerUnit + " / " + getUnitName() : getUnitName());
}

namespace {

/// The digits after the point that tell the samples of the finest trace apart, at its fastest rate: 4 for a step of
/// 0.2 ms. 0 without traces.
int sampleDigits(const YGraphFrame* graphs)
{
    double finest = INFINITY;
    for (const YGraphPanel* graph : graphs ? graphs->getGraphList() : YVector<YGraphPanel>()) {
        for (const YCurve* curve : graph->getCurveList()) {
            if (const double step = curve->getXData().finestStep(); step > 0)
                finest = std::min(finest, step);
        }
    }
    // A step that rounding leaves just short of a power of ten takes no digit more.
    constexpr double rounding = 1e-9;
    constexpr int mostDigits = 9;
    return std::isfinite(finest) ? std::clamp(int(std::ceil(-std::log10(finest) - rounding)), 0, mostDigits) : 0;
}

} // namespace

QString YGraphAxis::readoutText(double value) const
{
    const auto [low, high] = getRange();
    const YGraphFrame* graphs = frame();
    // Times in seconds show at least the digit of a sample, so that X, O and their distance agree with the samples'
    // times, whatever precision the values take.
    const int digits = m_range.getTimeLevel() == 0 ? sampleDigits(graphs) : 0;
    const QString number = graphs && graphs->isManualPrecision()
                               ? YDouble::toLabelFixed(value, std::max(graphs->getManualPrecision(), digits), low, high)
                               : YDouble::toLabel(value, std::max({m_range.getPrecision(), digits, 0}), low, high);
    return number + timeUnit(m_range.getTimeLevel()).symbol;
}

void YGraphAxis::updateMarkerLabels()
{
    constexpr std::array glyphs{YLabel::Crossing, YLabel::Circle, YLabel::Triangle};
    const YVector<YLabel> labels = footerLabels("cn3");
    if (labels.size() < std::ssize(glyphs))
        return;

    const bool anyShown = isMarkerXEnabled() || isMarkerOEnabled();
    for (YLabel* label : labels)
        showReadout(*label, YLabel::NoGlyph, anyShown ? "" : " ");

    if (anyShown && isLowSpeed()) {
        const YDate date(m_markerX);
        labels[0]->setText(date.toString("%b %d, %y"));
        labels[1]->setText(date.toString("%H:%M:%S"));
    } else if (anyShown) {
        const double x = isMarkerXEnabled() ? m_markerX : noValue;
        const double o = isMarkerOEnabled() ? m_markerO : noValue;
        const std::array values{x, o, o - x};
        for (int line = 0; line < std::ssize(values); ++line) {
            if (std::isfinite(values[line]))
                showReadout(*labels[line], glyphs[line], readoutText(values[line]));
            else
                labels[line]->setText(YDefaultMeter::noReading);
        }
    }
    labels[0]->getParent()->invalidate();
}

bool YGraphAxis::properties(QWidget* parent)
{
    const YPointer self(this);
    if (!YAxisDialog(*this, parent).DoModal())
        return false;
    if (YGraphFrame* graphs = self ? frame() : nullptr)
        graphs->invalidate();
    return true;
}

void YGraphAxis::copy(const YObject& other)
{
    YContainer::copy(other);
    if (const auto* axis = dynamic_cast<const YGraphAxis*>(&other)) {
        m_range = axis->m_range;
        m_flags = axis->m_flags;
        m_markerX = axis->m_markerX;
        m_markerO = axis->m_markerO;
        m_trigger = axis->m_trigger;
        m_lockStep = axis->m_lockStep;
        m_lockDistance = axis->m_lockDistance;
        m_minorGrids = axis->m_minorGrids;
    }
}

void YGraphAxis::Serialize(Archive& archive)
{
    YContainer::Serialize(archive);
    m_version = archive.ioSchema(m_version);
    if (m_version < 1)
        return;
    m_range.serialize(archive);
    m_flags.serialize(archive);
    archive.io(m_markerX, m_markerO, m_trigger, m_lockDistance);

    YBitSet options;
    options.set(LockStepOption, m_lockStep);
    options.set(SnapToGridOption, m_snapToGrid);
    options.set(MinorGridsOption, m_minorGrids && m_version >= 2);
    options.serialize(archive);
    m_lockStep = options[LockStepOption];
    m_snapToGrid = options[SnapToGridOption];
    if (m_version >= 2)
        m_minorGrids = options[MinorGridsOption];
}

} // namespace zek
