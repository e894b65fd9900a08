#include "toolkit/graph/frames/y_simple_graph_frame.h"

#include "toolkit/components/core/y_menus.h"
#include "toolkit/components/layouts/y_border_layout.h"
#include "toolkit/graph/bars/y_bar_graph_panel.h"
#include "toolkit/graph/curves/y_curve.h"
#include "toolkit/graph/digital/y_graph_panel_digital.h"
#include "toolkit/graph/frames/y_graph_client.h"
#include "toolkit/graph/panels/y_graph_panel_analog.h"

namespace zek {
namespace {

constexpr char defaultTitle[] = "Simple Graph Frame";
constexpr QStringView keysOfTheGraph = u"+-NOPRXY";

const bool menuDefined =
    YMenus::define("YSimpleGraphFrame", {
                                            {"Frame &Properties...", YCommand::Properties},
                                            {},
                                            {"C&ut Frame", YCommand::Cut},
                                            {"&Copy Frame", YCommand::Copy},
                                            {"&Paste Graph", YCommand::Paste},
                                            {},
                                            {"Send to &Back", YCommand::SendToBack},
                                            {"Bring to &Front", YCommand::BringToFront},
                                            {},
                                            {"Copy Frame as Bitmap", YCommand::CopyAsBitmap},
                                            {"Copy Frame as Picture", YCommand::CopyAsPicture},
                                            {"Export Frame to Meta File...", YCommand::ExportPicture},
                                        });

std::unique_ptr<YGraphPanel> withLegendOnTop(std::unique_ptr<YGraphPanel> graph)
{
    graph->setLegendMode(YGraphPanel::LegendOnTop);
    return graph;
}

} // namespace

YSimpleGraphFrame::YSimpleGraphFrame()
{
    setMenu(staticClass().name);
}

void YSimpleGraphFrame::create()
{
    setLayout(std::make_unique<YBorderLayout>(0, getUnitSize(), 0, getUnitSize()));
    createHeaderAndFooter(defaultTitle);

    auto client = std::make_unique<YGraphClient>();
    client->create();
    client->setMaximumItems(1);
    add(std::move(client), "Center");
}

YGraphPanel* YSimpleGraphFrame::addAnalogGraph()
{
    return replaceGraph(withLegendOnTop(std::make_unique<YGraphPanelAnalog>(true, false)));
}

YGraphPanel* YSimpleGraphFrame::addDigitalGraph()
{
    return replaceGraph(std::make_unique<YGraphPanelDigital>());
}

YGraphPanel* YSimpleGraphFrame::addBarGraph()
{
    return replaceGraph(withLegendOnTop(std::make_unique<YBarGraphPanel>(false)));
}

YGraphPanel* YSimpleGraphFrame::replaceGraph(std::unique_ptr<YGraphPanel> graph)
{
    graph->setXAxisShown(true);
    graph->setOption(YGraphOption::KeepRightMargin, false);
    graph->create();
    YContainer* const client = getClient();
    client->removeAll();
    YGraphPanel* const added = client->add(std::move(graph));
    invalidate();
    return added;
}

YGraphPanel* YSimpleGraphFrame::getActiveGraph() const
{
    return dynamic_cast<YGraphPanel*>(getClient()->getComponent(0));
}

bool YSimpleGraphFrame::getFlag(int bit) const
{
    const YGraphPanel* graph = getActiveGraph();
    return graph && graph->getFlag(bit);
}

void YSimpleGraphFrame::setFlag(int bit, bool on)
{
    if (YGraphPanel* graph = getActiveGraph()) {
        graph->setFlag(bit, on);
        invalidate();
    }
}

void YSimpleGraphFrame::resetZoomX()
{
    if (YGraphPanel* graph = getActiveGraph()) {
        graph->resetZoomX();
        invalidate();
    }
}

bool YSimpleGraphFrame::processKeyEvent(YEvent& event)
{
    if (const QChar letter = keyLetter(event); !letter.isNull()) {
        if (keysOfTheGraph.contains(letter))
            return passToActiveGraph(event);
        if (runFlagKey(letter))
            return true;
    }
    return YGraphFrameBase::processKeyEvent(event);
}

bool YSimpleGraphFrame::onCommand(YEvent& event)
{
    if (event.arg == 0)
        return handleAction(event) || YGraphFrameBase::onCommand(event);
    return runAddGraphCommand(event.arg) || runDisplayCommand(event.arg) || YGraphFrameBase::onCommand(event);
}

bool YSimpleGraphFrame::handleAction(const YEvent& event)
{
    if (dynamic_cast<YGraphClient*>(event.source)) {
        if (!event.isAction(YGraphAction::ComponentAdded) && !event.isAction(YGraphAction::ComponentRemoved))
            return false;
        layoutAll();
        return true;
    }

    const auto* graph = dynamic_cast<YGraphPanel*>(event.source);
    if (!graph)
        return false;
    const YVector<YCurve> curves = graph->getCurveList();
    if (event.isAction(YGraphAction::CurveAdded)) {
        if (curves.size() == 1) {
            resetZoomX();
            setTitle(curves[0]->getDevice());
        }
    } else if (event.isAction(YGraphAction::CurveRemoved)) {
        if (curves.isEmpty())
            setTitle(defaultTitle);
    } else {
        return false;
    }
    invalidate();
    return true;
}

} // namespace zek
