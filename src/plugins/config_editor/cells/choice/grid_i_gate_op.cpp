#include "plugins/config_editor/cells/choice/grid_i_gate_op.h"

#include "config_model/functions/logic_cfg.h"
#include "plugins/config_editor/cells/choice/simple_choices.h"

namespace zek::cfgedit {

using voran::cLogicCfg;

namespace {
QStringList operations()
{
    QStringList names;
    for (const char* name : cLogicCfg::OperStrings)
        names.append(name);
    return names;
}
} // namespace

int cGridiGateOp::GetText(voran::CFiler& model, QString& text, unsigned& /*state*/)
{
    const auto* operation = memberIn<cLogicCfg::Operation>(model);
    text = operation && cLogicCfg::IsValidOperationEnum(*operation) ? cLogicCfg::OperStrings[*operation] : "";
    return 0;
}

unsigned cGridiGateOp::SetText(voran::CFiler& model, QString& text, voran::CFiler* /*context*/)
{
    auto* operation = memberIn<cLogicCfg::Operation>(model);
    const int chosen = indexOfChoice(operations(), text, Qt::CaseInsensitive);
    if (!operation || chosen < 0)
        return 0;
    text = cLogicCfg::OperStrings[chosen];
    if (*operation == chosen)
        return Accepted;
    *operation = static_cast<cLogicCfg::Operation>(chosen);
    return Accepted | Changed;
}

std::optional<QStringList> cGridiGateOp::GetChoiceList(voran::CFiler& /*model*/, voran::CFiler* /*context*/)
{
    return operations();
}

} // namespace zek::cfgedit
