// What a node of the configuration tree stands for, and so what the right-hand view is given.
#pragma once

#include "config_model/group/element_name.h"

#include <optional>

namespace zek::voran {
class CFiler;
class CVoranCfg;
} // namespace zek::voran

namespace zek::cfgedit {

/// One of: nothing, a model object, the functions of one class in one element, or the whole configuration.
struct NodeObject {
    voran::CFiler* object = nullptr;
    std::optional<voran::ClistPhasor> classList;
    voran::CVoranCfg* configuration = nullptr;

    static NodeObject of(voran::CFiler* filer) { return {filer, std::nullopt, nullptr}; }
    static NodeObject of(voran::ClistPhasor list) { return {nullptr, list, nullptr}; }
    static NodeObject whole(voran::CVoranCfg* cfg) { return {nullptr, std::nullopt, cfg}; }

    bool empty() const { return !object && !classList && !configuration; }
    bool operator==(const NodeObject& other) const
    {
        const bool sameList = classList.has_value() == other.classList.has_value() &&
                              (!classList || (classList->element == other.classList->element &&
                                              classList->functionClass == other.classList->functionClass));
        return object == other.object && configuration == other.configuration && sameList;
    }
};

} // namespace zek::cfgedit
