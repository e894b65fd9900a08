#include "plugins/config_editor/views/sections/trend_view.h"

#include "plugins/config_editor/cells/captions.h"
#include "plugins/config_editor/cells/grid_section.h"
#include "plugins/config_editor/cells/voran_grid_wnd.h"
#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/views/base/view_table.h"
#include "plugins/config_editor/views/functions/form_parts.h"
#include "plugins/config_editor/views/sections/grid_styling.h"
#include "plugins/config_editor/views/sections/quantity_tree.h"
#include "plugins/config_editor/views/sections/section_rules.h"

#include "config_model/voran_cfg.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QScrollBar>
#include <QVBoxLayout>

namespace zek::cfgedit {

using namespace voran;
namespace parts = form_parts;

namespace {
const ViewRegistration registration(TrendClass, viewEntry<cTrendView>());
} // namespace

cTrendView::cTrendView() : m_tree(new QuantityTree), m_grid(new cVoranGridWnd(this))
{
    auto* layout = new QGridLayout(this);
    layout->addWidget(parts::title("VORAN Trend Definition"), 0, 0, 1, 3);

    auto* side = new QVBoxLayout;
    auto* interval = new QHBoxLayout;
    interval->addWidget(parts::caption("Scan Interval:"));
    interval->addWidget(parts::edit(*this, intervalControl));
    interval->addWidget(parts::caption("seconds"));
    side->addLayout(interval);
    side->addWidget(parts::caption("Select a quantity\nfrom the tree below\nand drag it to the\nappropriate place in\n"
                                   "the Trend Definition."));
    side->addWidget(parts::identified<QWidget>(m_tree, treeControl), 1);
    auto* alarm = new QHBoxLayout;
    alarm->addWidget(parts::caption("Alarm Contact:"));
    alarm->addWidget(parts::valueLabel(alarmControl, true), 1);
    side->addLayout(alarm);
    // A new trend keeps the 90-day event log; the box shows whether this one does, under its alarm contact.
    auto* events = parts::identified<QWidget>(new QCheckBox("90-day Event Log"), eventsControl);
    connect(static_cast<QCheckBox*>(events), &QCheckBox::clicked, this, [this] {
        OnFieldEdited();
        OnFieldKillFocus(eventsControl);
    });
    side->addWidget(events);

    layout->addLayout(side, 1, 0);
    layout->addWidget(parts::identified<QWidget>(m_grid, parts::gridControl), 1, 1, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);
    m_grid->setAcceptsTextDrops(true);
    m_grid->setHeadersShown(false, false);
}

void cTrendView::OnInitialUpdate()
{
    cVoranRHSView::OnInitialUpdate();
    EditorHost* host = editor();
    if (!host)
        return;
    shareEditorStyles(*m_grid, *host);
    m_configuration = host->GetpVoranCfg();
    if (!m_configuration)
        return;
    setSection(host->FindGridSectionByClass(TrendClass));
    m_formInitialised = true;
    setInitialised();
    if (m_trend)
        RefreshControls();
    buildQuantityTree();
    EnableControls(m_configuration->IsClassSupported(TrendClass));
}

void cTrendView::buildQuantityTree()
{
    if (m_configuration)
        m_tree->build(trendQuantityTree(*m_configuration, m_replica));
}

bool cTrendView::SetFiler(ChangeFlags& changed, CFiler*& previous, CFiler* object)
{
    changed = 0;
    previous = m_trend;
    if (object == m_trend)
        return true;
    EditorHost* host = editor();
    if (host && host->CmdIsSaveEnabled() && !SaveData(changed))
        return false;

    m_trend = dynamic_cast<cTrend*>(object);
    if (m_trend) {
        // The alarm contact is edited with the storage alarms; the trend shows it.
        if (m_configuration)
            m_trend->alarmContact = m_configuration->storageAlarms.trendAlarm;
        m_replica = *m_trend;
        m_replica.setOwner(m_configuration);
        if (m_configuration)
            m_configuration->RefreshTrendMasks(m_replica, nullptr);
        m_tree->refreshImages();
        if (m_formInitialised)
            RefreshControls();
    }
    if (host)
        host->CmdEnableSave(false);
    return true;
}

bool cTrendView::SaveData(ChangeFlags& changed)
{
    changed = 0;
    if (!m_trend || !section())
        return false;
    return storeFormGrid(changed, *m_trend, m_grid->cells());
}

void cTrendView::EnableControls(bool enable)
{
    m_tree->setEnabled(enable);
    if (section())
        section()->EnableFormControls(*this, enable);
    m_grid->viewport()->update();
}

void cTrendView::RefreshControls()
{
    if (!section() || !m_trend)
        return;
    GridModel& cells = m_grid->cells();
    cells.setSize(0, 0);
    section()->LoadFormGrid(m_replica, *this, cells);
    // The quantity cells have no control, so the section leaves the row above them empty: their captions go there,
    // so that each column says what it holds.
    const SectionLayout& layout = section()->layout();
    const int captionRow = layout.blockFirstRow - 1;
    int column = layout.blockFirstColumn;
    for (const auto& entry : section()->entries()) {
        if (!(entry->flags() & GridBlock) || column >= layout.blockFirstColumn + layout.blockColumns)
            continue;
        if (captionRow >= 0 && column < cells.columnCount() && cells.value(captionRow, column).isEmpty() &&
            entry->columnCaption() > 0) {
            cells.setValue(captionRow, column, editorText(entry->columnCaption()));
            cells.setCellLook(captionRow, column,
                              {.readOnly = true, .backColor = QApplication::palette().color(QPalette::Button)});
        }
        ++column;
    }
    fitColumns();
}

void cTrendView::OnGridCellChanged(const cGridElement* /*link*/, const QString& /*text*/)
{
    if (m_configuration)
        m_configuration->RefreshTrendMasks(m_replica, nullptr);
    if (m_tree->refreshImages())
        m_tree->viewport()->update();
    if (EditorHost* host = editor())
        host->CmdEnableSave(true);
}

void cTrendView::fitColumns()
{
    if (m_grid->cells().columnCount() < 5)
        return;
    // The row captions must show whole in the font of the screen; what they take beyond the usual width comes off
    // the other columns, so that all of them fit beside each other.
    int width = m_grid->viewport()->width();
    // The rows are filled before the vertical scroll bar comes up; its room is kept from the start.
    if (!m_grid->verticalScrollBar()->isVisible() && m_grid->verticalHeader()->length() > m_grid->viewport()->height())
        width -= m_grid->verticalScrollBar()->sizeHint().width();
    const int usual = trendColumnWidths(width)[0];
    const int caption = std::max(usual, m_grid->fontMetrics().horizontalAdvance("Row 30") + 8);
    std::array<int, 5> widths = trendColumnWidths(width - (caption - usual));
    widths[0] = caption;
    for (int column = 0; column < 5; ++column)
        m_grid->setColumnWidth(column, widths[column]);
}

void cTrendView::resizeEvent(QResizeEvent* event)
{
    cVoranRHSView::resizeEvent(event);
    fitColumns();
}

} // namespace zek::cfgedit
