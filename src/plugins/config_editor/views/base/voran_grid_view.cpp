#include "plugins/config_editor/views/base/voran_grid_view.h"

#include "plugins/config_editor/cells/grid_element.h"
#include "plugins/config_editor/cells/grid_entry.h"
#include "plugins/config_editor/cells/grid_section.h"
#include "plugins/config_editor/cells/voran_grid_wnd.h"
#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/frame/editor_tree.h"
#include "plugins/config_editor/views/base/view_table.h"

#include "config_model/group/phasor_scan.h"
#include "config_model/voran_cfg.h"
#include "platform/ui/grid_styles.h"

#include <QVBoxLayout>

namespace zek::cfgedit {

namespace {
const struct Registration {
    Registration() { registerTableView(viewEntry<cVoranGridView>()); }
} registration;

constexpr int firstColumn = 2;
/// The view's own column before the captions of a row-per-object grid.
constexpr int narrowColumn = 15;
} // namespace

cVoranGridView::cVoranGridView() : m_grid(new cVoranGridWnd(this, this))
{
    setObjectName("tableView");
    m_grid->setObjectName("grid");
    m_grid->setProperty(controlIdProperty, gridControl);
    // The section writes its own captions into the grid.
    m_grid->setHeadersShown(false, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

void cVoranGridView::OnInitialUpdate()
{
    if (EditorHost* host = editor(); host && host->gridStyles())
        m_grid->cells().shareStyles(host->gridStyles());
    setInitialised();
}

bool cVoranGridView::SetFiler(ChangeFlags& changed, voran::CFiler*& previous, voran::CFiler* object)
{
    return SetNode(changed, previous, NodeObject::of(object));
}

bool cVoranGridView::SetNode(ChangeFlags& changed, voran::CFiler*& previous, const NodeObject& node)
{
    // The table edits the model in place, so there is nothing to store.
    changed = 0;
    previous = nullptr;
    ShowObject(node);
    return true;
}

void cVoranGridView::ShowObject(const NodeObject& node)
{
    GridModel& cells = m_grid->cells();
    cells.clearMerges();
    cells.setSize(0, 0);
    m_shown.clear();
    setObject(node.object);
    EditorHost* host = editor();
    if (!host || node.empty() || node.configuration)
        return;
    voran::CVoranCfg* cfg = host->GetpVoranCfg();
    voran::CElementName* element = nullptr;
    voran::eVoranCfgClass listClass = voran::ElementClass;
    voran::cVoranDspCfg* group = nullptr;
    if (node.classList) {
        element = node.classList->element;
        listClass = node.classList->functionClass;
        group = element ? element->GetParent() : nullptr;
    } else if (auto* dsp = dynamic_cast<voran::cVoranDspCfg*>(node.object)) {
        group = dsp;
        element = dsp->elements().empty() ? &host->DummyElement() : dsp->elements().front().get();
    } else if (auto* function = dynamic_cast<voran::CPhasor*>(node.object)) {
        group = function->GetParent();
        listClass = function->functionClass();
    } else if (auto* named = dynamic_cast<voran::CElementName*>(node.object)) {
        element = named;
        group = named->GetParent();
    }
    if (!group)
        return;
    if (listClass == voran::ElementClass) {
        std::vector<voran::CFiler*> elements;
        for (const auto& listed : group->elements())
            elements.push_back(listed.get());
        if (cGridSection* section = host->FindGridSectionByClass(voran::ElementClass))
            showList(*section, elements, true);
        return;
    }
    cGridSection* section = host->FindGridSectionByClass(listClass);
    if (!section)
        return;
    std::vector<voran::CFiler*> functions;
    EditorTree* tree = host->tree();
    if (!tree || tree->showingElementTree()) {
        for (voran::CPhasor* function :
             voran::cPhasorScan(*group, voran::classTable[std::size_t(listClass)].typeMask)) {
            if (function->functionClass() == listClass)
                functions.push_back(function);
        }
    } else {
        for (voran::CPhasor* function : group->placedFunctions(listClass))
            functions.push_back(function);
    }
    showList(*section, functions, cfg && cfg->IsClassSupported(listClass));
}

void cVoranGridView::showList(cGridSection& section, const std::vector<voran::CFiler*>& objects, bool editable)
{
    GridModel& cells = m_grid->cells();
    int next = 0;
    const bool transposed = section.layout().transposed != 0;
    if (transposed)
        section.BuildRowHeaders(cells, next);
    else
        section.BuildColumnHeaders(cells, next);
    int index = next;
    for (voran::CFiler* object : objects) {
        if (transposed)
            section.FillColumn(*object, cells, index++);
        else
            section.FillRow(*object, cells, index++);
    }
    m_shown = objects;
    m_editable = editable;
    m_grid->setEditTriggers(editable ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    const int frozen = section.layout().frozen;
    if (transposed)
        m_grid->setFrozen(frozen, firstColumn);
    else
        m_grid->setFrozen(firstColumn, frozen);
    m_grid->fitColumnsToContents();
    if (transposed) {
        // The captions run down columns 0 and 1; the rows above the first cell are left to the view and stay empty.
        for (int row = 0; row < firstColumn; ++row)
            m_grid->setRowHeight(row, 0);
    } else {
        m_grid->setColumnWidth(0, 0);
        m_grid->setColumnWidth(1, narrowColumn);
    }
}

void cVoranGridView::OnGridCellChanged(const cGridElement* link, const QString& text)
{
    EditorHost* host = editor();
    if (!link || !link->entry || !link->model || !host)
        return;
    QString value = text;
    const unsigned bits = link->entry->SetText(*link->model, value, link->model);
    if (auto* function = dynamic_cast<voran::CPhasor*>(link->model); function && host->tree()) {
        if (bits & change::typeOrName)
            host->tree()->UpdateFunctionLabel(*function, *function);
        if (bits & change::element)
            host->tree()->UpdateChannelLabel(*function, *function);
        if (bits & change::channel)
            host->tree()->MoveChannel(*function, *function);
    }
    host->SetItemChanged(change::value);
}

void cVoranGridView::itemChanged(unsigned bits)
{
    if (EditorHost* host = editor())
        host->SetItemChanged(bits);
}

void cVoranGridView::EnableControls(bool enable)
{
    m_grid->setEnabled(enable);
    m_grid->viewport()->update();
}

} // namespace zek::cfgedit
