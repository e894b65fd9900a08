// The tree of managers in the main menu's left pane.
#pragma once

#include "console_framework/ui/bridgedeck_doc_base.h"
#include "console_framework/ui/frames/pane_view.h"

#include <map>

class QTreeWidgetItem;

namespace zek::bridgedeck {

class cMainMenuLHSView : public keelson::PaneView {
    Q_OBJECT

public:
    cMainMenuLHSView();

    void OnInitialUpdate() override;
    /// Greys the managers that the current device does not offer in this state.
    void RefreshTree(bool connected);
    /// Opens or raises a manager, or tells the user to select a device first.
    void launch(keelson::PlugIn plugIn);

private:
    void openItem(const QTreeWidgetItem* item);

    std::map<keelson::PlugIn, QTreeWidgetItem*> m_items;
};

} // namespace zek::bridgedeck
