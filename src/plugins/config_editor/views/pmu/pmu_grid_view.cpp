#include "plugins/config_editor/views/pmu/pmu_grid_view.h"
#include "plugins/config_editor/views/sections/section_controls.h"

#include "plugins/config_editor/cells/name_grid_wnd.h"
#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/views/analog/channel_drag_tree.h"
#include "plugins/config_editor/views/analog/channel_tree_builder.h"
#include "plugins/config_editor/views/base/view_table.h"
#include "plugins/config_editor/views/pmu/pmu_rows.h"

#include "config_model/voran_cfg.h"
#include "platform/ui/grid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace zek::cfgedit {

using namespace voran;

namespace {

const ViewRegistration registration(PMUClass, viewEntry<cPMUGridView>());
const ViewRegistration idRegistration(PMUIdClass, viewEntry<cPMUGridView>());

constexpr int valueColumn = 1;
constexpr char headerStyle[] = "pmuHeader";

void prepareGrid(Grid& grid, const QString& title, const QColor& headerColour)
{
    GridModel& cells = grid.cells();
    grid.setHeadersShown(false, false);
    grid.horizontalHeader()->setStretchLastSection(true);
    cells.defineStyle(headerStyle, {.backColor = headerColour, .bold = true, .readOnly = true});
    cells.setSize(pmuRows + 1, 2);
    cells.setValue(0, 0, "Phasor:");
    cells.setValue(0, valueColumn, title);
    cells.setCellStyle(0, 0, headerStyle);
    cells.setCellStyle(0, valueColumn, headerStyle);
    for (int row = 1; row <= pmuRows; ++row) {
        cells.setValue(row, 0, QString::number(row));
        cells.setCellStyle(row, 0, headerStyle);
    }
}

} // namespace

cPMUGridView::cPMUGridView()
{
    setObjectName("pmuView");
    for (int row = 1; row <= pmuRows; ++row)
        m_rowTexts[row] = unassignedText;
    buildControls();
}

cPMUGridView::~cPMUGridView() = default;

Grid& cPMUGridView::nameGrid() const
{
    return *m_names;
}

void cPMUGridView::buildControls()
{
    const QColor headerColour = palette().button().color();

    m_phasors = new Grid(this);
    identify(m_phasors, phasorGridControl, "phasorGrid");
    m_phasors->setAcceptsTextDrops(true);
    prepareGrid(*m_phasors, "Selected Channels", headerColour);
    acceptNamesIn(*m_phasors, valueColumn, [this] {
        QStringList names;
        for (const auto& [name, place] : candidates())
            names << name;
        return names;
    });
    connect(&m_phasors->cells(), &GridModel::cellEdited, this, [this](int row, int column) {
        const QString text = m_phasors->cells().value(row, column);
        const std::map<QString, Dropped> inputs = candidates();
        if (const auto found = inputs.find(text); found != inputs.end())
            m_dropped[row] = found->second;
        else
            m_dropped.erase(row);
        lockNames();
        storeRows();
        updateData();
    });

    m_names = new cNameGridWnd(this, this);
    identify(m_names, nameGridControl, "nameGrid");
    prepareGrid(*m_names, "Phasor Name to Report", headerColour);
    for (int row = 1; row <= pmuRows; ++row)
        m_names->cells().setValue(row, valueColumn, unassignedText);
    connect(&m_names->cells(), &GridModel::cellEdited, this, [this](int row, int) { storeName(row); });

    m_tree = new ChannelDragTree(ChannelDragTree::ChannelImage, this);
    identify(m_tree, treeControl, "pmuTree");

    m_header = new QLineEdit;
    identify(m_header, headerControl, "pmuHeader");
    m_header->setMaxLength(pmuHeaderLength);
    connect(m_header, &QLineEdit::textEdited, this, [this] {
        m_headerEdited = true;
        storeRateAndHeader();
        noteEdit();
    });
    m_rate = new QComboBox;
    identify(m_rate, rateControl, "pmuRate");
    connect(m_rate, &QComboBox::currentIndexChanged, this, [this] {
        if (m_loading)
            return;
        storeRateAndHeader();
        noteEdit();
    });

    auto* box = new QGroupBox("Phasor Measurement Unit (PMU)");
    box->setProperty(controlIdProperty, controls::definition::name);
    auto* boxLayout = new QGridLayout(box);
    boxLayout->addWidget(new QLabel("Header Frame Text:"), 0, 0);
    boxLayout->addWidget(m_header, 0, 1, 1, 2);
    boxLayout->addWidget(m_rate, 1, 1);
    boxLayout->addWidget(new QLabel("frames / second"), 1, 2);
    boxLayout->setColumnStretch(2, 1);

    auto* grids = new QWidget;
    auto* gridsLayout = new QHBoxLayout(grids);
    gridsLayout->setContentsMargins(0, 0, 0, 0);
    gridsLayout->setSpacing(0);
    gridsLayout->addWidget(m_phasors, 3);
    gridsLayout->addWidget(m_names, 2);

    splitBetween(stacked(box, grids), m_tree);
}

void cPMUGridView::OnInitialUpdate()
{
    if (!takeConfiguration(*m_rate, pmuRateChoices))
        return;
    m_setUp = true;
    showDefinition();
    buildChannelTree(*m_tree, *m_configuration,
                     {.classes = {AnalogInputClass, SummationClass, SequenceClass}, .sequenceComponents = true});
    m_headerEdited = false;
    setInitialised();
    editor()->CmdEnableSave(false);
}

CPMU* cPMUGridView::definitionOfRow(int row) const
{
    if (!m_configuration)
        return nullptr;
    for (CPMU& definition : m_configuration->channelGroup(0).pmuPhasors) {
        if (definition.number == row)
            return &definition;
    }
    return nullptr;
}

std::map<QString, cPMUGridView::Dropped> cPMUGridView::candidates() const
{
    std::map<QString, Dropped> names;
    if (!m_configuration)
        return names;
    const cVoranDspCfg& group = m_configuration->channelGroup(0);
    for (const eVoranCfgClass functionClass : {AnalogInputClass, SummationClass, SequenceClass}) {
        for (const CPhasor* function : group.placedFunctions(functionClass)) {
            if (!function->element() || !function->type())
                continue;
            const Dropped place{functionClass, function->GetChannelIndex()};
            if (functionClass != SequenceClass) {
                names.emplace(function->GetName(), place);
                continue;
            }
            for (const int component : {CPMU::PositiveSequence, CPMU::NegativeSequence, CPMU::ZeroSequence})
                names.emplace(function->GetElementName() + ':' + sequenceComponentLabel(*function, component), place);
        }
    }
    return names;
}

void cPMUGridView::showDefinition()
{
    m_replica.name = "PMU";
    loadGrid();
}

void cPMUGridView::loadGrid()
{
    const QScopedValueRollback loading(m_loading, true);
    const QSignalBlocker phasorsBlocked(&m_phasors->cells());
    const QSignalBlocker namesBlocked(&m_names->cells());
    m_dropped.clear();
    for (int row = 1; row <= pmuRows; ++row) {
        m_phasors->cells().setValue(row, valueColumn, unassignedText);
        m_names->cells().setValue(row, valueColumn, unassignedText);
        m_rowTexts[row] = unassignedText;
    }
    for (const CPMU& definition : m_configuration->channelGroup(0).pmuPhasors) {
        const int row = definition.number;
        if (row < 1 || row > pmuRows || definition.inputIndex < 0 || definition.inputType < 0)
            continue;
        const QString input = rowInputName(*m_configuration, definition.inputIndex, definition.inputType);
        if (input.isEmpty())
            continue; // names an empty or absent place
        m_phasors->cells().setValue(row, valueColumn, input);
        m_names->cells().setValue(row, valueColumn, definition.name);
        m_rowTexts[row] = definition.name;
    }
    lockNames();
    m_phasors->fitColumnsToContents();
    m_names->fitColumnsToContents();
    showRateAndHeader();
}

void cPMUGridView::lockNames()
{
    for (int row = 1; row <= pmuRows; ++row) {
        const bool unassigned = m_phasors->cells().value(row, valueColumn) == unassignedText;
        m_names->cells().setCellLook(row, valueColumn, {.readOnly = unassigned});
        if (unassigned) {
            const QSignalBlocker blocker(&m_names->cells());
            m_names->cells().setValue(row, valueColumn, unassignedText);
        }
    }
}

void cPMUGridView::showRateAndHeader()
{
    const QScopedValueRollback loading(m_loading, true);
    const CPMUId* id = m_configuration->pmuIds.empty() ? nullptr : &m_configuration->pmuIds.front();
    const int index = id ? m_rate->findText(QString::asprintf("%d", id->reportingRate)) : -1;
    m_rate->setCurrentIndex(std::max(index, 0));
    m_header->setText(id ? id->header : QString());
    m_headerEdited = false;
}

void cPMUGridView::storeName(int row)
{
    if (m_loading || row < 1)
        return;
    const QString name = phasorName(m_names->cells().value(row, valueColumn));
    if (name != m_names->cells().value(row, valueColumn)) {
        const QSignalBlocker blocker(&m_names->cells());
        m_names->cells().setValue(row, valueColumn, name);
    }
    storeRows();
    noteEdit();
}

void cPMUGridView::storeGrid(int row, int column, const QString& text)
{
    // The name grid puts a refused name back, or hands over a name once its edit has ended.
    if (row < 1 || row > pmuRows || column != valueColumn)
        return;
    const QSignalBlocker blocker(&m_names->cells());
    m_names->cells().setValue(row, valueColumn, phasorName(text));
    storeRows();
}

void cPMUGridView::storeRows()
{
    if (!m_configuration)
        return;
    for (int row = 1; row <= pmuRows; ++row) {
        CPMU* definition = definitionOfRow(row);
        if (!definition)
            continue;
        if (m_phasors->cells().value(row, valueColumn) == unassignedText) {
            definition->inputIndex = CPMU::noInput;
            continue;
        }
        // Every assigned row keeps the name shown for it, whether or not it was dropped just now.
        const QString name = phasorName(m_names->cells().value(row, valueColumn));
        if (name != unassignedText && !name.isEmpty()) {
            definition->name = name;
            m_rowTexts[row] = name;
        }
        const auto dropped = m_dropped.find(row);
        if (dropped == m_dropped.end())
            continue;
        const CPhasor* function = m_configuration->channelGroup(0).GetIndexedPhasorAddress(
            dropped->second.functionClass, dropped->second.index);
        if (function)
            assignPhasor(*definition, *function, m_phasors->cells().value(row, valueColumn));
    }
    storeRateAndHeader();
    if (EditorHost* host = editor()) {
        const bool defined = !m_configuration->channelGroup(0).pmuPhasors.empty();
        host->SetItemChanged(defined && host->CmdIsSaveEnabled() ? change::value : 0);
    }
}

void cPMUGridView::storeRateAndHeader()
{
    if (!m_configuration || m_configuration->pmuIds.empty())
        return;
    CPMUId& id = m_configuration->pmuIds.front();
    id.reportingRate = m_rate->currentIndex() >= 0 ? m_rate->currentText().toInt() : 10;
    id.header = m_header->text().left(pmuHeaderLength);
    m_headerEdited = true;
}

void cPMUGridView::noteEdit()
{
    if (EditorHost* host = editor(); host && m_setUp)
        host->SetItemChanged(change::value);
}

void cPMUGridView::updateData()
{
    if (m_setUp && m_configuration && !m_configuration->channelGroup(0).pmuPhasors.empty())
        noteEdit();
}

QString cPMUGridView::previousName(int row) const
{
    const auto found = m_rowTexts.find(row);
    return found == m_rowTexts.end() ? QString(unassignedText) : found->second;
}

void cPMUGridView::leaveDefinitions(ChangeFlags changed)
{
    storeRateAndHeader();
    if (EditorHost* host = editor())
        host->SetItemChanged(changed);
}

void cPMUGridView::EnableControls(bool enable)
{
    // Locked, the rows take no drops or typing and look it.
    for (QWidget* control : std::initializer_list<QWidget*>{m_phasors, m_names, m_tree, m_header, m_rate})
        control->setEnabled(enable);
    m_phasors->viewport()->update();
}

} // namespace zek::cfgedit
