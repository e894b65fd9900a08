// Lists the records that a transfer could not fetch, with the reason for each.
#pragma once

#include "console_framework/ui/dialogs/modal_dialog.h"
#include "plugins/record_manager/transfer/record_transfer.h"

namespace zek::stackroom {

class cRcdMgrTfrFailDlg : public keelson::ModalDialog {
    Q_OBJECT

public:
    /// Shows the dialog when any of the results has a failure to tell.
    static void report(const std::vector<FetchResult>& results, QWidget* parent);

private:
    cRcdMgrTfrFailDlg(const QStringList& lines, QWidget* parent);
};

} // namespace zek::stackroom
