// The R-X canvas: the checks of a dropped channel, its way into the calculator, and the calculation.
#include "viewer/impedance/impedance_canvas.h"

#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "record_info/settings/settings_service.h"
#include "toolkit/components/core/y_layout_batch.h"
#include "viewer/impedance/options/impedance_option.h"
#include "viewer/shell/document/sarvex_doc.h"

namespace zek::sarvex {
namespace {

constexpr auto otherRecordMessage =
    "Record mismatch: \"Selected channels must be from the same record - same serial number\" ";
constexpr auto channelTypeMessage = "Invalid channel selection : Please select one of the following channel type:\n"
                                    "\n"
                                    "1\tHigh speed analog (voltage & current)\n"
                                    "2\tHigh speed positive sequence (voltage & current)\n"
                                    "3\tLow speed analog (voltage & current)\n"
                                    "4\tLow speed positive sequence (voltage & current)\n"
                                    "5\tLow speed watt (3Ø), var(3Ø) & positive sequence voltage\n"
                                    "6\tLow speed impedance";

QString wrongKindMessage(CanvasKind kind)
{
    return format("Please select \"%s\"%s", traitsOf(kind).wanted,
                  kind == CanvasKind::Impedance ? "" : " for the impedance calculation");
}

/// Nothing when the record's first fault locator is missing or was left without a line impedance.
std::optional<LineParameters> faultLocatorLine(const CBrevet& record)
{
    const brevet::CSettingsService* settings = record.settingsService();
    const auto locator = settings ? settings->voranService().GetFaultLocatorData(1) : std::nullopt;
    if (!locator || !(locator->GetZ1Mag() > 0))
        return std::nullopt;
    return LineParameters{.z0Magnitude = locator->GetZ0Mag(),
                          .z0Angle = locator->GetZ0Ang(),
                          .z1Magnitude = locator->GetZ1Mag(),
                          .z1Angle = locator->GetZ1Ang()};
}

} // namespace

void CImpedanceCanvas::create()
{
    PlotCanvas::create();
    YPlotPanel& plot = *GetPlot();
    plot.setXInterceptLabel("X (Ohms)");
    plot.setYInterceptLabel("R (Ohms)");
    plot.setNormLabel("Z (Ohms)");
    plot.setXLabel("R ( Ohms )");
    plot.setYLabel("X ( Ohms )");
    plot.setSecondaryLegendVisible(false);
    plot.setSecondaryXAxisTitleLabel("Relay charateristics");
    plot.setSecondaryYAxisTitleLabel({});
    plot.setSecCurveClientScrollbarVisible(false);
}

bool CImpedanceCanvas::onCommand(YEvent& event)
{
    if (document() && event.arg == 0 &&
        (event.isAction(YGraphAction::Activate) || event.isAction(YGraphAction::Update)))
        document()->UpdateAllViews(nullptr, {ImpedanceHint::CanvasActivated, this});
    return PlotCanvas::onCommand(event);
}

bool CImpedanceCanvas::AddChannel(const CChannelRecInfo& channel)
{
    if (!document() || !channel.GetRecord())
        return false;
    try {
        if (!acceptsDrop(channel))
            return false;
        const CanvasKind kind = kindWith(channel, m_kind);
        if (kind == CanvasKind::None) {
            prompts::warn(wrongKindMessage(m_kind));
            return true;
        }
        if (m_kind == CanvasKind::None)
            m_calculator = traitsOf(kind).makeCalculator();
        m_kind = kind;
        assign(channel);
        return true;
    } catch (const std::exception&) {
        prompts::warn("Exception caused while preparing impedance channels");
        return false;
    }
}

bool CImpedanceCanvas::acceptsDrop(const CChannelRecInfo& channel)
{
    const QString iedName = channel.GetRecord()->GetIEDName();
    if (!m_fromTemplate && !CheckIEDName(iedName)) {
        prompts::warn(otherRecordMessage);
        return false;
    }
    if (!IsChannelAllowed(channel)) {
        prompts::warn(channelTypeMessage);
        return false;
    }
    if (!m_fromTemplate)
        m_iedName = iedName;
    return true;
}

bool CImpedanceCanvas::CheckIEDName(const QString& name) const
{
    return m_iedName.isEmpty() || equalsIgnoreCase(m_iedName, name);
}

void CImpedanceCanvas::releaseDevice(const QString& iedName)
{
    if (iedName == m_iedName)
        m_iedName.clear();
}

void CImpedanceCanvas::assign(const CChannelRecInfo& channel)
{
    const YLayoutBatch oneLayout;
    if (const auto input = m_calculator->inputFor(channel)) {
        m_calculator->setInput(*input, channel);
        m_record = channel.GetRecord();
        labelEntry(*input, channel);
    }
    if (m_calculator->hasAllInputs())
        calculate();

    // The controls of the time window show seconds, and the curves may now span others.
    const auto [start, width] = GetAperture();
    SetAperture(width, start);
    refreshFrame();
}

void CImpedanceCanvas::calculate()
{
    const prompts::WaitCursor waitCursor;
    if (m_options) {
        // The line and the zones must be those of the record that the channels come from.
        m_options->setRecord(m_record);
        m_options->SetCanvasKind(m_kind);
    }
    m_calculator->line = lineParameters();
    if (!m_calculator->Calculate()) {
        // What is on show belongs to the channel that was replaced.
        for (const OptionElement& element : optionElements) {
            if (element.loop)
                ShowTrajectory(*element.loop, false);
        }
        return;
    }

    m_primaryScale = m_calculator->impedanceScale();
    document()->UpdateAllViews(nullptr, {ImpedanceHint::Calculated, this});
    if (m_options && m_options->isOpen()) {
        if (m_options->isMinimized())
            m_options->showNormal();
        m_options->ensureTrajectoryChosen();
        m_options->accept();
        m_options->UpdateControls();
    }
    if (!std::exchange(m_zoomFitted, true))
        ResetZoom();
}

/// The relay settings that were read come first, then the line that the recorder itself knows.
LineParameters CImpedanceCanvas::lineParameters() const
{
    if (m_options && m_options->characteristics())
        return m_options->characteristics()->line;
    return faultLocatorLine(*m_record).value_or(LineParameters());
}

void CImpedanceCanvas::ApplyLineParameters()
{
    if (hasPhaseLoops(m_kind) && m_calculator->hasAllInputs()) {
        m_calculator->line = lineParameters();
        m_calculator->Calculate();
    }
}

double CImpedanceCanvas::primaryScale() const
{
    if (m_primaryScale || !m_options || !m_options->characteristics())
        return m_primaryScale.value_or(1);
    return m_options->characteristics()->primaryScale().value_or(1);
}

} // namespace zek::sarvex
