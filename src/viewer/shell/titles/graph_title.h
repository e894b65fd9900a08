// Asks for the title of one view.
#pragma once

#include "viewer/shell/dialogs/text_dialog.h"

namespace zek::sarvex {

/// After `exec` has accepted, `text` is the new title.
class CGraphTitle : public TextDialog {
public:
    static constexpr int maxLength = 100;

    CGraphTitle(const QString& title, QWidget* parent)
        : TextDialog("Change View Title", "Title", title, maxLength, parent)
    {
    }
};

} // namespace zek::sarvex
