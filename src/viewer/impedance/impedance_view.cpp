// The R-X view: its commands, the hints that it answers, and the drop of channels.
#include "viewer/impedance/impedance_view.h"

#include "viewer/shell/app_state.h"
#include "viewer/shell/commands.h"
#include "viewer/shell/sarvex_app.h"
#include "viewer/shell/views/tabbed_wnd.h"
#include "viewer/shell/views/view_factory.h"
#include "viewer/templates/template_manager.h"
#include "viewer/templates/viewer_access.h"

#include <QHideEvent>

namespace zek::sarvex {
namespace {

[[maybe_unused]] const bool registered = registerView<CImpedanceView>({ViewKind::Impedance});

template <typename Sender>
bool comesFrom(const Hint& hint, Sender* sender)
{
    const auto* payload = hint.payload<Sender*>();
    return payload && *payload == sender;
}

} // namespace

CImpedanceView::CImpedanceView() : m_optionDialog(std::make_unique<CImpedanceOption>(*this))
{
    connect(m_optionDialog.get(), &CImpedanceOption::lineParametersChanged, this,
            [this] { impedanceCanvas()->ApplyLineParameters(); });
    connect(m_optionDialog.get(), &CImpedanceOption::relayReplaced, this, &CImpedanceView::removeCharacteristics);

    for (const auto& [command, scale] :
         {std::pair{Command::Primary, ValueScale::Primary}, {Command::Secondary, ValueScale::Secondary}}) {
        handleOnPlot(
            command, [this, scale = scale](PlotCanvas&) { useScale(scale); }, {},
            [this, scale = scale](const PlotCanvas&) { return m_scale == scale; });
    }
    handleOnPlot(
        Command::ImpedanceOptions, [this](PlotCanvas&) { showOptions(); }, {},
        [this](const PlotCanvas&) { return m_optionDialog->isOpen(); });
    handleOnPlot(
        Command::DeleteAllTraces, [this](PlotCanvas&) { deleteAllTraces(); },
        [](const PlotCanvas& canvas) { return !canvas.GetCurves().isEmpty() || hasActiveCurve(canvas); });
}

CImpedanceView::~CImpedanceView()
{
    if (impedanceCanvas())
        impedanceCanvas()->SetOptionDlg(nullptr);
}

std::unique_ptr<PlotCanvas> CImpedanceView::makeCanvas()
{
    return std::make_unique<CImpedanceCanvas>(GetDocument());
}

void CImpedanceView::SetUpForActiveRecord()
{
    PlotView::SetUpForActiveRecord();
    impedanceCanvas()->setRecord(activeRecord());
    impedanceCanvas()->SetOptionDlg(m_optionDialog.get());
    m_optionDialog->setRecord(activeRecord());
}

void CImpedanceView::hideEvent(QHideEvent* event)
{
    PlotView::hideEvent(event);
    // Not when the main window is only minimized.
    if (!event->spontaneous())
        m_optionDialog->Close();
}

// Commands

void CImpedanceView::showOptions()
{
    m_optionDialog->SetOptions(m_options);
    m_optionDialog->setRecord(impedanceCanvas()->record());
    m_optionDialog->open();
}

void CImpedanceView::useScale(ValueScale scale)
{
    CImpedanceCanvas& canvas = *impedanceCanvas();
    if (canvas.SetImpedanceScale(scale == ValueScale::Primary ? canvas.primaryScale() : 1))
        m_scale = scale;
    canvas.ResetZoom();
}

void CImpedanceView::followPrimaryScale()
{
    CImpedanceCanvas& canvas = *impedanceCanvas();
    if (m_scale == ValueScale::Primary && canvas.impedanceScale() != canvas.primaryScale())
        canvas.SetImpedanceScale(canvas.primaryScale());
}

/// A new view takes this one's place, which is deleted once the command has returned.
void CImpedanceView::deleteAllTraces()
{
    CTabbedWnd& tabs = *tabWindow();
    const QString label = tabs.GetActiveTabName();
    tabs.CloseActiveTab();
    theApp().templateManager().AddTabView(ViewKind::Impedance, label);
}

// Hints

void CImpedanceView::OnUpdate(View* sender, const Hint& hint)
{
    if (!impedanceCanvas())
        return;
    if (const auto* channel = hint.payload<CChannelRecInfo>())
        onChannelHint(hint.id<ViewHint>(), *channel);
    else if (comesFrom(hint, m_optionDialog.get()))
        onOptionHint(hint.id());
    else if (hint.id<ImpedanceHint>() == ImpedanceHint::Calculated && comesFrom(hint, impedanceCanvas()))
        onCalculated();
    else if (hint.id<ViewHint>() == ViewHint::LineRelayAdded && m_optionDialog->isOpen())
        m_optionDialog->LoadFromActiveRecord();
    else
        PlotView::OnUpdate(sender, hint);
}

void CImpedanceView::onChannelHint(ViewHint hint, const CChannelRecInfo& channel)
{
    if (hint == ViewHint::ChannelChosen)
        impedanceCanvas()->AddChannel(channel);
    else if (hint == ViewHint::ChannelDragged)
        m_draggedChannel = channel;
    else if (hint == ViewHint::DragAbandoned)
        m_draggedChannel.reset();
    else if (hint == ViewHint::RecordDeleted)
        impedanceCanvas()->releaseDevice(channel.text);
}

void CImpedanceView::onOptionHint(int hint)
{
    if (hint == int(ImpedanceHint::OptionsChanged)) {
        m_options = m_optionDialog->options();
        impedanceCanvas()->RelabelTraces();
        followPrimaryScale();
    }
    for (const OptionElement& element : optionElements) {
        if (hint == element.onHint || hint == element.offHint())
            showElement(element, hint == element.onHint);
    }
}

void CImpedanceView::onCalculated()
{
    CImpedanceCanvas& canvas = *impedanceCanvas();
    if (!m_buildingTemplate) {
        m_options.flags |= ImpedanceFlag::PhasePhase;
        m_options.flags |= hasPhaseLoops(canvas.kind()) ? ImpedanceFlag::phaseToPhaseLoops : ImpedanceFlag::ZPos;
        m_options.settingsPath = m_optionDialog->options().settingsPath;
        m_optionDialog->SetOptions(m_options);
    }
    followPrimaryScale();
    for (const OptionElement& element : optionElements) {
        if (element.loop)
            showElement(element, (m_options.flags & element.bit) != 0);
    }
    canvas.RelabelTraces();
}

void CImpedanceView::showElement(const OptionElement& element, bool show)
{
    CImpedanceCanvas& canvas = *impedanceCanvas();
    if (element.loop)
        canvas.ShowTrajectory(*element.loop, show);
    else if (element.bit == ImpedanceFlag::ZLine)
        canvas.ShowLineImpedance(show);
    else if (element.bit == ImpedanceFlag::ZLoad)
        canvas.ShowLoadImpedance(show);
    else if (element.bit == ImpedanceFlag::Blinders)
        canvas.ShowBlinders(show);
    else if (element.bit == ImpedanceFlag::Directional)
        canvas.ShowDirectionalLine(show);

    for (int zone = 0; zone < kdrv::ZoneCount; ++zone) {
        if (element.bit == ImpedanceFlag::zone(zone))
            showZone(zone, show);
    }
}

void CImpedanceView::showZone(int zone, bool show)
{
    const std::optional<ZoneShape> shape = show ? m_optionDialog->GetZoneShape(zone) : std::nullopt;
    impedanceCanvas()->ShowMhoZone(zone, shape == ZoneShape::Mho);
    impedanceCanvas()->ShowQuadZone(zone, shape == ZoneShape::Quad);
    m_optionDialog->zoneShapes[zone] = shape.value_or(ZoneShape::Mho);
}

void CImpedanceView::removeCharacteristics()
{
    m_options.settingsPath.clear();
    for (const OptionElement& element : optionElements) {
        if (!element.loop)
            showElement(element, false);
    }
}

// The drop

bool CImpedanceView::dispatchEvent(YEvent& event)
{
    if (!appState().draggedChannel)
        m_draggedChannel.reset();
    if (!m_draggedChannel || !event.isMouseAction())
        return PlotView::dispatchEvent(event);

    const bool onPlot = isDropPoint(event.point());
    if (event.id != YEvent::MouseUp) {
        setCursor(onPlot ? Qt::DragCopyCursor : Qt::ForbiddenCursor);
        return true;
    }
    unsetCursor();
    const CChannelRecInfo channel = *std::exchange(m_draggedChannel, std::nullopt);
    if (onPlot)
        impedanceCanvas()->AddChannel(channel);
    return true;
}

/// On the plot, but not on its list of entries.
bool CImpedanceView::isDropPoint(QPoint point) const
{
    const auto isAtPoint = [point](const YComponent& component) {
        return YRect(component.getLocationOnCanvas(), component.getSize()).contains(point);
    };
    const YPlotPanel& plot = *impedanceCanvas()->GetPlot();
    return isAtPoint(plot) && !isAtPoint(*plot.findComponent(u"curvepanel.scrollpane"));
}

} // namespace zek::sarvex
