#include "plugins/config_editor/views/functions/phasor_view.h"

#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/frame/editor_tree.h"

#include "config_model/voran_cfg.h"
#include "platform/core/prompts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace zek::cfgedit {

using namespace voran;

cPhasorView::cPhasorView() = default;

void cPhasorView::OnInitialUpdate()
{
    cVoranRHSView::OnInitialUpdate();
    if (EditorHost* host = editor())
        m_configuration = host->GetpVoranCfg();
}

CPhasor* cPhasorView::function() const
{
    return dynamic_cast<CPhasor*>(object());
}

QString cPhasorView::controlText(int id) const
{
    QWidget* control = controlById(id);
    if (const auto* box = qobject_cast<QComboBox*>(control))
        return box->currentText();
    if (const auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (const auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    return {};
}

bool cPhasorView::DiscardIncomplete()
{
    EditorHost* host = editor();
    if (host && host->CmdIsSaveEnabled())
        return true;

    CPhasor* shown = function();
    if (!shown || shown->element())
        return false;
    // A new function that the user never placed under an element: nothing of it is worth keeping.
    if (auto* box = qobject_cast<QComboBox*>(controlById(elementControl)))
        box->setCurrentText({});
    destroyShownFunction();
    return false;
}

void cPhasorView::destroyShownFunction()
{
    CPhasor* shown = function();
    if (!shown)
        return;
    EditorHost* host = editor();
    if (host && host->tree())
        host->tree()->RemoveFunction(*shown);
    setObject(nullptr);
    if (cVoranDspCfg* group = shown->GetParent())
        group->Remove(*shown);
}

bool cPhasorView::elementChosen() const
{
    // The box shows "<unassigned>", cut to the length of an element name, for a function without an element; that
    // is no element either.
    const QString element = controlText(elementControl);
    return !element.isEmpty() && !(element.startsWith('<') && QString(unassignedText).startsWith(element));
}

QString cPhasorView::refusalText(const CPhasor& function, bool typeToo)
{
    const QString text = typeToo ? "Unable to Save %1 %2: both Element and Type must be specified"
                                 : "Unable to Save %1 %2: an Element must be specified";
    const QString singular = QString(CVoranCfg::ClassTable[function.functionClass()].displayName).chopped(1);
    return text.arg(singular).arg(function.GetUserChannelNumber());
}

bool cPhasorView::CheckElement() const
{
    const CPhasor* shown = function();
    if (!shown || elementChosen())
        return true;
    prompts::warn(refusalText(*shown, false));
    return false;
}

bool cPhasorView::CheckElementAndType(int typeControl) const
{
    const CPhasor* shown = function();
    if (!shown || (elementChosen() && !controlText(typeControl).isEmpty()))
        return true;
    prompts::warn(refusalText(*shown, true));
    return false;
}

} // namespace zek::cfgedit
