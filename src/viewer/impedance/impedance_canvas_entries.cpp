// The R-X canvas: the legend's entries, which name the input channels and select the trajectories.
#include "platform/core/text.h"
#include "viewer/impedance/impedance_canvas.h"
#include "viewer/impedance/options/impedance_option.h"
#include "viewer/shell/settings.h"
#include "viewer/shell/traces/channel.h"

namespace zek::sarvex {
namespace {

constexpr int entryRows = 3;
constexpr int entriesPerRow = 2;
constexpr std::array phaseToPhaseNames{"Zab", "Zbc", "Zca"};
constexpr std::array groundNames{"Zan", "Zbn", "Zcn"};

QString prefixOf(ImpedanceInput input)
{
    using enum ImpedanceInput;
    static const std::map<ImpedanceInput, QString> prefixes{
        {VA, "VA : "},
        {VB, "VB : "},
        {VC, "VC : "},
        {IA, "IA : "},
        {IB, "IB : "},
        {IC, "IC : "},
        {PosSeqVoltage, "Pos Seq Voltage : "},
        {PosSeqCurrent, "Pos Seq Current : "},
        {Watt, "Pos Seq Watt : "},
        {Var, "Pos Seq Var : "},
        {Volt, "Pos Seq Volt : "},
        {Impedance, "Impedance-Z: "},
    };
    return prefixes.at(input);
}

} // namespace

void CImpedanceCanvas::createEntries()
{
    const std::vector<ImpedanceInput>& inputs = traitsOf(m_kind).entries;
    // Blank entries fill the rows, so that the two curves of a trajectory get the same place in their lists.
    for (int index = 0; index < entryRows * entriesPerRow; ++index) {
        const bool blank = index >= std::ssize(inputs);
        auto entry = std::make_unique<CChannel>();
        entry->setText(blank ? QString() : prefixOf(inputs[index]));
        entry->setIconVisible(!blank);
        if (index % entriesPerRow == 0)
            plotFrame()->addXCurve(entry.release());
        else
            plotFrame()->addYCurve(entry.release());
    }
}

std::vector<CChannel*> CImpedanceCanvas::inputEntries() const
{
    std::vector<CChannel*> entries;
    for (YCurve* curve : GetCurves()) {
        auto* entry = dynamic_cast<CChannel*>(curve);
        if (entry && entries.size() < traitsOf(m_kind).entries.size())
            entries.push_back(entry);
    }
    return entries;
}

int CImpedanceCanvas::rowOf(const YCurve& entry) const
{
    return hasPhaseLoops(m_kind) ? GetCurves().indexOf(&entry) / entriesPerRow : 0;
}

void CImpedanceCanvas::labelEntry(ImpedanceInput input, const CChannelRecInfo& channel)
{
    if (inputEntries().empty())
        createEntries();
    const KindTraits& traits = traitsOf(m_kind);
    CChannel& entry = *inputEntries().at(std::ranges::find(traits.entries, input) - traits.entries.begin());
    entry.setOriginalName(prefixOf(input) + channel.GetRecord()->GetChannelName(channel.channelRef()).value);
    entry.setText(entry.getOriginalName());
    entry.setTooltipText(trajectoryText(rowOf(entry), traits.incompleteSource, " - "));
    entry.channelNumber = channel.number;
    entry.channelType = channel.type;
    if (hasPhaseLoops(m_kind)) {
        // The plot gives a row the colour of its first entry, which may not have its channel yet.
        GetXCurves()[rowOf(entry)]->setLineColor(phaseColor(rowOf(entry)), true);
    }
}

/// Phase-to-phase loops are what a new calculation shows.
QString CImpedanceCanvas::trajectoryText(int row, const QString& source, const QString& dash) const
{
    if (!hasPhaseLoops(m_kind))
        return format("ZPos (%s)", source);
    const std::uint32_t flags = m_options ? m_options->options().flags : 0;
    if ((flags & ImpedanceFlag::PhaseGround) != 0 && (flags & ImpedanceFlag::PhasePhase) == 0)
        return format("%s (Phase-Ground%s%s)", groundNames.at(row), dash, source);
    return format("%s (Phase-Phase%s%s)", phaseToPhaseNames.at(row), dash, source);
}

void CImpedanceCanvas::RelabelTraces()
{
    if (!m_calculator || !m_calculator->hasAllInputs())
        return;
    const QString source = traitsOf(m_kind).source;
    for (CChannel* entry : inputEntries()) {
        const QString label = entry->getOriginalName() + '-' + trajectoryText(rowOf(*entry), source, "-");
        if (label == entry->getText())
            continue;
        entry->setText(label);
        entry->setTooltipText(trajectoryText(rowOf(*entry), source, " - "));
        entry->invalidate();
    }
}

void CImpedanceCanvas::UpdateTrajectoryTraces(CChannel& trace, bool selected)
{
    RelabelTraces();
    if (selected && m_calculator && m_calculator->hasAllInputs()) {
        m_selectedRow = rowOf(trace);
        selectRow(m_selectedRow);
    }
}

void CImpedanceCanvas::selectRow(int row)
{
    // First, as it unchecks all other curves.
    if (YCurve* trajectory = trajectoryOfRow(row))
        GetPlot()->setActiveCurve(trajectory);
    for (CChannel* entry : inputEntries()) {
        entry->setChecked(rowOf(*entry) == row);
        entry->invalidate();
    }
}

void CImpedanceCanvas::restoreSelection()
{
    for (const int row : {m_selectedRow, 0, 1, 2}) {
        if (trajectoryOfRow(row)) {
            selectRow(row);
            return;
        }
    }
}

QColor CImpedanceCanvas::phaseColor(int row)
{
    return settings().color(PhaseColor(int(PhaseColor::VA) + row));
}

void CImpedanceCanvas::ApplyPhaseColours()
{
    if (!settings().applyColorAll || !hasPhaseLoops(m_kind))
        return;
    for (CChannel* entry : inputEntries())
        entry->setLineColor(phaseColor(rowOf(*entry)), true);
    colourTrajectories();
}

} // namespace zek::sarvex
