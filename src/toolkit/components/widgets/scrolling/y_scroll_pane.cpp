#include "toolkit/components/widgets/scrolling/y_scroll_pane.h"

#include "toolkit/base/values/y_double.h"
#include "toolkit/components/core/y_layout_batch.h"
#include "toolkit/components/widgets/scrolling/y_viewport.h"
#include "toolkit/components/widgets/widget_support.h"

#include <algorithm>

namespace zek {

namespace {

constexpr int Schema = 1;
constexpr const char* VerticalBarName = "v_slider";
constexpr const char* HorizontalBarName = "h_slider";
constexpr const char* ViewportName = "client";

bool isPolicy(int policy)
{
    return policy >= YScrollPane::NoBar && policy <= YScrollPane::HideBar;
}

int barThickness(int policy)
{
    return policy == YScrollPane::ShowBar ? YComponent::getUnitSize() * 4 / 5 : 0;
}

/// `ifNone` when there is no whole to share.
double shareOf(int part, int whole, double ifNone)
{
    return whole > 0 ? std::min(static_cast<double>(part) / whole, 1.0) : ifNone;
}

void showWindow(YScrollbar* bar, double position, double aperture)
{
    if (!bar)
        return;
    bar->setAperture(aperture);
    bar->setPosition(position);
    bar->invalidate();
}

void placeBar(YScrollbar* bar, const YRect& bounds, int policy)
{
    if (!bar)
        return;
    bar->setBounds(bounds);
    bar->setVisible(policy == YScrollPane::ShowBar);
}

} // namespace

YScrollPane::YScrollPane(int verticalPolicy, int horizontalPolicy)
{
    setVerticalScrollPolicy(verticalPolicy);
    setHorizontalScrollPolicy(horizontalPolicy);
    setStretch(CornerPads);
    setSize(gridSize(8, 8));
    setForeground(colors::midGray);
}

void YScrollPane::create()
{
    const YLayoutBatch batch;
    setName("scrollpane");
    setLayout(nullptr);
    addScrollbar(VerticalBarName, YOrientation::Vertical);
    addScrollbar(HorizontalBarName, YOrientation::Horizontal);

    YViewport* viewport = add(std::make_unique<YViewport>(true));
    viewport->setName(ViewportName);
    viewport->setEnabled(false);
}

void YScrollPane::addScrollbar(const QString& name, int orientation)
{
    YScrollbar* bar = add(std::make_unique<YScrollbar>(orientation));
    bar->create();
    bar->setName(name);
    bar->setMenu(QString());
    bar->setPrintable(false);
    bar->addListener(this);
}

YViewport* YScrollPane::getViewport() const
{
    return find<YViewport>(ViewportName);
}

YComponent* YScrollPane::replaceView(std::unique_ptr<YComponent> view)
{
    YViewport* const viewport = getViewport();
    if (!viewport)
        return nullptr;
    viewport->removeAll();
    return viewport->add(std::move(view));
}

YComponent* YScrollPane::getViewportView() const
{
    const YViewport* viewport = getViewport();
    return viewport ? viewport->getComponent(0) : nullptr;
}

YScrollbar* YScrollPane::getVerticalScrollbar() const
{
    return find<YScrollbar>(VerticalBarName);
}

YScrollbar* YScrollPane::getHorizontalScrollbar() const
{
    return find<YScrollbar>(HorizontalBarName);
}

void YScrollPane::setVerticalScrollbarPosition(double position)
{
    moveBar(getVerticalScrollbar(), position);
}

double YScrollPane::getVerticalScrollbarPosition() const
{
    const YScrollbar* bar = getVerticalScrollbar();
    return bar ? bar->getPosition() : YDouble::NaN;
}

void YScrollPane::setHorizontalScrollbarPosition(double position)
{
    moveBar(getHorizontalScrollbar(), position);
}

double YScrollPane::getHorizontalScrollbarPosition() const
{
    const YScrollbar* bar = getHorizontalScrollbar();
    return bar ? bar->getPosition() : YDouble::NaN;
}

void YScrollPane::moveBar(YScrollbar* bar, double position)
{
    if (!bar)
        return;
    bar->setPosition(position);
    bar->invalidate();
    follow(*bar);
    // A program that scrolls has often changed the view as well.
    if (YViewport* viewport = getViewport())
        viewport->invalidate();
}

void YScrollPane::follow(const YScrollbar& bar)
{
    YViewport* const viewport = getViewport();
    if (!viewport)
        return;

    // Rounded, so that a thumb at the end of its track shows the very last unit of the view.
    const QSize view = viewport->getClientRect().size();
    QPoint position = viewport->getViewPosition();
    if (&bar == getVerticalScrollbar())
        position.setY(-roundToUnit(view.height() * (1.0 - bar.getPosition() - bar.getAperture())));
    else
        position.setX(-roundToUnit(view.width() * bar.getPosition()));
    if (viewport->scrollTo(position))
        viewport->repaintScrolled();
}

void YScrollPane::updateScrollControls()
{
    const YViewport* viewport = getViewport();
    if (!viewport)
        return;

    const YRect window = viewport->getExtents();
    const QSize view = viewport->getClientRect().size();
    const double visibleHeight = shareOf(window.height(), view.height(), 1.0);
    showWindow(getVerticalScrollbar(), 1.0 - shareOf(window.top, view.height(), 0.0) - visibleHeight, visibleHeight);
    showWindow(getHorizontalScrollbar(), shareOf(window.left, view.width(), 0.0),
               shareOf(window.width(), view.width(), 1.0));
}

void YScrollPane::setVerticalScrollPolicy(int policy)
{
    if (isPolicy(policy))
        m_verticalPolicy = policy;
}

void YScrollPane::setHorizontalScrollPolicy(int policy)
{
    if (isPolicy(policy))
        m_horizontalPolicy = policy;
}

void YScrollPane::setVerticalTracking(bool on)
{
    if (YViewport* viewport = getViewport())
        viewport->setFitHeight(on);
}

void YScrollPane::setHorizontalTracking(bool on)
{
    if (YViewport* viewport = getViewport())
        viewport->setFitWidth(on);
}

void YScrollPane::setViewBuffering(bool on)
{
    if (YViewport* viewport = getViewport())
        viewport->setViewBuffering(on);
}

QSize YScrollPane::getMinimumSize() const
{
    return gridSize(4, 4);
}

bool YScrollPane::canContain(const YComponent& component) const
{
    const YViewport* viewport = getViewport();
    return viewport && viewport->canContain(component);
}

YContainer* YScrollPane::componentPasting(YComponent* component)
{
    YViewport* const viewport = getViewport();
    return viewport ? viewport->componentPasting(component) : nullptr;
}

void YScrollPane::doLayout()
{
    const YRect client = getClientRect();
    const YRect window = client.shrunk(YRect(0, 0, barThickness(m_verticalPolicy), barThickness(m_horizontalPolicy)));
    placeChild(*this, ViewportName, window);
    placeBar(getVerticalScrollbar(), {window.right, window.top, client.right, window.bottom}, m_verticalPolicy);
    placeBar(getHorizontalScrollbar(), {window.left, window.bottom, window.right, client.bottom}, m_horizontalPolicy);
    updateScrollControls();
}

void YScrollPane::paint(YGraphics& g)
{
    if (m_verticalPolicy == NoBar || m_horizontalPolicy == NoBar)
        return;
    const QPoint corner = getClientRect().bottomRight();
    g.fillRect({corner - QPoint(getUnitSize(), getUnitSize()), gridSize(1, 1)}, colors::buttonFace);
}

bool YScrollPane::onCommand(YEvent& event)
{
    const auto* bar = dynamic_cast<const YScrollbar*>(event.source);
    if (event.arg != 0 || !isChild(bar))
        return YContainer::onCommand(event);

    if (event.isAction("drag") || event.isAction("up") || event.isAction("down")) {
        follow(*bar);
        return true;
    }
    return event.isAction("press") || event.isAction("release") || YContainer::onCommand(event);
}

void YScrollPane::copy(const YObject& other)
{
    YContainer::copy(other);
    if (const auto* pane = dynamic_cast<const YScrollPane*>(&other)) {
        m_horizontalPolicy = pane->m_horizontalPolicy;
        m_verticalPolicy = pane->m_verticalPolicy;
    }
}

void YScrollPane::Serialize(Archive& archive)
{
    YContainer::Serialize(archive);
    archive.ioSchema(Schema);
    ioChoice(archive, m_horizontalPolicy, HideBar);
    ioChoice(archive, m_verticalPolicy, HideBar);
}

} // namespace zek
