// Keeps the plot's time window and markers in step with the controls and readouts of the footer.
#include "platform/core/text.h"
#include "toolkit/base/values/y_double.h"
#include "toolkit/components/core/y_layout_batch.h"
#include "toolkit/components/widgets/controls/y_scrollbar.h"
#include "toolkit/components/widgets/controls/y_spin_control.h"
#include "toolkit/components/widgets/passive_parts.h"
#include "toolkit/plot/marker_bar.h"
#include "toolkit/plot/y_plot_frame.h"

namespace zek {
namespace {

constexpr int readoutDigits = 3;

} // namespace

YScrollbar* YPlotFrame::timeSlider() const
{
    return find<YScrollbar>("footer.timedomain.Slider1");
}

YSpinControl* YPlotFrame::apertureSpin() const
{
    return find<YSpinControl>("footer.timedomain.spin");
}

MarkerBar* YPlotFrame::markerBar(int type) const
{
    return find<MarkerBar>(type == MarkerBar::MarkerX ? "footer.interfooter.xmarker.marker"
                                                      : "footer.interfooter.omarker.marker");
}

void YPlotFrame::setAperture(double start, double width)
{
    if (YPlotPanel* plot = getPlot())
        plot->setAperture(start, width);
}

std::optional<YPlotFrame::Aperture> YPlotFrame::getAperture() const
{
    const YScrollbar* slider = timeSlider();
    return slider ? std::optional(Aperture{slider->getPosition(), slider->getAperture()}) : std::nullopt;
}

void YPlotFrame::showAperture()
{
    const YPlotPanel* plot = getPlot();
    YScrollbar* slider = timeSlider();
    YSpinControl* spin = apertureSpin();
    if (!plot || !slider || !spin)
        return;

    const double width = plot->getApertureEnd() - plot->getApertureStart();
    slider->setAperture(width);
    slider->setPosition(plot->getApertureStart());
    const Interval domain = plot->findZExtents();
    spin->setRange(domain.high, domain.low);
    spin->setValue(domain.width() * width);
    spin->updateDisplay();

    syncronizeMarkerBars();
    YLayoutBatch::layout(*this);
    invalidate();
}

void YPlotFrame::sliderMoved()
{
    YPlotPanel* plot = getPlot();
    const auto aperture = getAperture();
    if (!plot || !aperture)
        return;
    plot->resetCrossHair();
    plot->setAperture(aperture->start, aperture->width);
}

void YPlotFrame::spinChanged()
{
    const YSpinControl* spin = apertureSpin();
    YScrollbar* slider = timeSlider();
    const double span = findZExtents().width();
    if (!spin || !slider || std::isnan(span))
        return;
    slider->setAperture(spin->getValue() / (span == 0.0 ? 1.0 : span));
    sliderMoved();
}

void YPlotFrame::toggleMarkers()
{
    if (YPlotPanel* plot = getPlot()) {
        plot->toggleFlag(YGraphFlag::MarkerO);
        plot->toggleFlag(YGraphFlag::MarkerX);
        updateMarkerLabels();
    }
    YLayoutBatch::layout(*this);
    invalidate();
    actionEvent(YGraphAction::Update);
}

void YPlotFrame::setMarkerPositions(double x, double o)
{
    if (MarkerBar* bar = markerBar(MarkerBar::MarkerX))
        bar->setPosition(x);
    if (MarkerBar* bar = markerBar(MarkerBar::MarkerO))
        bar->setPosition(o);
    syncronizeMarkers();
    updateMarkerLabels();
    invalidate();
}

void YPlotFrame::setMarkerXPosition(double time)
{
    const Interval domain = findZExtents();
    setMarkerPositions(domain.width() == 0.0 ? time : (time - domain.low) / domain.width(), getMarkerOPosition());
}

void YPlotFrame::setMarkerOPosition(double fraction)
{
    setMarkerPositions(getMarkerXPosition(), fraction);
}

double YPlotFrame::getMarkerXPosition() const
{
    const MarkerBar* bar = markerBar(MarkerBar::MarkerX);
    return bar ? bar->getPosition() : noValue;
}

double YPlotFrame::getMarkerOPosition() const
{
    const MarkerBar* bar = markerBar(MarkerBar::MarkerO);
    return bar ? bar->getPosition() : noValue;
}

void YPlotFrame::setSecondaryMarkerSync(bool on)
{
    if (YPlotPanel* plot = getPlot())
        plot->setSecondaryMarkerSync(on);
}

void YPlotFrame::syncronizeMarkerBars()
{
    const auto aperture = getAperture();
    for (MarkerBar* bar : {markerBar(MarkerBar::MarkerX), markerBar(MarkerBar::MarkerO)}) {
        if (bar && aperture) {
            bar->setLimits(aperture->start, aperture->start + aperture->width);
            bar->invalidate();
        }
    }
}

void YPlotFrame::syncronizeMarkers()
{
    if (YPlotPanel* plot = getPlot()) {
        plot->setMarkerXPosition(getMarkerXPosition());
        plot->setMarkerOPosition(getMarkerOPosition());
        plot->invalidate();
    }
}

QString YPlotFrame::readout(double value) const
{
    return isManualPrecision() ? YDouble::toLabelFixed(value, getManualPrecision())
                               : YDouble::toLabel(value, readoutDigits);
}

void YPlotFrame::updateTimeLabels(bool now)
{
    YContainer* controls = findContainer("footer.timedomain");
    const YPlotPanel* plot = getPlot();
    if (!controls || !plot)
        return;

    const auto seconds = [this](double time) { return std::isnan(time) ? QString() : readout(time) + u's'; };
    const Interval domain = plot->findZExtents();
    setLabelText(*controls, "control_title", m_settings.sliderTitle);
    setLabelText(*controls, "spintitle", m_settings.spinTitle);
    setLabelText(*controls, "aux_label_1", readout(plot->getApertureWindow().low));
    setLabelText(*controls, "aux_label_2", m_settings.positionTitle);
    setLabelText(*controls, "aux_label_3", seconds(domain.low));
    setLabelText(*controls, "aux_label_4", seconds(domain.high));
    controls->invalidate(now);
}

void YPlotFrame::updateMarkerLabels()
{
    updateMarkerLabel(MarkerBar::MarkerX, YGraphFlag::MarkerX, "footer.interfooter.xmarker.values");
    updateMarkerLabel(MarkerBar::MarkerO, YGraphFlag::MarkerO, "footer.interfooter.omarker.values");
}

void YPlotFrame::updateMarkerLabel(int type, int flag, const QString& labelPath)
{
    auto* label = find<YLabel>(labelPath);
    if (!label || !getFlag(flag))
        return;

    const YPlotPanel* plot = getPlot();
    const MarkerBar* bar = markerBar(type);
    QString text = " ";
    if (const auto sample = plot->getMarkedSample(bar ? bar->getPosition() : noValue)) {
        text += format("%s: %s %s: %s T: %s", plot->getYInterceptLabel(), readout(sample->x),
                       plot->getXInterceptLabel(), readout(sample->y), readout(sample->time));
    }
    label->setText(text);
    label->setHorizontalAlignment(YLabel::AlignCenter);
    label->invalidate();
}

} // namespace zek
