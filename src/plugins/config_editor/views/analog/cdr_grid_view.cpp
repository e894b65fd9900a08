#include "plugins/config_editor/views/analog/cdr_grid_view.h"
#include "plugins/config_editor/views/sections/section_controls.h"

#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/views/analog/cdr_channels.h"
#include "plugins/config_editor/views/analog/channel_drag_tree.h"
#include "plugins/config_editor/views/analog/channel_tree_builder.h"
#include "plugins/config_editor/views/base/view_table.h"
#include "plugins/config_editor/views/pmu/pmu_rows.h"

#include "config_model/voran_cfg.h"
#include "platform/ui/grid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>

namespace zek::cfgedit {

using namespace voran;

namespace {

const ViewRegistration registration(CDRClass, viewEntry<cCDRGridView>());
const ViewRegistration idRegistration(CDRIdClass, viewEntry<cCDRGridView>());

constexpr int channelColumn = 1;
constexpr char headerStyle[] = "cdrHeader";
/// The rate a missing choice stands for.
constexpr int defaultRate = 6;

} // namespace

cCDRGridView::cCDRGridView()
{
    setObjectName("cdrView");
    buildControls();
}

cCDRGridView::~cCDRGridView() = default;

void cCDRGridView::buildControls()
{

    m_grid = new Grid(this);
    identify(m_grid, gridControl, "cdrGrid");
    m_grid->setHeadersShown(false, false);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setAcceptsTextDrops(true);
    m_grid->cells().setSize(cdrGridRows + 1, 2);
    m_grid->cells().defineStyle(headerStyle, {.backColor = palette().button().color(), .bold = true, .readOnly = true});
    acceptNamesIn(*m_grid, channelColumn, [this] {
        QStringList names;
        for (const auto& [name, index] : candidates())
            names << name;
        return names;
    });
    connect(&m_grid->cells(), &GridModel::cellEdited, this,
            [this](int row, int column) { storeGrid(row, column, m_grid->cells().value(row, column)); });

    m_tree = new ChannelDragTree(ChannelDragTree::ChannelImage, this);
    identify(m_tree, treeControl, "cdrTree");

    m_rate = new QComboBox;
    identify(m_rate, rateControl, "cdrRate");
    connect(m_rate, &QComboBox::currentIndexChanged, this, [this] { updateData(); });
    m_retention = new QLabel("0");
    identify(m_retention, retentionControl, "cdrRetention");
    QFont bold = m_retention->font();
    bold.setBold(true);
    m_retention->setFont(bold);

    auto* box = new QGroupBox("Continuous Disturbance Recording (CDR)");
    box->setProperty(controlIdProperty, controls::definition::name);
    auto* boxLayout = new QGridLayout(box);
    boxLayout->addWidget(m_rate, 0, 0);
    boxLayout->addWidget(new QLabel(" Records / second / channel\n(RMS samples / second / channel)"), 0, 1);
    boxLayout->addWidget(new QLabel("Estimated Retention Period (days) :"), 1, 0, 1, 1, Qt::AlignRight);
    boxLayout->addWidget(m_retention, 1, 1);
    boxLayout->setColumnStretch(2, 1);

    splitBetween(m_grid, stacked(box, m_tree));
}

void cCDRGridView::OnInitialUpdate()
{
    if (!takeConfiguration(*m_rate, cdrRateChoices))
        return;
    if (!m_configuration->channelGroup(0).cdrChannels.empty())
        showDefinition();
    buildChannelTree(*m_tree, *m_configuration,
                     {.classes = {AnalogInputClass}, .analogTypes = type_mask::acAnalog, .sequenceComponents = false});
    m_setUp = true;
    setInitialised();
    editor()->CmdEnableSave(false);
}

int cCDRGridView::rowLimit() const
{
    return m_configuration ? cdrRowLimit(m_configuration->analogChannelCount(), m_configuration->sampleRateAtLoad())
                           : cdrGridRows;
}

CCDR* cCDRGridView::definitionOfRow(int row) const
{
    if (!m_configuration)
        return nullptr;
    for (CCDR& definition : m_configuration->channelGroup(0).cdrChannels) {
        if (definition.number + 1 == row)
            return &definition;
    }
    return nullptr;
}

std::map<QString, int> cCDRGridView::candidates() const
{
    std::map<QString, int> names;
    if (!m_configuration)
        return names;
    for (const CPhasor* input : m_configuration->channelGroup(0).placedFunctions(AnalogInputClass)) {
        if (input->element() && input->hasType(type_mask::acAnalog))
            names.emplace(input->GetName(), input->GetChannelIndex());
    }
    return names;
}

void cCDRGridView::showDefinition()
{
    const QSignalBlocker blocker(&m_grid->cells());
    GridModel& cells = m_grid->cells();
    const int limit = rowLimit();
    if (limit < cdrGridRows)
        m_configuration->channelGroup(0).MarkCDRChanDirty(limit);
    cells.setSize(limit + 1, 2);
    cells.setValue(0, 0, "Phasor:");
    cells.setValue(0, channelColumn, "Selected Channels              ");
    cells.setCellStyle(0, 0, headerStyle);
    cells.setCellStyle(0, channelColumn, headerStyle);
    for (int row = 1; row <= limit; ++row) {
        cells.setValue(row, 0, QString::number(row));
        cells.setCellStyle(row, 0, headerStyle);
    }
    loadGrid();
    m_grid->fitColumnsToContents();
    updateRetention();
}

void cCDRGridView::loadGrid()
{
    m_dropped.clear();
    GridModel& cells = m_grid->cells();
    for (int row = 1; row < cells.rowCount(); ++row)
        cells.setValue(row, channelColumn, unassignedText);
    for (const CCDR& definition : m_configuration->channelGroup(0).cdrChannels) {
        const int row = definition.number + 1;
        if (!definition.hasInput() || row >= cells.rowCount())
            continue;
        const QString name = rowInputName(*m_configuration, definition.inputIndex, CPMU::AnalogInput);
        cells.setValue(row, channelColumn, name.isEmpty() ? QString(unassignedText) : name);
    }

    const QSignalBlocker blocker(m_rate);
    const int rate = m_configuration->cdrIds.empty() ? -1 : m_configuration->cdrIds.front().reportingRate;
    m_rate->setCurrentIndex(std::max(m_rate->findText(QString::asprintf("%d", rate)), 0));
}

void cCDRGridView::storeGrid(int row, int column, const QString& text)
{
    if (column == channelColumn && row >= 1) {
        const std::map<QString, int> inputs = candidates();
        const auto found = inputs.find(text);
        if (found != inputs.end())
            m_dropped[row] = found->second;
        else
            m_dropped.erase(row);
    }
    storeRows();
    updateData();
}

void cCDRGridView::storeRows()
{
    if (!m_configuration)
        return;
    const GridModel& cells = m_grid->cells();
    for (int row = 1; row <= cdrGridRows && row < cells.rowCount(); ++row) {
        CCDR* definition = definitionOfRow(row);
        if (!definition)
            continue;
        if (cells.value(row, channelColumn) == unassignedText)
            definition->inputIndex = CCDR::noInput;
        else if (const auto dropped = m_dropped.find(row); dropped != m_dropped.end())
            definition->inputIndex = dropped->second;
    }
    storeRate();
    reportChange();
    const int limit = rowLimit();
    if (limit < cdrGridRows)
        m_configuration->channelGroup(0).MarkCDRChanDirty(limit);
}

void cCDRGridView::storeRate()
{
    // Without the shared CDR settings there is nowhere to keep the rate.
    if (!m_configuration->cdrIds.empty() && m_rate->currentIndex() >= 0)
        m_configuration->cdrIds.front().reportingRate = m_rate->currentText().toInt();
}

void cCDRGridView::reportChange()
{
    EditorHost* host = editor();
    if (!host)
        return;
    const bool defined = !m_configuration->channelGroup(0).cdrChannels.empty();
    host->SetItemChanged(defined && host->CmdIsSaveEnabled() ? change::value : 0);
}

void cCDRGridView::updateData()
{
    if (!m_setUp || !m_configuration || m_configuration->channelGroup(0).cdrChannels.empty())
        return;
    if (EditorHost* host = editor())
        host->SetItemChanged(change::value);
    updateRetention();
}

void cCDRGridView::updateRetention()
{
    const int active = m_configuration->channelGroup(0).GetActiveCDRChannels();
    const int rate = m_rate->count() > 0 ? m_rate->currentText().toInt() : defaultRate;
    m_retention->setText(QString::asprintf("%d", retentionDays(active, rate)));
}

QString cCDRGridView::retentionText() const
{
    return m_retention->text();
}

void cCDRGridView::leaveDefinitions(ChangeFlags changed)
{
    if (!m_configuration)
        return;
    storeRate();
    if (EditorHost* host = editor())
        host->SetItemChanged(changed);
}

bool cCDRGridView::canShowDefinition() const
{
    return !m_configuration->channelGroup(0).cdrChannels.empty();
}

void cCDRGridView::EnableControls(bool enable)
{
    // Locked, the rows take no drops or typing and look it.
    for (QWidget* control : std::initializer_list<QWidget*>{m_grid, m_tree, m_rate})
        control->setEnabled(enable);
    m_grid->viewport()->update();
}

} // namespace zek::cfgedit
