#include "plugins/config_editor/views/pmu/meter_group_grid_view.h"

#include "plugins/config_editor/cells/grid_section.h"
#include "plugins/config_editor/cells/voran_grid_wnd.h"
#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/views/analog/channel_drag_tree.h"
#include "plugins/config_editor/views/base/view_table.h"
#include "plugins/config_editor/views/pmu/meter_tree.h"
#include "plugins/config_editor/views/sections/grid_styling.h"

#include "config_model/voran_cfg.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>

namespace zek::cfgedit {

using namespace voran;

namespace {

const ViewRegistration registration(MeterGroupClass, viewEntry<cMeterGroupGridView>());

} // namespace

cMeterGroupGridView::cMeterGroupGridView()
{
    setObjectName("meterGroupView");
    m_grid = new cVoranGridWnd(this, this);
    m_grid->setProperty(controlIdProperty, gridControl);
    m_grid->setObjectName("meterGrid");
    m_grid->setAcceptsTextDrops(true);
    m_grid->setHeadersShown(false, false);
    m_grid->viewport()->installEventFilter(this);

    m_tree = new ChannelDragTree(ChannelDragTree::QuantityImage, this);
    m_tree->setProperty(controlIdProperty, treeControl);
    m_tree->setObjectName("meterTree");

    m_name = new QLineEdit;
    m_name->setProperty(controlIdProperty, nameControl);
    m_name->setObjectName("meterGroupName");
    connect(m_name, &QLineEdit::textEdited, this, [this] { OnFieldEdited(); });
    connect(m_name, &QLineEdit::editingFinished, this, [this] { OnFieldKillFocus(nameControl); });

    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto* nameRow = new QFormLayout;
    nameRow->addRow("Meter Group:", m_name);
    leftLayout->addLayout(nameRow);
    leftLayout->addWidget(m_grid, 1);

    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(new QLabel("Select a metered quantity\nfrom the tree below and drag\nit to the appropriate "
                                      "place in\nthe Meter Group Definition."));
    rightLayout->addWidget(m_tree, 1);

    auto* splitter = new QSplitter;
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);
}

cMeterGroupGridView::~cMeterGroupGridView() = default;

void cMeterGroupGridView::OnInitialUpdate()
{
    cVoranRHSView::OnInitialUpdate();
    EditorHost* host = editor();
    CVoranCfg* configuration = host ? host->GetpVoranCfg() : nullptr;
    if (!configuration)
        return;
    // The editor's styles follow its locking, so the cells grey out with those of the other views.
    shareEditorStyles(*m_grid, *host);
    setSection(host->FindGridSectionByClass(MeterGroupClass));
    m_setUp = true;
    setInitialised();
    if (m_shown)
        showMeterGroup();
    buildMeterTree(*m_tree, *configuration);
    host->CmdEnableSave(false);
}

void cMeterGroupGridView::showMeterGroup()
{
    GridModel& cells = m_grid->cells();
    cells.setSize(0, 0);
    if (cGridSection* grid = section()) {
        grid->LoadFormGrid(m_replica, *this, cells);
    } else {
        m_name->setText(m_replica.name);
    }
    fitColumns();
    m_grid->viewport()->update();
}

void cMeterGroupGridView::fitColumns()
{
    constexpr int cellMargins = 12;
    int labels = 0;
    for (int row = 0; row < m_grid->cells().rowCount(); ++row)
        labels = std::max(labels, m_grid->fontMetrics().horizontalAdvance(m_grid->cells().value(row, 0)) + cellMargins);
    const std::array<int, 3> widths = meterColumnWidths(m_grid->viewport()->width(), labels);
    for (int column = 0; column < std::min(3, m_grid->cells().columnCount()); ++column)
        m_grid->setColumnWidth(column, widths[column]);
}

bool cMeterGroupGridView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return cVoranRHSView::eventFilter(watched, event);
}

bool cMeterGroupGridView::SetFiler(ChangeFlags& changed, CFiler*& previous, CFiler* object)
{
    changed = 0;
    previous = m_shown;
    auto* group = dynamic_cast<CMeterGroup*>(object);
    if (group == m_shown && object == group)
        return true;
    if (IsModified() && !SaveData(changed))
        return false;
    m_shown = group;
    if (group) {
        m_replica = *group;
        if (m_setUp)
            showMeterGroup();
    }
    if (EditorHost* host = editor())
        host->CmdEnableSave(false);
    return true;
}

bool cMeterGroupGridView::SaveData(ChangeFlags& changed)
{
    if (!m_shown)
        return false;
    // Without its section the view still keeps the name that was typed.
    if (!section())
        m_shown->name = m_name->text();
    return storeFormGrid(changed, *m_shown, m_grid->cells());
}

void cMeterGroupGridView::EnableControls(bool enable)
{
    // The cells follow the editor's shared styles; the name and the tree of meters go with them.
    m_name->setEnabled(enable);
    m_tree->setEnabled(enable);
    m_grid->viewport()->update();
}

void cMeterGroupGridView::OnGridCellChanged(const cGridElement*, const QString&)
{
    if (EditorHost* host = editor())
        host->CmdEnableSave(true);
}

} // namespace zek::cfgedit
