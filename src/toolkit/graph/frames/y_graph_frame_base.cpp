#include "toolkit/graph/frames/y_graph_frame_base.h"

#include "platform/core/prompts.h"
#include "toolkit/components/dialogs/y_dialog.h"
#include "toolkit/components/widgets/y_label.h"
#include "toolkit/graph/curves/y_curve.h"
#include "toolkit/graph/display_flags.h"
#include "toolkit/graph/frames/y_graph_client.h"
#include "toolkit/graph/panels/y_graph_panel.h"

namespace zek {
namespace {

constexpr int titleEditId = 100;

/// Value i lies at `start + i * step`, so one that is left out does not move those after it.
void appendSamples(YRecord& record, std::span<const double> values, double start, double step)
{
    for (std::size_t index = 0; index < values.size(); ++index) {
        if (!std::isfinite(values[index]))
            continue;
        record.setDomainValue(start + static_cast<double>(index) * step);
        record.setTraceValue(0, values[index]);
        record.commit();
    }
}

int indexOfName(const YVector<YCurve>& curves, const QString& name)
{
    const auto found = std::ranges::find(curves, name, &YCurve::getName);
    return found == curves.end() ? -1 : static_cast<int>(found - curves.begin());
}

} // namespace

YGraphFrameBase::YGraphFrameBase()
{
    setInsets({});
    setSize(32 * getUnitSize(), 16 * getUnitSize());
}

void YGraphFrameBase::createHeaderAndFooter(const QString& title)
{
    setName("frame");

    auto header = std::make_unique<YLabel>("header");
    header->setText(title);
    header->setEnabled(false);
    add(std::move(header), "North");

    auto footer = std::make_unique<YPanel>("footer");
    footer->setEnabled(false);
    footer->setForeground(colors::white);
    add(std::move(footer), "South");
}

YVector<YGraphPanel> YGraphFrameBase::getGraphList() const
{
    const auto* client = dynamic_cast<YGraphClient*>(getClient());
    return client ? client->getGraphList() : YVector<YGraphPanel>();
}

YVector<YCurve> YGraphFrameBase::getCurveList() const
{
    YVector<YCurve> curves;
    for (const YGraphPanel* graph : getGraphList())
        curves.append(graph->getCurveList());
    return curves;
}

YCurve* YGraphFrameBase::getActiveCurve() const
{
    const YGraphPanel* graph = getActiveGraph();
    return graph ? graph->getActiveCurve() : nullptr;
}

YVector<YCurve> YGraphFrameBase::activeGraphCurves() const
{
    const YGraphPanel* graph = getActiveGraph();
    return graph ? graph->getCurveList() : YVector<YCurve>();
}

void YGraphFrameBase::resetZoomY()
{
    for (YGraphPanel* graph : getGraphList())
        graph->resetZoomY();
    invalidate();
}

void YGraphFrameBase::resetZoom()
{
    resetZoomX();
    resetZoomY();
}

bool YGraphFrameBase::addCurve(YCurve* curve)
{
    YGraphPanel* const graph = getActiveGraph();
    return graph && graph->addCurve(curve);
}

YCurve* YGraphFrameBase::insertCurve(const double* data, int count, double x0, double x1, const QString& name)
{
    if (!data || count < 1 || !getActiveGraph())
        return nullptr;

    double step = x1 > x0 ? (x1 - x0) / (count - 1) : 1.0;
    if (!std::isfinite(step) || step == 0.0)
        step = 1.0;

    const prompts::WaitCursor waitCursor;
    auto curve = std::make_unique<YCurve>();
    curve->setName(name);
    curve->setText(name);
    YRecord& record = curve->getOwnRecord();
    record.create(1, count);
    appendSamples(record, {data, static_cast<std::size_t>(count)}, x0, step);
    record.selectTrace(0);
    record.setTraceName(0, name);
    curve->setProducer(&record);
    return addCurve(curve.get()) ? curve.release() : nullptr;
}

void YGraphFrameBase::appendDataToCurve(const double* data, int count, int index)
{
    YCurve* const curve = activeGraphCurves()[index];
    if (!data || count < 0 || !curve)
        return;
    auto* const record = dynamic_cast<YRecord*>(curve->getSourceRecord());
    if (!record || record->getSampleCount() < 2)
        return;

    const int last = record->getSampleCount() - 1;
    const double step = record->getDomainValue(last) - record->getDomainValue(last - 1);
    appendSamples(*record, {data, static_cast<std::size_t>(count)}, record->getDomainValue(last) + step, step);
    record->selectTrace(0);
    curve->recordUpdate();
    dataAppended();
}

void YGraphFrameBase::appendDataToCurve(const double* data, int count, const QString& name)
{
    appendDataToCurve(data, count, std::max(indexOfName(activeGraphCurves(), name), 0));
}

void YGraphFrameBase::removeCurve(const QString& name)
{
    removeCurve(indexOfName(activeGraphCurves(), name));
}

void YGraphFrameBase::removeCurve(YCurve* curve)
{
    removeCurve(activeGraphCurves().indexOf(curve));
}

void YGraphFrameBase::removeCurve(int index)
{
    if (YCurve* curve = activeGraphCurves()[index])
        cutClip(curve);
}

QSize YGraphFrameBase::getMinimumSize() const
{
    return {16 * getUnitSize(), 8 * getUnitSize()};
}

bool YGraphFrameBase::canContain(const YComponent& component) const
{
    return getClient()->canContain(component);
}

YContainer* YGraphFrameBase::componentPasting(YComponent* component)
{
    return getClient()->componentPasting(component);
}

bool YGraphFrameBase::properties(QWidget* parent)
{
    const YPointer self(this);
    YDialog dialog("Graph Frame Properties", parent);
    dialog.addEdit(titleEditId, "Title");
    dialog.setItemText(titleEditId, getTitle());
    if (!dialog.DoModal() || !self)
        return false;

    setTitle(dialog.getItemText(titleEditId));
    setModified(true);
    invalidate();
    return true;
}

bool YGraphFrameBase::runAddGraphCommand(int command)
{
    switch (command) {
    case AddAnalogGraph:
        addAnalogGraph();
        return true;
    case AddBarGraph:
        addBarGraph();
        return true;
    case AddDigitalGraph:
        addDigitalGraph();
        return true;
    default:
        return false;
    }
}

bool YGraphFrameBase::runDisplayCommand(int command)
{
    if (command == YGraphCommand::ResetAll) {
        resetZoom();
        return true;
    }
    return switchDisplayFlag(*this, command);
}

bool YGraphFrameBase::runFlagKey(QChar letter)
{
    const auto* found = std::ranges::find(displayFlagSwitches, letter.toLatin1(), &DisplayFlagSwitch::letter);
    return found != std::end(displayFlagSwitches) && runDisplayCommand(found->command);
}

QChar YGraphFrameBase::keyLetter(const YEvent& event)
{
    const bool isKey = event.id == YEvent::Character || event.id == YEvent::Key || event.id == YEvent::KeyDown;
    return isKey ? QChar(static_cast<char16_t>(event.arg)).toUpper() : QChar();
}

bool YGraphFrameBase::passToActiveGraph(YEvent& event)
{
    if (m_passingKey)
        return YFrame::processKeyEvent(event);
    YGraphPanel* const graph = getActiveGraph();
    if (!graph)
        return true;

    const YPointer self(this);
    m_passingKey = true;
    const bool handled = graph->processKeyEvent(event);
    if (self)
        m_passingKey = false;
    return handled;
}

} // namespace zek
