// Which right-hand view shows an object of each configuration class.
#pragma once

#include "config_model/rules/class_table.h"
#include "console_framework/ui/frames/pane_view.h"

#include <typeinfo>

namespace zek::cfgedit {

struct ViewEntry {
    keelson::ViewClass make;
    /// True when the view is of exactly this class, so that it can be given the next object of the class.
    bool (*isInstance)(const keelson::PaneView& view) = nullptr;
};

/// A later registration of a class replaces the earlier one.
void registerView(voran::eVoranCfgClass cfgClass, ViewEntry entry);
/// Null for a class that no view shows.
const ViewEntry* viewFor(voran::eVoranCfgClass cfgClass);
/// The generic table of elements, class lists and the configuration; null until it is registered.
const ViewEntry* tableView();
void registerTableView(ViewEntry entry);

template <typename View>
ViewEntry viewEntry()
{
    return {keelson::viewClass<View>(), [](const keelson::PaneView& view) { return typeid(view) == typeid(View); }};
}

/// In a view's .cpp: `const ViewRegistration registration(voran::AnalogInputClass, viewEntry<cAnalogGridView>());`
struct ViewRegistration {
    ViewRegistration(voran::eVoranCfgClass cfgClass, ViewEntry entry) { registerView(cfgClass, std::move(entry)); }
};

} // namespace zek::cfgedit
