#include "plugins/config_editor/views/base/channel_grid_view.h"

#include "plugins/config_editor/cells/grid_entry.h"
#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/views/pmu/pmu_rows.h"

#include <QTimer>

#include "platform/ui/grid.h"

#include "config_model/voran_cfg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

namespace zek::cfgedit {

using namespace voran;

void cChannelGridView::identify(QWidget* control, int id, const QString& name)
{
    control->setProperty(controlIdProperty, id);
    control->setObjectName(name);
}

QWidget* cChannelGridView::stacked(QWidget* top, QWidget* rest)
{
    auto* both = new QWidget;
    auto* layout = new QVBoxLayout(both);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(top);
    layout->addWidget(rest, 1);
    return both;
}

void cChannelGridView::splitBetween(QWidget* first, QWidget* second)
{
    auto* splitter = new QSplitter;
    splitter->addWidget(first);
    splitter->addWidget(second);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);
}

bool cChannelGridView::takeConfiguration(QComboBox& rate, QStringList (*rateChoices)(int systemFrequency))
{
    cVoranRHSView::OnInitialUpdate();
    EditorHost* host = editor();
    m_configuration = host ? host->GetpVoranCfg() : nullptr;
    if (!m_configuration)
        return false;
    const QSignalBlocker blocker(rate);
    rate.clear();
    rate.addItems(rateChoices(m_configuration->identification.systemFrequency));
    return true;
}

void cChannelGridView::acceptNamesIn(Grid& grid, int column, std::function<QStringList()> names)
{
    grid.cells().setStoreHook([&grid, column, names](int row, int at, const QString& text, GridModel::Origin origin) {
        if (at == column && row >= 1 && (text == unassignedText || names().contains(text)))
            return std::optional(text);
        // A choice that is no longer on the list, the channel it named having gone meanwhile.
        const QString held = grid.cells().value(row, at);
        if (origin == GridModel::Origin::Typed && at == column && row >= 1 && text != held) {
            // Said once the grid has closed its editor, as a grid of cells says it.
            QTimer::singleShot(0, &grid, [&grid, field = grid.cells().value(0, column), text, held] {
                sayRefused(grid, field, text, held, false);
            });
        }
        return std::optional<QString>();
    });
    grid.cells().setChoicesHook([column, names](int, int at) -> std::optional<QStringList> {
        if (at != column)
            return std::nullopt;
        return names() << unassignedText;
    });
}

bool cChannelGridView::SetFiler(ChangeFlags& changed, CFiler*& previous, CFiler* object)
{
    changed = 0;
    previous = const_cast<CFiler*>(m_shown);
    if (object && object == m_shown)
        return true;
    EditorHost* host = editor();
    if (host && host->CmdIsSaveEnabled() && !SaveData(changed))
        return false;

    const CFiler* before = m_shown;
    m_shown = object;
    if (object) {
        copyToReplica(*object);
    } else {
        if (!before) {
            if (host)
                host->CmdEnableSave(false);
            return true;
        }
        leaveDefinitions(changed);
    }
    if (m_setUp && m_configuration && canShowDefinition())
        showDefinition();
    if (host)
        host->CmdEnableSave(false);
    return true;
}

bool cChannelGridView::SaveData(ChangeFlags& changed)
{
    if (!m_shown) {
        storeRows();
        return false;
    }
    changed = 0;
    if (EditorHost* host = editor())
        host->CmdEnableSave(false);
    storeRows();
    return true;
}

bool cChannelGridView::IsModified() const
{
    const EditorHost* host = editor();
    return host && host->CmdIsSaveEnabled();
}

} // namespace zek::cfgedit
