#include "viewer/differential/xy_view.h"

#include "platform/core/prompts.h"
#include "record_info/brevet.h"
#include "viewer/shell/frame/main_frame.h"
#include "viewer/shell/sarvex_app.h"
#include "viewer/shell/views/tabbed_wnd.h"
#include "viewer/shell/views/view_choices.h"
#include "viewer/shell/views/view_factory.h"

namespace zek::sarvex {
namespace {

const bool registered = registerView<CXYView>({ViewKind::Differential});

bool isProduct(const CBrevet* record, const char* product)
{
    return record && record->GetProductType() == product;
}

} // namespace

std::unique_ptr<PlotCanvas> CXYView::makeCanvas()
{
    return std::make_unique<XYPlotCanvas>(GetDocument());
}

void CXYView::SetUpForActiveRecord()
{
    PlotView::SetUpForActiveRecord();
    SetViewKind(ViewKind::Differential);
    m_record = activeRecord();

    if (isProduct(m_record, "SDRV"))
        LoadDifferentialSettings(DifferentialElement::None);
    else if (!isProduct(m_record, "HDRV"))
        closeWith("This view is supported only for S-DRV and H-DRV products");
    else if (!appState().buildingFromTemplate)
        LoadDifferentialSettings(appState().differentialElement);
}

void CXYView::closeWith(const QString& message, const QString& caption)
{
    const QPointer<CXYView> self(this);
    prompts::warn(message, caption);

    // The message ran the event loop, in which other tabs may have come and gone.
    CTabbedWnd& tabs = *mainFrame()->GetTabbedWnd();
    if (const int tab = self ? tabs.indexOfView(this) : -1; tab >= 0) {
        tabs.ActivateTab(tab);
        tabs.CloseActiveTab();
    }
}

void CXYView::LoadDifferentialSettings(DifferentialElement wanted)
{
    const auto [element, channels] = chooseElement(*m_record, wanted);
    const auto settings = element ? readDifferentialSettings(*m_record, *element) : std::nullopt;
    m_element = wanted;
    if (settings)
        m_infoText = settings->summary;
    else if (!element)
        m_infoText = "No differential protection device (87) is enabled in this settings";
    updateToolTip();

    if (settings && settings->enabled)
        canvas()->DrawCharacteristic(characteristicOf(*settings));
    canvas()->AddDifferentialTraces(*m_record, channels);

    if (!settings && element == RelayElement::TransformerRelay87)
        prompts::warn("Unable to get the relay settings information, default setting is used");
}

void CXYView::updateToolTip()
{
    canvas()->GetPlot()->setToolTipEnabled(m_infoText.isEmpty());
    canvas()->GetPlot()->setTooltipText(m_crossHair ? QString() : m_infoText);
}

void CXYView::StoreInViewInfo(ViewInfo& info, std::vector<CBrevet*>& records)
{
    if (!canvas() || !m_record)
        return;
    PlotView::StoreInViewInfo(info, records);

    // The traces only tell the template which device it is for.
    TraceInfo trace;
    trace.recordIndex = recordIndex(records, m_record);
    trace.channelType = ChannelType::FaultAnalog;

    GraphInfo& graph = info.graphs.emplace_back();
    graph.name = storedNameOf(m_element);
    graph.traces.assign(canvas()->GetCurves().size(), trace);
}

void CXYView::BuildFromViewInfo(const ViewInfo& info, CBrevet* record)
{
    if (!canvas())
        return;
    if (isProduct(m_record, "HDRV") && canvas()->GetCurves().isEmpty()) {
        const std::optional<DifferentialElement> element = rebuiltElement(*m_record);
        if (!element) {
            closeWith(settingsTooOldText, "Add differential view aborted");
            return;
        }
        LoadDifferentialSettings(*element);
    }
    restoreDisplay(info, record);
}

} // namespace zek::sarvex
