// The window that shows a record's summary and event list, and copies and prints them.
#pragma once

#include "record_summary/record_summary.h"

#include <QDialog>

class QLabel;
class QTreeWidget;

namespace zek::glimmet {

class cGlimmetDlg : public QDialog {
    Q_OBJECT

public:
    explicit cGlimmetDlg(QWidget* parent);

    /// A record that cannot be read leaves every field empty.
    bool load(const QString& path, const QString& displayName);

private:
    QWidget* createSummaryBox();
    void refresh();

    RecordSummary m_summary;
    std::vector<std::pair<QLabel*, QString RecordSummary::*>> m_fields;
    QList<QWidget*> m_activeGroupRow;
    QList<QWidget*> m_codePageRow;
    QList<QWidget*> m_timeAxisRow;
    QList<QWidget*> m_datesRow;
    QLabel* m_triggerEvent = nullptr;
    QTreeWidget* m_events = nullptr;
};

} // namespace zek::glimmet
