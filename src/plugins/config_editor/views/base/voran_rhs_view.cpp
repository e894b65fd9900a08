#include "plugins/config_editor/views/base/voran_rhs_view.h"

#include "plugins/config_editor/frame/editor_host.h"

#include <QVariant>

namespace zek::cfgedit {

cVoranRHSView::cVoranRHSView() = default;

bool cVoranRHSView::SetFiler(ChangeFlags& changed, voran::CFiler*& previous, voran::CFiler* /*object*/)
{
    changed = 0;
    previous = m_object;
    return false;
}

bool cVoranRHSView::SaveData(ChangeFlags& changed)
{
    changed = 0;
    return false;
}

bool cVoranRHSView::IsModified() const
{
    const EditorHost* host = editor();
    return m_object && host && host->CmdIsSaveEnabled();
}

ChangeFlags cVoranRHSView::UpdateLinkedEntry(cGridEntry& /*entry*/, voran::CFiler& /*replica*/)
{
    return 0;
}

QWidget* cVoranRHSView::controlById(int id) const
{
    if (id == 0)
        return nullptr;
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child->property(controlIdProperty).toInt() == id)
            return child;
    }
    return nullptr;
}

void cVoranRHSView::OnFieldKillFocus(int /*controlId*/) {}

void cVoranRHSView::OnFieldEdited()
{
    if (EditorHost* host = editor())
        host->CmdEnableSave(true);
}

} // namespace zek::cfgedit
