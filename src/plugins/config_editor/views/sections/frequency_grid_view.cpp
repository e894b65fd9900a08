#include "plugins/config_editor/views/sections/frequency_grid_view.h"

#include "plugins/config_editor/cells/cell_styles.h"
#include "plugins/config_editor/cells/grid_section.h"
#include "plugins/config_editor/cells/voran_grid_wnd.h"
#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/views/base/view_table.h"
#include "plugins/config_editor/views/functions/form_parts.h"
#include "plugins/config_editor/views/sections/grid_styling.h"

#include "platform/core/prompts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>

namespace zek::cfgedit {

using namespace voran;
namespace parts = form_parts;

namespace {
const ViewRegistration registration(FrequencyClass, viewEntry<cFrequencyGridView>());
} // namespace

cFrequencyGridView::cFrequencyGridView() : m_grid(new cVoranGridWnd(this))
{
    auto* layout = new QGridLayout(this);
    layout->addWidget(parts::title("VORAN Frequency Measurement Configuration"), 0, 0, 1, 3);
    layout->addWidget(parts::caption("Frequency derived from"), 1, 0);
    layout->addWidget(parts::comboBox(*this, sourceControl, false), 1, 1);
    layout->addWidget(parts::caption("Rate of Change Interval"), 2, 0);
    layout->addWidget(parts::comboBox(*this, intervalControl, false), 2, 1);
    layout->addWidget(parts::caption("cycles"), 2, 2);
    layout->addWidget(parts::identified<QWidget>(m_grid, parts::gridControl), 3, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(3, 1);
    m_grid->setHeadersShown(false, false);
}

void cFrequencyGridView::OnInitialUpdate()
{
    cVoranRHSView::OnInitialUpdate();
    EditorHost* host = editor();
    if (!host)
        return;
    host->CmdEnableShowUnits(false);
    shareEditorStyles(*m_grid, *host);
    if (!host->GetpVoranCfg())
        return;
    m_grid->cells().setSize(0, 0);
    setSection(host->FindGridSectionByClass(FrequencyClass));
    m_formInitialised = true;
    setInitialised();
    if (m_frequency)
        RefreshControls();
    host->CmdEnableSave(false);
}

bool cFrequencyGridView::SetFiler(ChangeFlags& changed, CFiler*& previous, CFiler* object)
{
    changed = 0;
    previous = m_frequency;
    if (object == m_frequency)
        return true;
    EditorHost* host = editor();
    if (host && host->CmdIsSaveEnabled() && !SaveData(changed))
        return false;

    m_frequency = dynamic_cast<CFrequencyCfg*>(object);
    if (m_frequency) {
        m_replica = *m_frequency;
        if (m_formInitialised)
            RefreshControls();
        const auto* source = qobject_cast<QComboBox*>(controlById(sourceControl));
        if (source && source->count() < 2)
            prompts::inform("No AC channels are defined yet.  Once you have defined\nthe channel you wish to use as "
                            "an input to the Frequency \nfunction, its name will appear in the selection list.",
                            "Frequency Configuration");
    }
    if (host)
        host->CmdEnableSave(false);
    return true;
}

bool cFrequencyGridView::SaveData(ChangeFlags& changed)
{
    changed = 0;
    if (!m_frequency || !section())
        return false;
    return storeFormGrid(changed, *m_frequency, m_grid->cells());
}

void cFrequencyGridView::EnableControls(bool enable)
{
    if (section())
        section()->EnableFormControls(*this, enable);
    m_grid->setEnabled(enable);
}

void cFrequencyGridView::RefreshControls()
{
    if (!section() || !m_frequency)
        return;
    m_grid->cells().setSize(0, 0);
    section()->LoadFormGrid(m_replica, *this, m_grid->cells());
    m_grid->setRowHeight(0, 2 * m_grid->verticalHeader()->defaultSectionSize());
    m_grid->fitColumnsToContents();
    m_grid->viewport()->update();
}

void cFrequencyGridView::OnGridCellChanged(const cGridElement* /*link*/, const QString& /*text*/)
{
    if (EditorHost* host = editor())
        host->CmdEnableSave(true);
}

void cFrequencyGridView::resizeEvent(QResizeEvent* event)
{
    cVoranRHSView::resizeEvent(event);
    m_grid->fitColumnsToContents();
}

} // namespace zek::cfgedit
