#include "plugins/config_editor/cells/reference/grid_ref_element_name.h"

#include "config_model/functions/base/phasor.h"
#include "config_model/group/voran_dsp_cfg.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "plugins/config_editor/cells/captions.h"
#include "plugins/config_editor/cells/reference/function_scan.h"

namespace zek::cfgedit {

using namespace voran;

cGridrefElementName::~cGridrefElementName() = default;

CElementName* cGridrefElementName::pendingElement(const CPhasor& function) const
{
    const auto found = m_pending.find(&function);
    // A pair left by a copy that has gone may meet a new object at the same address: only the element it names counts.
    return found != m_pending.end() && function.element() == found->second.get() ? found->second.get() : nullptr;
}

void cGridrefElementName::dropPending(const CPhasor& function)
{
    m_pending.erase(&function);
}

int cGridrefElementName::GetText(CFiler& model, QString& text, unsigned& /*state*/)
{
    const CPhasor* function = functionOf(model);
    text = function && function->element() ? function->element()->GetName() : QString();
    return text.isEmpty() ? 1 : 0;
}

unsigned cGridrefElementName::SetText(CFiler& model, QString& text, CFiler* /*context*/)
{
    CPhasor* function = functionOf(model);
    cVoranDspCfg* group = function ? function->GetParent() : nullptr;
    if (!group || text.isEmpty())
        return 0;
    // A form shows a function without an element as unassigned, cut to the length of an element's name.
    const QString unassigned = QString(cell_text::unassigned).left(maxLength);
    if (text.left(maxLength).compare(unassigned, Qt::CaseInsensitive) == 0 &&
        text.size() <= int(sizeof(cell_text::unassigned)))
        return function->element() ? 0u : unsigned(Accepted);
    // A new element's name must come back from the file as typed, or two names could become one.
    if (!fitsAnsi(text)) {
        prompts::show({.text = unwritableNameMessage(text), .icon = prompts::Icon::Warning});
        return 0;
    }
    if (CElementName* found = group->VerifyElementNamed(text)) {
        text = found->GetName();
        if (found == function->element())
            return Accepted;
        if (pendingElement(*function))
            dropPending(*function);
        function->SetElementName(found);
        return Accepted | Changed | ElementChanged;
    }
    if (CElementName* pending = pendingElement(*function)) {
        pending->SetName(text);
    } else {
        auto made = std::make_unique<CElementName>(text, *group);
        function->SetElementName(made.get());
        m_pending[function] = std::move(made);
    }
    if (isListed(*function)) {
        // An object edited in place, without a working copy, takes its new element at once.
        group->Add(std::move(m_pending[function]));
        dropPending(*function);
        function->UpdateType();
    }
    text = function->element()->GetName();
    return Accepted | Changed | ElementChanged | ElementCreated;
}

std::optional<QStringList> cGridrefElementName::GetChoiceList(CFiler& model, CFiler* /*context*/)
{
    const cVoranDspCfg* group = groupOf(model);
    if (!group)
        return std::nullopt;
    QStringList names;
    for (const auto& element : group->elements())
        names.append(element->GetName());
    return names;
}

void cGridrefElementName::CommitElement(CPhasor* function, CPhasor& workingCopy)
{
    if (function && function->GetParent()) {
        cVoranDspCfg& group = *function->GetParent();
        for (const auto& element : group.elements())
            element->Remove(*function);
        CElementName* element = workingCopy.element();
        if (CElementName* pending = pendingElement(workingCopy)) {
            element = &group.Add(std::move(m_pending[&workingCopy]));
            dropPending(workingCopy);
            (void)pending;
        }
        function->SetElementName(element);
        if (element)
            element->Add(*function);
    }
    if (pendingElement(workingCopy)) {
        workingCopy.SetElementName(nullptr);
        dropPending(workingCopy);
    }
}

} // namespace zek::cfgedit
