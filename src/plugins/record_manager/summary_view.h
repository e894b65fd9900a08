// The right-hand pane of the record manager: the summary and the events of the selected record.
#pragma once

#include "console_framework/ui/frames/pane_view.h"
#include "plugins/record_list/record_summary.h"

class QLabel;
class QPlainTextEdit;

namespace zek::stackroom {

/// Only displays what it is given.
class cRcdMgrRHSView : public keelson::PaneView {
    Q_OBJECT

public:
    cRcdMgrRHSView();

    void OnInitialUpdate() override {}

    void showSummary(const sRcdSummary& summary);
    /// A name, or a remark in its place, without the rest of a summary.
    void showName(const QString& name, const QString& type = {});
    void showEvents(const QStringList& events);
    void EmptyListCtrl();

private:
    std::vector<QLabel*> m_values;
    QPlainTextEdit* m_events;
};

} // namespace zek::stackroom
