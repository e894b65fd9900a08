// The question of what to delete of the selected trend files and of the range's local event files.
#pragma once

#include "console_framework/ui/dialogs/modal_dialog.h"
#include "plugins/trend_manager/model/trend_model.h"

#include <vector>

class QRadioButton;

namespace zek::drifter {

/// Leaves everything intact unless the user picks otherwise; a choice without files to delete is greyed.
class cTrendMgrDelete : public keelson::ModalDialog {
    Q_OBJECT

public:
    cTrendMgrDelete(const DeletionSummary& summary, QWidget* parent);

    TrendDeletion trendChoice() const;
    EventDeletion eventChoice() const;
    /// Picks a choice, as a click does.
    void choose(TrendDeletion trends, EventDeletion events);

private:
    std::vector<QRadioButton*> m_trends;
    std::vector<QRadioButton*> m_events;
};

} // namespace zek::drifter
