// The window that lists every sample of a trend file, with a "GAP" row where the recording pauses.
#pragma once

#include "console_framework/ui/dialogs/modal_dialog.h"
#include "plugins/trend_manager/model/trend_file.h"

class QTableView;

namespace zek::drifter {

class SampleList;

class cTrendMgrAnalyzeFileDataDlg : public keelson::ModalDialog {
    Q_OBJECT

public:
    cTrendMgrAnalyzeFileDataDlg(const TrendFile& file, QWidget* parent);

    const SampleList& samples() const { return *m_samples; }

private:
    SampleList* m_samples;
    QTableView* m_list;
};

} // namespace zek::drifter
