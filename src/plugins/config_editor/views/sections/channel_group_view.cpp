#include "plugins/config_editor/views/sections/channel_group_view.h"

#include "plugins/config_editor/cells/grid_section.h"
#include "plugins/config_editor/cells/voran_grid_wnd.h"
#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/views/base/view_table.h"
#include "plugins/config_editor/views/sections/section_rules.h"

#include "config_model/voran_cfg.h"
#include "platform/ui/grid_model.h"

#include <QApplication>
#include <QPalette>

namespace zek::cfgedit {

using namespace voran;

namespace {

const ViewRegistration registration(ChannelGroupClass, viewEntry<cChannelGroupView>());

/// The first column that the element section fills; the two before it belong to the view.
constexpr int firstSectionColumn = 2;

} // namespace

eVoranCfgClass cChannelGroupView::classOfColumn(int columnCaption)
{
    // The captions of the element table's function lists.
    switch (columnCaption) {
    case 12042:
        return AnalogInputClass;
    case 12047:
        return ExternalInputClass;
    case 12043:
        return SummationClass;
    case 12044:
        return SequenceClass;
    case 12045:
        return ImpedanceClass;
    case 12046:
        return WattsVarsClass;
    case 12079:
        return LogicClass;
    case 12101:
        return FaultLocatorClass;
    case 12106:
        return PowerFactorClass;
    default:
        return NoClass;
    }
}

cChannelGroupView::cChannelGroupView()
{
    buildForm("VORAN Channel Group Configuration",
              {{"Angle Reference Channel\nfor this Channel Group", FormRow::List, angleReferenceControl},
               {"Frequency Channel Configured", FormRow::Check, controls::channel_group::firstFrequencyPresent},
               {"Second Frequency Channel Configured", FormRow::Check, 1513}});
    // They show what the group has; the tree adds and removes frequency functions.
    controlById(controls::channel_group::firstFrequencyPresent)->setEnabled(false);
    controlById(1513)->setEnabled(false);
}

bool cChannelGroupView::SetFiler(ChangeFlags& changed, CFiler*& previous, CFiler* newObject)
{
    if (!cVoranFormGridView::SetFiler(changed, previous, newObject))
        return false;
    if (!newObject)
        m_replica = cVoranDspCfg(nullptr, 0);
    return true;
}

void cChannelGroupView::RefreshControls()
{
    cVoranFormGridView::RefreshControls();
    fillElementTable();
    controlById(controls::channel_group::firstFrequencyPresent)->setEnabled(false);
    controlById(1513)->setEnabled(false);
}

void cChannelGroupView::fillElementTable()
{
    auto* group = dynamic_cast<cVoranDspCfg*>(object());
    EditorHost* host = editor();
    cGridSection* elements = host ? host->FindGridSectionByClass(ElementClass) : nullptr;
    if (!group || !elements || !hasGrid())
        return;
    GridModel& cells = grid().cells();
    cells.setSize(0, 0);
    int next = 0;
    elements->BuildColumnHeaders(cells, next);
    int row = next;
    for (const auto& element : group->elements())
        elements->FillRow(*element, cells, row++);

    // The free slots of each class, under the columns that count them.
    if (cells.rowCount() <= row)
        cells.setSize(row + 1, cells.columnCount());
    cells.setValue(row, 1, "Unassigned:");
    GridCellLook look;
    look.readOnly = true;
    look.backColor = QApplication::palette().color(QPalette::Button);
    look.alignment = Qt::AlignCenter;
    int column = firstSectionColumn;
    for (const auto& entry : elements->entries()) {
        if (!entry->isShown())
            continue;
        const eVoranCfgClass counted = classOfColumn(entry->columnCaption());
        if (counted != NoClass)
            cells.setValue(row, column, QString::number(freeSlots(*group, counted)));
        cells.setCellLook(row, column, look);
        ++column;
    }
    grid().fitColumnsToContents();
    // The first two columns belong to the view: nothing, then the row captions.
    grid().setColumnWidth(0, 0);
    grid().setColumnWidth(1, std::max(15, grid().columnWidth(1)));
}

} // namespace zek::cfgedit
