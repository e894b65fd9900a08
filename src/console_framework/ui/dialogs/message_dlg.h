// A message that the user acknowledges.
#pragma once

#include "console_framework/ui/dialogs/verify_dlg.h"

namespace zek::keelson {

class cMessageDlg : public cVerifyDlg {
    Q_OBJECT

public:
    /// An empty caption leaves "Acknowledge Request".
    cMessageDlg(QWidget* parent, const QString& caption, const QString& message)
        : cVerifyDlg(message, tr("OK"), {}, parent)
    {
        if (!caption.isEmpty())
            SetHeadingText(caption);
    }
};

} // namespace zek::keelson
