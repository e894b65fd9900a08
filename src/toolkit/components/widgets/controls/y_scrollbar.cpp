#include "toolkit/components/widgets/controls/y_scrollbar.h"

#include "toolkit/base/values/y_double.h"
#include "toolkit/components/core/y_layout_batch.h"
#include "toolkit/components/layouts/y_border_layout.h"
#include "toolkit/components/widgets/widget_support.h"
#include "toolkit/components/widgets/y_button.h"

#include <algorithm>

namespace zek {

namespace {

enum PartId { SliderId = 100, BackButtonId, ForwardButtonId };

constexpr const char* SliderName = "slider1";

} // namespace

YScrollbar::YScrollbar(int orientation) : YContainer("YScrollbar"), m_vertical(orientation != YOrientation::Horizontal)
{
    setSize(gridSize(1, 5));
    setBackground(colors::lightGray);
    setStretch(CornerPads);
}

void YScrollbar::create()
{
    const YLayoutBatch batch;
    const int across = m_vertical ? 0 : getUnitSize();
    const int down = m_vertical ? getUnitSize() : 0;
    setLayout(std::make_unique<YBorderLayout>(across, down, across, down));

    auto slider = std::make_unique<YSlider>(m_vertical ? YOrientation::Vertical : YOrientation::Horizontal);
    slider->setName(SliderName);
    slider->setId(SliderId);
    slider->setPrintable(false);
    add(std::move(slider), "Center");
    add(makeButton("button1", m_vertical ? "-" : "<<", BackButtonId), m_vertical ? "South" : "West");
    add(makeButton("button2", m_vertical ? "+" : ">>", ForwardButtonId), m_vertical ? "North" : "East");
}

YSlider* YScrollbar::getSlider() const
{
    return find<YSlider>(SliderName);
}

void YScrollbar::setPosition(double position)
{
    if (YSlider* slider = getSlider())
        slider->setPosition(position);
}

double YScrollbar::getPosition() const
{
    const YSlider* slider = getSlider();
    return slider ? slider->getPosition() : YDouble::NaN;
}

void YScrollbar::setAperture(double aperture)
{
    if (YSlider* slider = getSlider())
        slider->setAperture(aperture);
}

double YScrollbar::getAperture() const
{
    const YSlider* slider = getSlider();
    return slider ? slider->getAperture() : YDouble::NaN;
}

double YScrollbar::getIncrement() const
{
    const YSlider* slider = getSlider();
    return slider ? slider->getIncrement() : 0.0;
}

void YScrollbar::setDynAperture(bool on)
{
    if (YSlider* slider = getSlider())
        slider->setDynAperture(on);
}

bool YScrollbar::isApertureDynamic() const
{
    const YSlider* slider = getSlider();
    return slider && slider->isApertureDynamic();
}

void YScrollbar::offsetAperture(double distance)
{
    if (YSlider* slider = getSlider())
        slider->setPosition(std::clamp(slider->getPosition() + distance, 0.0, 1.0 - slider->getAperture()));
}

void YScrollbar::setMenu(const QString& name)
{
    for (YComponent* part : getComponentList())
        part->setMenu(name);
}

QSize YScrollbar::getMinimumSize() const
{
    const QSize lying(3 * getUnitSize(), 2 * getUnitSize() / 3);
    return m_vertical ? lying.transposed() : lying;
}

bool YScrollbar::onCommand(YEvent& event)
{
    if (event.arg == SliderId) {
        actionEvent(event.actionName);
        return true;
    }
    if (event.arg != BackButtonId && event.arg != ForwardButtonId)
        return YContainer::onCommand(event);

    const bool forward = event.arg == ForwardButtonId;
    const double step = getSlider() ? getSlider()->getIncrementFor(event) : 0.0;
    offsetAperture(forward ? step : -step);
    invalidate();
    actionEvent(forward ? "up" : "down");
    return true;
}

void YScrollbar::copy(const YObject& other)
{
    YContainer::copy(other);
    if (const auto* bar = dynamic_cast<const YScrollbar*>(&other))
        m_vertical = bar->m_vertical;
}

} // namespace zek
