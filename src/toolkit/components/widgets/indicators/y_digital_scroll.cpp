#include "toolkit/components/widgets/indicators/y_digital_scroll.h"

#include "toolkit/components/core/y_layout_batch.h"
#include "toolkit/components/widgets/widget_support.h"
#include "toolkit/components/widgets/y_button.h"

namespace zek {

namespace {

enum PartId { BarId = 100, LowerButtonId, RaiseButtonId };

constexpr int Schema = 1;
constexpr const char* LowerButtonName = "button_1";
constexpr const char* RaiseButtonName = "button_2";
constexpr double FineStep = 0.01;
constexpr double CoarseStep = 0.1;

} // namespace

YDigitalScroll::YDigitalScroll() : YContainer("YDigitalScroll")
{
    setInsets({1, 1, 1, 1});
    setStretch(CornerPads);
    setSize(gridSize(1, 5));
    setBackground(colors::lightGray);
}

void YDigitalScroll::create()
{
    const YLayoutBatch batch;
    YLightBar* bar = add(std::make_unique<YLightBar>());
    bar->setName(BarName);
    bar->setId(BarId);
    bar->setOrientation(m_orientation);
    bar->setLEDShape(m_shape);
    bar->setReadOnly(false);
    add(makeButton(LowerButtonName, "<<", LowerButtonId));
    add(makeButton(RaiseButtonName, ">>", RaiseButtonId));
    listenToParts();
}

void YDigitalScroll::listenToParts()
{
    for (YComponent* part : getComponentList())
        part->addListener(this);
}

QSize YDigitalScroll::getMinimumSize() const
{
    return m_orientation == YOrientation::Horizontal ? gridSize(3, 1) : gridSize(1, 3);
}

QSize YDigitalScroll::getMaximumSize() const
{
    return gridSize(25, 25);
}

void YDigitalScroll::doLayout()
{
    YContainer::doLayout();
    const YRect client = getClientRect();
    const YRect bar = client.shrunk(getUnitSize(), 0);
    placeChild(*this, BarName, bar);
    placeChild(*this, LowerButtonName, {client.left, client.top, bar.left, client.bottom});
    placeChild(*this, RaiseButtonName, {bar.right, client.top, client.right, client.bottom});
}

bool YDigitalScroll::onCommand(YEvent& event)
{
    if (event.arg == BarId) {
        actionEvent();
        return true;
    }
    if (event.arg != LowerButtonId && event.arg != RaiseButtonId)
        return YContainer::onCommand(event);

    const double step = event.isShiftDown() ? CoarseStep : FineStep;
    if (YLightBar* bar = getStatus(BarName))
        bar->setPosition(bar->getPosition() + (event.arg == RaiseButtonId ? step : -step));
    return true;
}

void YDigitalScroll::copy(const YObject& other)
{
    YContainer::copy(other);
    if (const auto* scroll = dynamic_cast<const YDigitalScroll*>(&other)) {
        m_orientation = scroll->m_orientation;
        m_shape = scroll->m_shape;
    }
}

void YDigitalScroll::Serialize(Archive& archive)
{
    YContainer::Serialize(archive);
    archive.ioSchema(Schema);
    ioChoice(archive, m_orientation, YOrientation::Vertical);
    ioChoice(archive, m_shape, YLamps::RoundLamps);
    listenToParts();
}

} // namespace zek
