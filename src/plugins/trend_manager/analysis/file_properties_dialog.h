// The window that shows the identifier, the record header and the copies of one trend or trend-event file.
#pragma once

#include "console_framework/ui/dialogs/modal_dialog.h"
#include "plugins/trend_manager/model/trend_file.h"

namespace zek::drifter {

class cTrendMgrAnalyzeFilePropDlg : public keelson::ModalDialog {
    Q_OBJECT

public:
    cTrendMgrAnalyzeFilePropDlg(const TrendFile& file, QWidget* parent);
};

} // namespace zek::drifter
