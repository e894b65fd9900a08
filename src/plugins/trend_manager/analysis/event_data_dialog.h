// The window that shows the events of one trend-event file.
#pragma once

#include "console_framework/ui/dialogs/modal_dialog.h"
#include "plugins/trend_manager/model/trend_file.h"

class QPlainTextEdit;

namespace zek::drifter {

class cTrendMgrAnalyzeEventDataDlg : public keelson::ModalDialog {
    Q_OBJECT

public:
    cTrendMgrAnalyzeEventDataDlg(const TrendFile& file, QWidget* parent);

    const QStringList& lines() const { return m_lines; }

private:
    QStringList m_lines;
    QPlainTextEdit* m_text;
};

} // namespace zek::drifter
