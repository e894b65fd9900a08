#include "plugins/config_editor/views/sections/section_form_view.h"

#include "plugins/config_editor/cells/grid_section.h"
#include "plugins/config_editor/frame/editor_host.h"

namespace zek::cfgedit {

using namespace voran;

cSectionFormView::cSectionFormView(eVoranCfgClass cfgClass) : m_class(cfgClass) {}

void cSectionFormView::OnInitialUpdate()
{
    cVoranRHSView::OnInitialUpdate();
    if (EditorHost* host = editor()) {
        host->CmdEnableShowUnits(false);
        setSection(host->FindGridSectionByClass(m_class));
    }
}

void cSectionFormView::showGivenObject()
{
    setInitialised();
    if (object()) {
        CopyFilerToReplica();
        RefreshControls();
    }
    if (EditorHost* host = editor())
        host->CmdEnableSave(false);
}

bool cSectionFormView::SetFiler(ChangeFlags& changed, CFiler*& previous, CFiler* newObject)
{
    changed = 0;
    previous = object();
    if (IsModified() && !SaveData(changed))
        return false;
    setObject(newObject);
    if (newObject && isInitialised()) {
        CopyFilerToReplica();
        RefreshControls();
    }
    return true;
}

bool cSectionFormView::SaveData(ChangeFlags& changed)
{
    changed = 0;
    EditorHost* host = editor();
    if (object() && section()) {
        unsigned result = 0;
        if (!section()->SaveForm(*object(), *this, result))
            return false;
        changed = result;
    }
    if (host) {
        host->SetItemChanged(changed);
        host->CmdEnableSave(false);
    }
    return true;
}

void cSectionFormView::EnableControls(bool enable)
{
    if (section())
        section()->EnableControls(*this, enable);
}

void cSectionFormView::RefreshControls()
{
    if (section() && GetpReplicaCfg())
        section()->LoadForm(*GetpReplicaCfg(), *this);
    if (EditorHost* host = editor())
        host->CmdEnableSave(false);
}

void cSectionFormView::itemChanged(unsigned bits)
{
    if (EditorHost* host = editor())
        host->SetItemChanged(bits);
}

} // namespace zek::cfgedit
