#include "plugins/config_editor/cells/choice/grid_module_type.h"

#include "config_model/voran_cfg.h"

#include <vector>

namespace zek::cfgedit {

using namespace voran;

namespace {

std::vector<cModuleType> allModules()
{
    std::vector<cModuleType> modules;
    for (int row = 1;; ++row) {
        cModuleType module;
        if (!module.ReadResource(row))
            break;
        modules.push_back(module);
    }
    return modules;
}

bool fits(const cModuleType& module, const CPhasor& function)
{
    return module.IsValid() && function.hasType(module.GetFlags());
}

} // namespace

QString cGridModuleType::nameOf(const cModuleType& module, const CFiler& model)
{
    const CVoranCfg* configuration = configurationOf(model);
    const bool currentNames = configuration ? configuration->IsDCSupported() : true;
    return currentNames || module.GetOldType().isEmpty() ? module.GetModuleType() : module.GetOldType();
}

int cGridModuleType::GetText(CFiler& model, QString& text, unsigned& state)
{
    const CPhasor* function = functionOf(model);
    cModuleType* module = memberIn<cModuleType>(model);
    if (!function || !module || !function->type()) {
        text.clear();
        state |= NotApplicable;
        return 0;
    }
    if (!fits(*module, *function)) {
        text.clear();
        SetText(model, text, &model);
        state |= Applicable;
        return 0;
    }
    text = nameOf(*module, model);
    return 0;
}

unsigned cGridModuleType::SetText(CFiler& model, QString& text, CFiler* /*context*/)
{
    const CPhasor* function = functionOf(model);
    cModuleType* module = memberIn<cModuleType>(model);
    if (!function || !module || !function->type()) {
        text.clear();
        return NotApplicable | Normalised;
    }
    const std::vector<cModuleType> modules = allModules();
    const cModuleType* chosen = nullptr;
    for (const cModuleType& candidate : modules) {
        if (fits(candidate, *function) && nameOf(candidate, model).compare(text, Qt::CaseInsensitive) == 0) {
            chosen = &candidate;
            break;
        }
    }
    if (!chosen && !fits(*module, *function)) {
        for (const cModuleType& candidate : modules) {
            if (fits(candidate, *function)) {
                chosen = &candidate;
                break;
            }
        }
    }
    unsigned bits = Applicable | Accepted;
    if (chosen && chosen->GetModuleType() != module->GetModuleType()) {
        *module = *chosen;
        bits |= Changed;
    }
    const QString name = nameOf(*module, model);
    if (name != text) {
        text = name;
        bits |= Normalised;
    }
    return bits;
}

std::optional<QStringList> cGridModuleType::GetChoiceList(CFiler& model, CFiler* /*context*/)
{
    const CPhasor* function = functionOf(model);
    if (!function)
        return std::nullopt;
    QStringList names;
    for (const cModuleType& module : allModules()) {
        if (fits(module, *function))
            names.append(nameOf(module, model));
    }
    return names;
}

int cGridModuleType::Refresh(CFiler& model, QString& text, unsigned& state)
{
    const QString previous = text;
    const int alignment = GetText(model, text, state);
    if (!(state & NotApplicable))
        state |= SetText(model, text, &model) & Changed;
    if (text != previous)
        state |= Changed;
    return alignment;
}

} // namespace zek::cfgedit
